/*
 * Builds property pages from tables and offers the checks and list operations the pages share.
 * Build first creates the controls by name, then turns a tree of Item values into Qt layouts that
 * find the controls by those names, and last fits the texts to the font. Input is tested in two
 * ways: the Refuse functions only report, by returning the field at fault and filling a message,
 * while ReadNumber warns the user itself and keeps the old value. The item functions work on the
 * current row of a QListWidget.
 */
#include "properties/pageform.h"

#include "documents/propertyforms.h"
#include "shell/formfitter.h"
#include "shell/formparts.h"
#include "shell/prompt.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace PageForm {

namespace {

// Build uses these as maximum sizes for controls that give none.
const QSize unbounded(32767, 32767);
const QSize fieldHeight(32767, 30);

// The control, named; the layouts place it.
QWidget* create(const Control& c, QWidget* parent)
{
    using FormParts::ByLayout;
    // A control without a text has a null pointer here, which fromUtf8 turns into an empty string.
    const QString text = QString::fromUtf8(c.text);
    switch (c.kind) {
    case Label:
        return FormParts::Label(parent, c.name, ByLayout, text, c.alignment ? c.alignment : 0x121);
    case LineEdit:
        return FormParts::LineEdit(parent, c.name, ByLayout);
    case CheckBox:
        return FormParts::CheckBox(parent, c.name, ByLayout, text);
    case RadioButton:
        // Radio buttons of one group exclude each other, as in a button group.
        return FormParts::RadioButton(parent, c.name, ByLayout, text);
    case PushButton:
        return FormParts::PushButton(parent, c.name, ByLayout, text);
    case ButtonGroup:
    case GroupBox:
        return FormParts::GroupBox(parent, c.name, ByLayout, text);
    case ComboBox:
        // The entries are separated by line breaks. An empty text needs its own case because
        // splitting it would give one empty entry instead of none.
        return FormParts::ComboBox(parent, c.name, ByLayout,
                                   text.isEmpty() ? QStringList() : text.split('\n'));
    case ListBox: {
        auto* list = new QListWidget(parent);
        list->setFocusPolicy(Qt::StrongFocus);
        // A sunken window panel of width 2, which also shows whole at a
        // fractional device pixel ratio, where the style's plain frame can
        // lose a side between two device pixels.
        list->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        list->setLineWidth(2);
        FormParts::Place(list, c.name, ByLayout);
        return list;
    }
    case MultiLineEdit: {
        auto* edit = new QPlainTextEdit(parent);
        edit->setFocusPolicy(Qt::StrongFocus);
        edit->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        edit->setLineWidth(2);
        // Tab goes on to the next field, as in every other field of a page.
        edit->setTabChangesFocus(true);
        FormParts::Place(edit, c.name, ByLayout);
        return edit;
    }
    case ListView: {
        auto* view = new QTreeWidget(parent);
        // Takes the keyboard focus by Tab but not by a mouse click.
        view->setFocusPolicy(Qt::TabFocus);
        view->setRootIsDecorated(false);
        // Rows stay in the order they were added, which ListViewColumnPage needs to match row i
        // with column i.
        view->setSortingEnabled(false);
        FormParts::Place(view, c.name, ByLayout);
        return view;
    }
    }
    return nullptr;
}

// Declared ahead because fillBox and addItem call each other for nested layouts. Row and column
// matter only when the layout is a grid.
void addItem(QWidget* page, QLayout* layout, const Item& item, int row = 0, int column = 0);

void fillBox(QWidget* page, QBoxLayout* box, const Item& item)
{
    for (const Item& child : item.items)
        addItem(page, box, child);
}

QBoxLayout* newBox(const Item& item)
{
    auto* box = item.type == Item::HBox ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                        : static_cast<QBoxLayout*>(new QVBoxLayout);
    box->setSpacing(5);
    // Inner layouts have no margins, so nesting adds no border; the outermost layouts get theirs
    // in Build.
    box->setContentsMargins(0, 0, 0, 0);
    return box;
}

QGridLayout* newGrid(QWidget* page, const Item& item)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(5);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int c = 0; c < item.columns; ++c) {
        grid->setColumnMinimumWidth(c, 5);
        // Columns beyond the end of the stretch list get a stretch of 1, and the rows below are
        // treated the same way.
        grid->setColumnStretch(c, c < int(item.columnStretch.size()) ? item.columnStretch[c] : 1);
    }
    for (int r = 0; r < item.rows; ++r)
        grid->setRowStretch(r, r < int(item.rowStretch.size()) ? item.rowStretch[r] : 1);
    // Cells fill the grid row by row: with 3 columns, item 4 goes to row 1, column 1. The test on
    // the column count also keeps the division from running with zero.
    for (int i = 0; i < int(item.items.size()) && item.columns > 0; ++i)
        addItem(page, grid, item.items[i], i / item.columns, i % item.columns);
    return grid;
}

