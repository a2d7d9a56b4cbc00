/*
 * Makes the child widgets of property pages with common settings. The factory functions create a
 * widget with its parent, which owns it, pass it through Place and then add what is special to the
 * kind. Place resets the size limits, so a smaller maximum height has to be set after it. Two
 * helpers work on finished parts: one gives a grid its stretches, the other switches radio buttons
 * past the rule of an exclusive group.
 */
#include "properties/dialogpageform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

namespace DialogPageForm {

namespace {

// Returns the pointer in its own type, so callers can go on with the setters of that widget class
// without a cast.
template <typename W> W* Place(W* widget, const char* name, const QRect& geometry, Qt::FocusPolicy focus)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(32767, 32767);
    widget->setFocusPolicy(focus);
    return widget;
}

// The old alignment bits: 1 left, 4 horizontally centred, 16 bottom, 32
// vertically centred, 1024 word break; expanded tabs have no counterpart.
Qt::Alignment AlignmentOf(int bits)
{
    // Bits without a test here are dropped: 0x121 is 0x100 + 0x20 + 0x1 and gives left and
    // vertically centred. No matching bit gives an empty alignment.
    Qt::Alignment a;
    if (bits & 0x1)
        a |= Qt::AlignLeft;
    if (bits & 0x4)
        a |= Qt::AlignHCenter;
    if (bits & 0x10)
        a |= Qt::AlignBottom;
    if (bits & 0x20)
        a |= Qt::AlignVCenter;
    return a;
}

} // namespace

QLabel* Label(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    return Label(parent, name, geometry, text, 0x121);
}

QLabel* Label(QWidget* parent, const char* name, const QRect& geometry, const QString& text, int alignment)
{
    auto* label = Place(new QLabel(text, parent), name, geometry, Qt::NoFocus);
    label->setFrameStyle(QFrame::NoFrame);
    label->setAlignment(AlignmentOf(alignment));
    // Word break is no part of Qt::Alignment, so it is taken from the same number here: 0x521
    // contains 0x400 and wraps, 0x121 does not.
    label->setWordWrap(alignment & 0x400);
    return label;
}

QLineEdit* LineEdit(QWidget* parent, const char* name, const QRect& geometry, int maxHeight)
{
    auto* edit = Place(new QLineEdit(parent), name, geometry, Qt::StrongFocus);
    // The default of 32767 repeats the limit from Place and so leaves the height free.
    edit->setMaximumHeight(maxHeight);
    edit->setMaxLength(32767);
    edit->setFrame(true);
    return edit;
}

QRadioButton* RadioButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* radio = Place(new QRadioButton(text, parent), name, geometry, Qt::TabFocus);
    radio->setAutoRepeat(false);
    return radio;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                    int maxHeight)
{
    auto* check = Place(new QCheckBox(text, parent), name, geometry, Qt::TabFocus);
    check->setMaximumHeight(maxHeight);
    check->setAutoRepeat(false);
    return check;
}

QPushButton* PushButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                        int maxHeight)
{
    auto* button = Place(new QPushButton(text, parent), name, geometry, Qt::TabFocus);
    button->setMaximumHeight(maxHeight);
    button->setAutoRepeat(false);
    // Qt makes push buttons in a QDialog auto-default, so without this the Enter key could press
    // one that has the focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QGroupBox* GroupBox(QWidget* parent, const char* name, const QRect& geometry, const QString& title)
{
    auto* box = Place(new QGroupBox(title, parent), name, geometry, Qt::NoFocus);
    box->setAlignment(Qt::AlignLeft);
    return box;
}

QFrame* HorizontalLine(QWidget* parent, const char* name, const QRect& geometry, int maxHeight)
{
    auto* line = Place(new QFrame(parent), name, geometry, Qt::NoFocus);
    line->setMaximumHeight(maxHeight);
    line->setFrameStyle(QFrame::HLine | QFrame::Raised);
    line->setLineWidth(1);
    line->setMidLineWidth(0);
    return line;
}

void SetGridStretch(QGridLayout* grid, std::initializer_list<int> columnStretch, int rows)
{
    // The length of the list sets the number of columns: {2, 3} prepares columns 0 and 1, the
    // second getting three fifths of the stretch.
    int column = 0;
    for (int stretch : columnStretch) {
        grid->setColumnMinimumWidth(column, 5);
        grid->setColumnStretch(column, stretch);
        ++column;
    }
    for (int row = 0; row < rows; ++row) {
        grid->setRowMinimumHeight(row, 0);
        grid->setRowStretch(row, 1);
    }
}

void SetRadio(QButtonGroup* group, QAbstractButton* button, bool on)
{
    // The plain call is enough for switching on, where an exclusive group clears the previous
    // button itself, and for a button that is already off.
    if (on || !button->isChecked()) {
        button->setChecked(on);
        return;
    }
    // What is left is switching off the checked button. The group must let go of its rule for that
    // moment, and its former setting is put back afterwards. The group may then have no checked
    // button.
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    button->setChecked(false);
    group->setExclusive(exclusive);
}

} // namespace DialogPageForm
