/*
 * Maps widget type codes to names, icons and factories, and hands out object names for new
 * widgets. CreateDlgWidget looks a type up in a static table and lets the new object build itself
 * on the parent. MakeWidgetName counts up from a counter until nameTaken finds the name free,
 * asking the registry of live names when there is a parent and the active NameInUseCheck
 * otherwise. The counters, the registry and the active check are shared by the whole process.
 */
#include "widgets/widgettype.h"

#include "shell/icontable.h"
#include "widgets/dlgbutton.h"
#include "widgets/dlgbuttongroup.h"
#include "widgets/dlgcheckbox.h"
#include "widgets/dlgcombobox.h"
#include "widgets/dlgframe.h"
#include "widgets/dlggroupbox.h"
#include "widgets/dlglabel.h"
#include "widgets/dlglcdnumber.h"
#include "widgets/dlglineedit.h"
#include "widgets/dlglistbox.h"
#include "widgets/dlglistview.h"
#include "widgets/dlgmenubar.h"
#include "widgets/dlgmultilineedit.h"
#include "widgets/dlgprogressbar.h"
#include "widgets/dlgpushbutton.h"
#include "widgets/dlgradiobutton.h"
#include "widgets/dlgscrollbar.h"
#include "widgets/dlgscrollview.h"
#include "widgets/dlgslider.h"
#include "widgets/dlgspinbox.h"
#include "widgets/dlgtabbar.h"
#include "widgets/dlguser.h"

#include <QHash>
#include <QSet>
#include <QWidget>