void addItem(QWidget* page, QLayout* layout, const Item& item, int row, int column)
{
    // One of the two casts succeeds, and it decides whether item.value counts as a stretch or the
    // item goes to a grid cell.
    auto* box = qobject_cast<QBoxLayout*>(layout);
    auto* grid = qobject_cast<QGridLayout*>(layout);
    QLayout* nested = nullptr;
    switch (item.type) {
    case Item::Widget:
        // A name that no control bears is passed over without a message; in a grid its cell stays
        // empty.
        if (QWidget* w = FindChild(page, item.name)) {
            // No alignment flag: Qt 6 then centres a widget in its cell at up to
            // its maximum size, as the old AlignCenter placement did.
            if (box)
                box->addWidget(w, item.value);
            else if (grid)
                grid->addWidget(w, row, column);
        }
        return;
    case Item::HBox:
    case Item::VBox: {
        QBoxLayout* b = newBox(item);
        fillBox(page, b, item);
        nested = b;
        break;
    }
    case Item::Grid:
        nested = newGrid(page, item);
        break;
    case Item::Stretch:
        // Stretches and spacings have an effect in boxes only. In a grid they just use up a cell.
        if (box)
            box->addStretch(item.value);
        return;
    case Item::Spacing:
        if (box)
            box->addSpacing(item.value);
        return;
    case Item::Empty:
        return;
    }
    if (box)
        box->addLayout(nested, item.value);
    else if (grid)
        grid->addLayout(nested, row, column);
}

} // namespace

Item W(const char* name, int stretch)
{
    Item item;
    item.type = Item::Widget;
    item.name = name;
    item.value = stretch;
    return item;
}

// The meaning of value depends on where the item ends up: a stretch factor inside a box, unused
// inside a grid, and a spacing for InGroup.
static Item makeBox(Item::Type type, int stretch, std::initializer_list<Item> items)
{
    Item item;
    item.type = type;
    item.value = stretch;
    item.items = items;
    return item;
}

Item H(int stretch, std::initializer_list<Item> items)
{
    return makeBox(Item::HBox, stretch, items);
}

Item V(int stretch, std::initializer_list<Item> items)
{
    return makeBox(Item::VBox, stretch, items);
}

// The cells are listed row by row, and the two stretch lists may be shorter than the grid.
Item Grid(int stretch, int rows, int columns, std::initializer_list<int> columnStretch,
          std::initializer_list<int> rowStretch, std::initializer_list<Item> cells)
{
    Item item = makeBox(Item::Grid, stretch, cells);
    item.rows = rows;
    item.columns = columns;
    item.columnStretch = columnStretch;
    item.rowStretch = rowStretch;
    return item;
}

Item Stretch(int factor)
{
    Item item;
    item.type = Item::Stretch;
    item.value = factor;
    return item;
}

Item Spacing(int size)
{
    Item item;
    item.type = Item::Spacing;
    item.value = size;
    return item;
}

// Holds a grid cell free. Cells are placed by their index, so leaving the item out would move all
// later ones forward.
Item Empty()
{
    return Item();
}

// Describes the inside of a group box. Build reads the name to find the box, uses value as the
// space above the content and stacks the items vertically.
Item InGroup(const char* group, int spacing, std::initializer_list<Item> items)
{
    Item item = makeBox(Item::VBox, spacing, items);
    item.name = group;
    return item;
}

// The search goes through all levels, so controls inside a group box are found from the page too.
// Names should be unique on a page, as one match is returned; without a match the result is null.
QWidget* FindChild(QWidget* page, const char* name)
{
    return page->findChild<QWidget*>(QString::fromLatin1(name));
}

