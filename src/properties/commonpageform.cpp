/*
 * Makes preconfigured child widgets and layouts for property pages, and holds the input rules
 * those pages share. The validators limit what can be typed, NumberOr turns the text into a number
 * with a fallback, and RefuseCrossedLimits compares the resulting sizes.
 */
#include "properties/commonpageform.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSize>
#include <QStringList>

#include <climits>

namespace CommonPageForm {

namespace {
// Returns the widget with its own type, so creation and naming fit in one expression.
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

QLabel* Label(QWidget* parent, const char* name, const QString& text)
{
    auto* label = named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QLineEdit* Edit(QWidget* parent, const char* name)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->setMaxLength(32767);
    edit->setFrame(true);
    edit->setFocusPolicy(Qt::StrongFocus);
    return edit;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text)
{
    auto* button = named(new QPushButton(text, parent), name);
    // Tab reaches the button, but a click does not take the focus from the edit being typed in.
    button->setFocusPolicy(Qt::TabFocus);
    button->setCheckable(false);
    button->setDefault(false);
    // Keeps Enter in a dialog from triggering this button, since QDialog makes push buttons
    // auto-default otherwise.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& text)
{
    auto* check = named(new QCheckBox(text, parent), name);
    check->setFocusPolicy(Qt::TabFocus);
    return check;
}

QComboBox* Combo(QWidget* parent, const char* name, const QStringList& items)
{
    auto* combo = named(new QComboBox(parent), name);
    combo->setEditable(false);
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->setMaxVisibleItems(10);
    // Set before the items are added, because a combo box inserts no more than its maximum count.
    combo->setMaxCount(INT_MAX);
    combo->addItems(items);
    return combo;
}

QBoxLayout* Box(bool vertical, int spacing)
{
    // Created without a parent; the caller must install it on a widget or add it to another
    // layout, which then owns it.
    auto* box = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    box->setSpacing(spacing);
    return box;
}

QGridLayout* Grid(int rows, int columns, int spacing)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(spacing);
    // Grid(2, 3) sets columns 0 to 2 and rows 0 to 1; equal stretch shares out the extra space
    // evenly.
    for (int column = 0; column < columns; ++column) {
        grid->setColumnMinimumWidth(column, 5);
        grid->setColumnStretch(column, 1);
    }
    for (int row = 0; row < rows; ++row) {
        grid->setRowMinimumHeight(row, 0);
        grid->setRowStretch(row, 1);
    }
    return grid;
}

void AcceptIdentifiers(QLineEdit* edit)
{
    // The edit is the validator's parent and deletes it. Validation covers typing, not setText,
    // and the field can still be left empty.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*")), edit));
}

void AcceptNumbers(QLineEdit* edit)
{
    // An empty text and a lone "-" also match, so readers need NumberOr's fallback. Six digits at
    // most keep typed values within int.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,6}")), edit));
}

int NumberOr(const QLineEdit* edit, int old)
{
    bool ok = false;
    // " 42 " gives 42, while "" and "-" fail to convert and give the old value.
    const int value = edit->text().trimmed().toInt(&ok);
    return ok ? value : old;
}

QWidget* RefuseCrossedLimits(const QSize& minimum, const QSize& maximum, QLineEdit* minWidth,
                             QLineEdit* minHeight, QString& message)
{
    // Width stands before height, so it is reported first when both cross.
    const struct
    {
        int minimum;
        int maximum;
        const char* what;
        QLineEdit* edit;
    } limits[] = {{minimum.width(), maximum.width(), "width", minWidth},
                  {minimum.height(), maximum.height(), "height", minHeight}};
    for (const auto& l : limits)
        if (l.minimum > l.maximum) {
            // %1 occurs twice and one arg call replaces both: 200 against 100 gives "The minimum
            // width 200 is larger than the maximum width 100."
            message = QStringLiteral("The minimum %1 %2 is larger than the maximum %1 %3.")
                          .arg(QLatin1String(l.what))
                          .arg(l.minimum)
                          .arg(l.maximum);
            return l.edit;
        }
    return nullptr;
}

} // namespace CommonPageForm