namespace {

struct TypeEntry
{
    const char* typeName;
    const char* menuName;
    int icon;
    DlgWidget* (*make)();
};

// Gives each class a plain function with the same signature, so that the table can hold a pointer
// to its constructor call.
template <class T> DlgWidget* make()
{
    return new T;
}

// Indexed directly by type code, so the rows must stand in the order of the WidgetType enum. A
// missing row would leave a null make pointer that CreateDlgWidget calls.
const TypeEntry typeTable[WidgetTypeCount] = {
    {"Button", "Button", Icon::Button, make<DlgButton>},
    {"ButtonGroup", "Button Group", Icon::ButtonGroup, make<DlgButtonGroup>},
    {"CheckBox", "Check Box", Icon::CheckBox, make<DlgCheckBox>},
    {"ComboBox", "Combo Box", Icon::ComboBox, make<DlgComboBox>},
    {"Frame", "Frame", Icon::Frame, make<DlgFrame>},
    {"GroupBox", "Group Box", Icon::GroupBox, make<DlgGroupBox>},
    {"LCDNumber", "LCD Number", Icon::LCDNumber, make<DlgLCDNumber>},
    {"Label", "Label", Icon::Label, make<DlgLabel>},
    {"LineEdit", "Line Edit", Icon::LineEdit, make<DlgLineEdit>},
    {"ListBox", "List Box", Icon::ListBox, make<DlgListBox>},
    {"ListView", "List View", Icon::ListView, make<DlgListView>},
    {"MenuBar", "Menu Bar", Icon::MenuBar, make<DlgMenuBar>},
    {"MultiLineEdit", "Multi Line Edit", Icon::MultiLineEdit, make<DlgMultiLineEdit>},
    {"ProgressBar", "Progress Bar", Icon::ProgressBar, make<DlgProgressBar>},
    {"PushButton", "Push Button", Icon::PushButton, make<DlgPushButton>},
    {"RadioButton", "Radio Button", Icon::RadioButton, make<DlgRadioButton>},
    {"ScrollBar", "Scroll Bar", Icon::ScrollBar, make<DlgScrollBar>},
    {"ScrollView", "Scroll View", Icon::ScrollView, make<DlgScrollView>},
    {"Slider", "Slider", Icon::Slider, make<DlgSlider>},
    {"SpinBox", "Spin Box", Icon::SpinBox, make<DlgSpinBox>},
    {"TabBar", "Tab Bar", Icon::TabBar, make<DlgTabBar>},
    {"User", "User Widget", Icon::User, make<DlgUser>},
};

// Needs a 1 for each type. An entry left out would be 0, which MakeWidgetName turns into 1 on
// first use.
int nameCounters[WidgetTypeCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

bool validType(int type)
{
    return type >= 0 && type < WidgetTypeCount;
}

// The object names of all live widgets, kept up to date through their
// objectNameChanged and destroyed signals. Looking a name up here instead of
// walking the frame keeps reading a large dialog linear. Never freed: live
// widgets may still be destroyed during process exit.
struct LiveNameRegistry
{
    // The two tables mirror each other: an object listed in names under a name is in the set for
    // that name here. Sets are needed because several widgets, for instance in different dialogs,
    // may carry the same name.
    QHash<QString, QSet<QObject*>> objects;
    QHash<QObject*, QString> names;

    void rename(QObject* object, const QString& name)
    {
        // The old entry has to go first, or the object would stay listed under its former name and
        // block it.
        forget(object);
        names.insert(object, name);
        objects[name].insert(object);
    }

    // Uses the pointer only as a key and never dereferences it, because it also runs from the
    // destroyed signal, when the widget part of the object is already gone. An unknown object is
    // ignored.
    void forget(QObject* object)
    {
        const auto found = names.constFind(object);
        if (found == names.cend())
            return;
        auto carriers = objects.find(*found);
        if (carriers != objects.end()) {
            carriers->remove(object);
            // Dropping empty sets keeps the table from growing with each name ever used.
            if (carriers->isEmpty())
                objects.erase(carriers);
        }
        names.erase(found);
    }
};

LiveNameRegistry& liveNames()
{
    static auto* registry = new LiveNameRegistry;
    return *registry;
}

// Starts at the parent, so an object does not count as below itself; nameTaken therefore compares
// the parent's own name separately.
bool isBelow(const QObject* object, const QObject* ancestor)
{
    for (const QObject* up = object->parent(); up; up = up->parent()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

// The innermost living check. Each check remembers the one before it, so they form a stack and
// must be destroyed in reverse order of creation.
NameInUseCheck* activeCheck = nullptr;

bool nameTaken(QWidget* parent, const QString& name)
{
    if (!parent)
        return NameInUseCheck::InUse(name);
    if (parent->objectName() == name)
        return true;
    const auto carriers = liveNames().objects.constFind(name);
    if (carriers == liveNames().objects.cend())
        return false;
    // Only widgets carrying this very name are walked upwards, so the cost depends on their number
    // and depth, not on the size of the dialog. A match below another parent does not count.
    for (const QObject* object : *carriers) {
        if (isBelow(object, parent))
            return true;
    }
    return false;
}

} // namespace

namespace WidgetTypes {

QString TypeName(int type)
{
    return validType(type) ? QString::fromLatin1(typeTable[type].typeName) : QString();
}

QString MenuName(int type)
{
    return validType(type) ? QString::fromLatin1(typeTable[type].menuName) : QString();
}

int TypeCode(const QString& typeName)
{
    for (int type = 0; type < WidgetTypeCount; ++type) {
        if (typeName == QLatin1String(typeTable[type].typeName))
            return type;
    }
    return -1;
}

int IconIndex(int type)
{
    return validType(type) ? typeTable[type].icon : Icon::Frame;
}

int* NameCounter(int type)
{
    return validType(type) ? &nameCounters[type] : nullptr;
}

} // namespace WidgetTypes

DlgWidget* CreateDlgWidget(QWidget* parent, int type, const QString* name)
{
    if (!validType(type))
        return nullptr;
    DlgWidget* widget = typeTable[type].make();
    widget->CreateWidget(parent, name ? *name : QString());
    return widget;
}

DlgWidget* CreateDlgWidget(QWidget* parent, const QString& type, const QString* name)
{
    // An unknown name becomes code -1, which the other overload answers with null.
    return CreateDlgWidget(parent, WidgetTypes::TypeCode(type), name);
}

NameInUseCheck::NameInUseCheck(std::function<bool(const QString&)> inUse)
    : inUse(std::move(inUse)), outer(activeCheck)
{
    activeCheck = this;
}

NameInUseCheck::~NameInUseCheck()
{
    activeCheck = outer;
}

bool NameInUseCheck::InUse(const QString& name)
{
    return activeCheck && activeCheck->inUse && activeCheck->inUse(name);
}

void RegisterLiveWidgetName(QWidget* live)
{
    // A second registration must do nothing, or the signals would be connected twice.
    if (!live || liveNames().names.contains(live))
        return;
    liveNames().rename(live, live->objectName());
    QObject::connect(live, &QObject::objectNameChanged, live,
                     [live](const QString& name) { liveNames().rename(live, name); });
    // There is no context object here, and the handler takes the pointer from the signal instead
    // of capturing the widget.
    QObject::connect(live, &QObject::destroyed, [](QObject* object) { liveNames().forget(object); });
}

// A given name is returned as it is, without a check for duplicates and without touching the
// counter. The counter must not be null when the name is empty.
QString MakeWidgetName(const QString& typeName, const QString& name, int* counter, QWidget* parent)
{
    if (!name.isEmpty())
        return name;
    QString generated;
    // A counter that has run out of numbers starts over rather than overflowing.
    do {
        if (*counter < 1 || *counter == INT_MAX)
            *counter = 1;
        generated = typeName + "_" + QString::number(*counter);
        // Counts up before the check, so a taken name is passed over for good: with the counter at
        // 3 and Label_3 in use, Label_4 is returned and the counter ends at 5.
        ++*counter;
    } while (nameTaken(parent, generated));
    return generated;
}

// With the counter at 3, "Label_7" raises it to 8 and "Label_2" leaves it alone. It never goes
// down.
void UpdateNameCounter(const QString& name, int* counter)
{
    const int underscore = name.lastIndexOf('_');
    if (underscore < 0)
        return;
    bool ok = false;
    qint64 number = name.mid(underscore + 1).toLongLong(&ok);
    // A suffix that is no number counts as 0, so a counter that is already at 1 or above stays
    // unchanged.
    if (!ok)
        number = 0;
    // Numbers beyond the counter's range cannot be followed; keep the counter.
    if (number < 0 || number >= INT_MAX)
        return;
    if (*counter <= number)
        *counter = int(number) + 1;
}