// The steps depend on each other: layouts find controls by name, so all controls are created
// first, and the texts can be measured only after the page has its size and the layouts have been
// activated.
void Build(QWidget* page, std::initializer_list<Control> controls, const Item& top,
           std::initializer_list<Item> groups, QSize size)
{
    for (const Control& c : controls) {
        // A parent must stand earlier in the list than its children. If it is not found, the
        // control goes directly on the page.
        QWidget* parent = c.parent ? FindChild(page, c.parent) : page;
        QWidget* w = create(c, parent ? parent : page);
        const bool field = c.kind == LineEdit || c.kind == ComboBox;
        // An invalid size means that the control set no limit of its own. Line edits and combo
        // boxes are then held to a height of 30, while other controls may grow freely.
        w->setMinimumSize(c.minimum.isValid() ? c.minimum : QSize(0, 0));
        w->setMaximumSize(c.maximum.isValid() ? c.maximum : field ? fieldHeight : unbounded);
        // A fixed width made for the old small fonts grows to hold its text.
        const bool text =
            c.kind == Label || c.kind == CheckBox || c.kind == RadioButton || c.kind == PushButton;
        // With a maximum width of 80 and a text needing 95, the maximum becomes 95. If the minimum
        // was also 80, it becomes 95 too and the width stays fixed; a minimum of 40 is kept.
        if (text && c.maximum.isValid() && w->sizeHint().width() > c.maximum.width()) {
            w->setMaximumWidth(w->sizeHint().width());
            if (c.minimum.isValid() && c.minimum.width() == c.maximum.width())
                w->setMinimumWidth(w->sizeHint().width());
        }
    }

    // The outermost item has no layout around it, so its stretch is unused. Unless it is a grid,
    // its items are stacked vertically.
    if (top.type == Item::Grid) {
        QGridLayout* grid = newGrid(page, top);
        grid->setContentsMargins(5, 5, 5, 5);
        page->setLayout(grid);
    } else {
        auto* box = new QVBoxLayout(page);
        box->setContentsMargins(5, 5, 5, 5);
        box->setSpacing(5);
        fillBox(page, box, top);
    }
    for (const Item& group : groups) {
        QWidget* g = FindChild(page, group.name);
        if (!g)
            continue;
        auto* box = new QVBoxLayout(g);
        box->setContentsMargins(5, 5, 5, 5);
        box->setSpacing(5);
        box->addSpacing(group.value);
        fillBox(page, box, group);
    }

    // The size is set before the layouts are activated, because they divide up the space the page
    // has at that moment.
    FormParts::SetDesignSize(page, size.width(), size.height());
    // Place every child now, the groups' own children too, so that the texts
    // are measured where the layouts put them.
    page->layout()->activate();
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->layout())
            w->layout()->activate();
    QList<QWidget*> texts;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(w);
        auto* button = qobject_cast<QAbstractButton*>(w);
        // Labels that wrap are left out, since they can take another line instead of more width.
        // The button test covers check boxes, radio buttons and push buttons alike.
        if ((label && !label->wordWrap() && !label->text().isEmpty()) ||
            (button && !button->text().isEmpty()))
            texts << w;
    }
    FormFitter::FitToFont(page, texts);
}

// A line edit cuts text at its maximum length, 32767 by default. Raising the limit first keeps a
// text of 40000 characters whole; otherwise applying the page would write the shortened text back.
void ShowText(QLineEdit* field, const QString& text)
{
    if (text.size() > field->maxLength())
        field->setMaxLength(int(text.size()));
    field->setText(text);
}

bool CheckText(QWidget* parent, const QString& text, const QString& what)
{
    return CheckStorableValue(parent->window(), text, what);
}

void ShowNumber(QLineEdit* field, int value)
{
    field->setText(QString::number(value));
}

bool ReadNumber(QLineEdit* field, const QString& fieldName, int& value)
{
    return ReadNumber(field->window(), field->text(), fieldName, value);
}

// Spaces around the number are allowed, so " 12 " gives 12. An empty text, "1.5" or a number too
// large for an int fails, and value then keeps what the caller put in it, which the warning shows.
bool ReadNumber(QWidget* parent, const QString& text, const QString& fieldName, int& value)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok, 10);
    if (ok) {
        value = number;
        return true;
    }
    // All three texts go into one arg call, so a "%1" typed by the user is shown as typed and not
    // replaced.
    Prompt::warning(parent, "Warning",
                    QString("%1: \"%2\" is not a whole number; the value stays %3.")
                        .arg(fieldName, text, QString::number(value)));
    return false;
}

