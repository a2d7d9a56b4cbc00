#pragma once

#include <QString>

#include <functional>

class DlgWidget;
class QWidget;

// Type codes of the built-in widget types, alphabetical by type name, User last.
enum WidgetType {
    Button = 0,
    ButtonGroup,
    CheckBox,
    ComboBox,
    Frame,
    GroupBox,
    LCDNumber,
    Label,
    LineEdit,
    ListBox,
    ListView,
    MenuBar,
    MultiLineEdit,
    ProgressBar,
    PushButton,
    RadioButton,
    ScrollBar,
    ScrollView,
    Slider,
    SpinBox,
    TabBar,
    User,
    WidgetTypeCount
};

namespace WidgetTypes {
// The block name in dialog files and the prefix of generated names ("PushButton");
// empty for a code outside the table.
QString TypeName(int type);
// The entry of the insert menu ("Push Button").
QString MenuName(int type);
// The code of a type name (exact comparison), -1 when there is none.
int TypeCode(const QString& typeName);
// Index of the type's tool icon in the icon table; 4 for module widgets.
int IconIndex(int type);
// The name counter of a type (shared by all dialogs, starting at 1); null
// for a code outside the table.
int* NameCounter(int type);
} // namespace WidgetTypes

// Creates a widget by type code or type name on parent; null for an unknown type.
DlgWidget* CreateDlgWidget(QWidget* parent, int type, const QString* name = nullptr);
DlgWidget* CreateDlgWidget(QWidget* parent, const QString& type, const QString* name = nullptr);

// The given name, or else typeName + "_" + *counter, after which the counter
// counts up. A generated name that a widget below parent already carries is
// skipped, so that a new widget never takes a name in use.
QString MakeWidgetName(const QString& typeName, const QString& name, int* counter, QWidget* parent = nullptr);
// While one exists, MakeWidgetName without a parent asks it whether a
// generated name is in use: widgets made without a live widget (batch
// generation) then skip the names of their dialog as others skip those of
// the live widgets below their parent.
class NameInUseCheck
{
public:
    explicit NameInUseCheck(std::function<bool(const QString&)> inUse);
    ~NameInUseCheck();
    NameInUseCheck(const NameInUseCheck&) = delete;
    NameInUseCheck& operator=(const NameInUseCheck&) = delete;

    static bool InUse(const QString& name);

private:
    std::function<bool(const QString&)> inUse;
    NameInUseCheck* outer;
};

// Makes a live widget's object name known to MakeWidgetName, and keeps it
// known through renames until the widget is destroyed.
void RegisterLiveWidgetName(QWidget* live);
// Raises the counter above the number after the last "_" of name.
void UpdateNameCounter(const QString& name, int* counter);
