#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class QListWidget;
class QWidget;

// The common shape of the widget type pages: a form whose children come from a
// table of controls, are placed by nested box and grid layouts, and read
// their numbers back with a check.
namespace PageForm {

enum Kind {
    Label,
    LineEdit,
    CheckBox,
    RadioButton,
    PushButton,
    ButtonGroup,
    GroupBox,
    ComboBox,
    ListBox,
    MultiLineEdit,
    ListView
};

// One child control, in creation order (which is also the focus order).
struct Control
{
    Kind kind;
    const char* name;
    // The text or title; a combo box's entries separated by '\n'.
    const char* text = "";
    // The group box or button group it lies in; null for the page itself.
    const char* parent = nullptr;
    // Old alignment bits of a label; 0 gives AlignLeft | AlignVCenter | ExpandTabs.
    int alignment = 0;
    // Invalid sizes give the kind's defaults (line edits and combo boxes 30 high).
    QSize maximum = QSize();
    QSize minimum = QSize();
};

// One entry of a layout outline.
struct Item
{
    enum Type { Widget, HBox, VBox, Grid, Stretch, Spacing, Empty };
    Type type = Empty;
    // The control of a Widget; for a VBox, the group it lays out (null: nested box).
    const char* name = nullptr;
    // Stretch in the parent box, the size of a Spacing, or a group's first spacing.
    int value = 1;
    int rows = 0;
    int columns = 0;
    std::vector<int> columnStretch;
    std::vector<int> rowStretch;
    // Children; a grid's cells row by row.
    std::vector<Item> items;
};

Item W(const char* name, int stretch = 1);
Item H(int stretch, std::initializer_list<Item> items);
Item V(int stretch, std::initializer_list<Item> items);
Item Grid(int stretch, int rows, int columns, std::initializer_list<int> columnStretch,
          std::initializer_list<int> rowStretch, std::initializer_list<Item> cells);
Item Stretch(int factor);
Item Spacing(int size);
Item Empty();
// The vertical box of a group (border 5, spacing 5) that begins with a spacing.
Item InGroup(const char* group, int spacing, std::initializer_list<Item> items);

// Creates the controls on page, lays out page by top (a VBox or a Grid, border 5)
// and the groups by their InGroup outlines, gives page its design size and fits
// it to the font.
void Build(QWidget* page, std::initializer_list<Control> controls, const Item& top,
           std::initializer_list<Item> groups, QSize size);

// The named child of page.
template <class T> T* Find(QWidget* page, const char* name);
QWidget* FindChild(QWidget* page, const char* name);

// Shows a text in full, however long.
void ShowText(QLineEdit* field, const QString& text);
// Whether the dialog file can hold text; if not, says so naming the field (what).
bool CheckText(QWidget* parent, const QString& text, const QString& what);

// The decimal text of a number field.
void ShowNumber(QLineEdit* field, int value);
// Reads a number field into value. A field that does not hold a whole number
// leaves value as it is, says so (naming the field), and returns false.
bool ReadNumber(QLineEdit* field, const QString& fieldName, int& value);
// The same for a number held in another text (a list cell); parent hosts the message.
bool ReadNumber(QWidget* parent, const QString& text, const QString& fieldName, int& value);

// The checks a dialog makes before it applies a page: the field when its
// text cannot be taken, with the reason in message; null when it can.
QWidget* RefuseText(QWidget* field, const QString& text, const QString& what, QString& message);
QWidget* RefuseNumber(QWidget* field, const QString& text, const QString& fieldName, QString& message);

// Lets only C++ identifiers be typed into an edit.
void AcceptIdentifiers(QLineEdit* edit);
// Lets only (optionally negative) whole numbers be typed into an edit.
void AcceptNumbers(QLineEdit* edit);
// A typed number, or `old` when the text is none.
int NumberOr(const QLineEdit* edit, int old);

// The two Geometry pages refuse size limits that cross, which neither a
// dialog file nor a window keeps as given: the edit of the first minimum
// above its maximum, with the reason in message; null when none is.
QWidget* RefuseCrossedLimits(const QSize& minimum, const QSize& maximum, QLineEdit* minWidth,
                             QLineEdit* minHeight, QString& message);

// Sets a radio button of an exclusive group on or off; off is possible also
// for the one that is on, which an exclusive group alone refuses.
void SetRadio(QButtonGroup* group, QAbstractButton* button, bool on);

// The item lists that pages edit on a list box of their own.
QStringList Items(const QListWidget* list);
void SetItems(QListWidget* list, const QStringList& items);
// Both refuse, with a message, a text the dialog file cannot hold.
void AppendItem(QListWidget* list, const QString& text);
// Replaces the text of the current item; nothing without one.
void ChangeCurrentItem(QListWidget* list, const QString& text);
// Removes the current item; false without one.
bool RemoveCurrentItem(QListWidget* list);
// Add needs a text, Change a text and a current item, Delete a current item.
void UpdateItemButtons(const QLineEdit* field, const QListWidget* list, QWidget* add, QWidget* change,
                       QWidget* remove);

template <class T> T* Find(QWidget* page, const char* name)
{
    return static_cast<T*>(FindChild(page, name));
}

} // namespace PageForm