// Reports without a prompt: null means that the text can be stored, and message is then left
// alone.
QWidget* RefuseText(QWidget* field, const QString& text, const QString& what, QString& message)
{
    if (IsStorableValue(text))
        return nullptr;
    message = UnstorableValueMessage(what);
    return field;
}

// Uses the same conversion as ReadNumber, so a text that passes here raises no warning there.
QWidget* RefuseNumber(QWidget* field, const QString& text, const QString& fieldName, QString& message)
{
    bool ok = false;
    text.trimmed().toInt(&ok, 10);
    if (ok)
        return nullptr;
    message = QString("%1: \"%2\" is not a whole number.").arg(fieldName, text);
    return field;
}

// The pattern has to match the whole text. It limits typing only; setText can still put in
// something else. The edit owns the validator.
void AcceptIdentifiers(QLineEdit* edit)
{
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*")), edit));
}

// Six digits at most always fit an int. An empty text and a lone minus sign also match, so that a
// number can be typed step by step, and the reader must cope with them, as NumberOr does.
void AcceptNumbers(QLineEdit* edit)
{
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,6}")), edit));
}

// The silent counterpart of ReadNumber: an empty field with an old value of 7 gives 7 without a
// warning.
int NumberOr(const QLineEdit* edit, int old)
{
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    return ok ? value : old;
}

// Equal limits pass. The width is tested first, and the field returned is the one for the minimum.
// A minimum of 200 x 50 against a maximum of 100 x 80 returns minWidth and names the widths 200
// and 100.
QWidget* RefuseCrossedLimits(const QSize& minimum, const QSize& maximum, QLineEdit* minWidth,
                             QLineEdit* minHeight, QString& message)
{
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
            // The first arg replaces both places marked %1, so the word for the dimension is given
            // once.
            message = QStringLiteral("The minimum %1 %2 is larger than the maximum %1 %3.")
                          .arg(QLatin1String(l.what))
                          .arg(l.minimum)
                          .arg(l.maximum);
            return l.edit;
        }
    return nullptr;
}

// Sets or clears a radio button, even the checked one of an exclusive group. Such a group does not
// let its checked button be unchecked, so exclusivity is lifted for that one step and then put
// back as it was. In the other cases the group is not touched.
void SetRadio(QButtonGroup* group, QAbstractButton* button, bool on)
{
    if (on || !button->isChecked()) {
        button->setChecked(on);
        return;
    }
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    button->setChecked(false);
    group->setExclusive(exclusive);
}

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Replaces the whole content. Since no signals are sent, a page whose buttons depend on the list
// has to update them itself afterwards.
void SetItems(QListWidget* list, const QStringList& items)
{
    // Filling the list chooses no item.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(items);
}

void AppendItem(QListWidget* list, const QString& text)
{
    if (CheckText(list, text, "An item"))
        list->addItem(text);
}

void ChangeCurrentItem(QListWidget* list, const QString& text)
{
    // The current item is looked up first, so without one the text is not even checked.
    if (QListWidgetItem* item = list->currentItem())
        if (CheckText(list, text, "An item"))
            item->setText(text);
}

// Returns whether a row was removed. The caller needs the answer because the blocked signals do
// not announce the change.
bool RemoveCurrentItem(QListWidget* list)
{
    const int row = list->currentRow();
    if (row < 0)
        return false;
    // The list picks the next current item itself; the item field keeps its text.
    const QSignalBlocker blocker(list);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete list->takeItem(row);
    return true;
}

// Adding needs a text, removing needs a current item and changing needs both. With an empty field
// and a chosen item, only remove is enabled. It has to be called again after either the field or
// the list changes.
void UpdateItemButtons(const QLineEdit* field, const QListWidget* list, QWidget* add, QWidget* change,
                       QWidget* remove)
{
    const bool hasText = !field->text().isEmpty();
    const bool hasCurrent = list->currentRow() >= 0;
    add->setEnabled(hasText);
    change->setEnabled(hasText && hasCurrent);
    remove->setEnabled(hasCurrent);
}

} // namespace PageForm
