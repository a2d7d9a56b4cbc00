/*
 * Creates the labels, fields, buttons and other children of forms, and the boxes and grids that
 * arrange them. The child builders go through made, which has Place set the name and geometry,
 * then sets the focus policy and an optional height limit before the builder's own settings
 * follow. A form of fixed geometry ends with Finish once its children exist, since FormFitter then
 * measures and scales them.
 */
#include "shell/formparts.h"

#include "documents/dlgvalues.h"
#include "shell/formfitter.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace FormParts {

namespace {

// The upper size limit in pixels for placed children and for forms, and also the text length limit
// of line edits.
const int NoLimit = 32767;

template <class W>
W* made(W* widget, const char* name, const QRect& geometry, Qt::FocusPolicy focus, int maxHeight = -1)
{
    Place(widget, name, geometry);
    widget->setFocusPolicy(focus);
    // Must come after Place, which would reset the maximum height to 32767. A negative value keeps
    // the limit as it is, while 0 is a real limit and leaves the child no height.
    if (maxHeight >= 0)
        widget->setMaximumHeight(maxHeight);
    return widget;
}

void setStretch(QGridLayout* grid, int column, int stretch)
{
    grid->setColumnMinimumWidth(column, 5);
    grid->setColumnStretch(column, stretch);
}

void setRowStretch(QGridLayout* grid, int rows)
{
    for (int row = 0; row < rows; ++row) {
        grid->setRowMinimumHeight(row, 0);
        grid->setRowStretch(row, 1);
    }
}

} // namespace

void Place(QWidget* child, const char* name, const QRect& geometry)
{
    child->setObjectName(QString::fromLatin1(name));
    // A null rectangle has width and height both 0, as the default ByLayout has. Returning here
    // keeps Qt's own size limits, and a caller may still set a geometry or a fixed size itself.
    if (geometry.isNull())
        return;
    child->setGeometry(geometry);
    child->setMinimumSize(0, 0);
    child->setMaximumSize(NoLimit, NoLimit);
}

QLabel* Label(QWidget* parent, const char* name, const QRect& geometry, const QString& text, int alignment)
{
    auto* label = made(new QLabel(text, parent), name, geometry, Qt::NoFocus);
    label->setFrameStyle(QFrame::NoFrame);
    label->setAlignment(AlignmentToQt(alignment));
    label->setWordWrap(AlignmentWordWrap(alignment));
    return label;
}

QLineEdit* LineEdit(QWidget* parent, const char* name, const QRect& geometry, int maxHeight)
{
    auto* edit = made(new QLineEdit(parent), name, geometry, Qt::StrongFocus, maxHeight);
    edit->setMaxLength(NoLimit);
    return edit;
}

QPushButton* PushButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                        int maxHeight)
{
    auto* button = made(new QPushButton(text, parent), name, geometry, Qt::TabFocus, maxHeight);
    // Qt makes a button in a dialog auto-default, so Enter could press it unless this is switched
    // off.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                    int maxHeight)
{
    return made(new QCheckBox(text, parent), name, geometry, Qt::TabFocus, maxHeight);
}

QRadioButton* RadioButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    return made(new QRadioButton(text, parent), name, geometry, Qt::TabFocus);
}

QGroupBox* GroupBox(QWidget* parent, const char* name, const QRect& geometry, const QString& title)
{
    auto* box = made(new QGroupBox(title, parent), name, geometry, Qt::NoFocus);
    box->setAlignment(Qt::AlignLeft);
    return box;
}

QComboBox* ComboBox(QWidget* parent, const char* name, const QRect& geometry, const QStringList& items)
{
    auto* combo = made(new QComboBox(parent), name, geometry, Qt::StrongFocus);
    combo->setEditable(false);
    combo->setMaxVisibleItems(10);
    combo->addItems(items);
    return combo;
}

QFrame* HorizontalLine(QWidget* parent, const char* name, const QRect& geometry, int maxHeight)
{
    auto* line = made(new QFrame(parent), name, geometry, Qt::NoFocus, maxHeight);
    line->setFrameStyle(QFrame::HLine | QFrame::Raised);
    line->setLineWidth(1);
    line->setMidLineWidth(0);
    return line;
}

QBoxLayout* Box(bool vertical, int spacing)
{
    // The layout has no parent yet: the caller installs it on a widget or adds it to another
    // layout, which then owns it.
    auto* box = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    box->setSpacing(spacing);
    return box;
}

QGridLayout* Grid(int rows, int columns, int spacing)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(spacing);
    for (int column = 0; column < columns; ++column)
        setStretch(grid, column, 1);
    setRowStretch(grid, rows);
    return grid;
}

void SetGridStretch(QGridLayout* grid, std::initializer_list<int> columnStretch, int rows)
{
    int column = 0;
    // Columns are numbered by their place in the list: {0, 1} gives column 0 no stretch and column
    // 1 a stretch of 1.
    for (int stretch : columnStretch)
        setStretch(grid, column++, stretch);
    setRowStretch(grid, rows);
}

void SetDesignSize(QWidget* form, int width, int height)
{
    form->resize(width, height);
    form->setMinimumSize(0, 0);
    form->setMaximumSize(NoLimit, NoLimit);
}

void Finish(QWidget* form, int width, int height, const QList<QWidget*>& texts)
{
    SetDesignSize(form, width, height);
    // An empty list selects the overload that picks the texts itself, so it cannot be used to say
    // that nothing should be measured.
    if (texts.isEmpty())
        FormFitter::FitToFont(form);
    else
        FormFitter::FitToFont(form, texts);
}

} // namespace FormParts
