/*
 * Models a list box: a list of item texts and a set of on/off flags, which are saved, restored,
 * generated and shown on a live QListWidget. One table gives each flag its file key, its name when
 * restored and its setter in generated code, so these three paths are loops over the same rows.
 * ShowFlags is the separate step that translates flags into QListWidget settings. Items reach the
 * live list through SetItems, which replaces them, and AppendItem, which adds one.
 */
#include "widgets/dlglistbox.h"

#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QListWidget>
#include <QTextStream>

using namespace DlgText;

namespace {

// One row per flag. The first two strings must hold the same word, or a flag would be saved under
// a key that restoring does not find.
struct FlagName
{
    const char* key;  // key with its " {"
    const char* name; // key in a restored pair
    const char* setter;
};

// A row's position is the flag's number and also its index in flags, so the rows must follow the
// order of the flag constants. A new flag needs its row at the matching place.
const FlagName flagNames[DlgListBox::FlagCount] = {
    {"DragSelect {", "DragSelect", "setDragSelect"},
    {"AutoScroll {", "AutoScroll", "setAutoScroll"},
    {"ScrollBar {", "ScrollBar", "setScrollBar"},
    {"AutoScrollBar {", "AutoScrollBar", "setAutoScrollBar"},
    {"BottomScrollBar {", "BottomScrollBar", "setBottomScrollBar"},
    {"AutoBottomScrollBar {", "AutoBottomScrollBar", "setAutoBottomScrollBar"},
    {"SmoothScrolling {", "SmoothScrolling", "setSmoothScrolling"},
    {"MultiSelection {", "MultiSelection", "setMultiSelection"},
    {"AutoUpdate {", "AutoUpdate", "setAutoUpdate"},
};

} // namespace

DlgListBox::DlgListBox() : DlgListBox(ListBox) {}

DlgListBox::DlgListBox(int type) : DlgFrame(type)
{
    // In 0x33 both the shape and the shadow are 3; the line width is 2.
    SetDefaultFrame(0x33, 2);
    focusPolicy = 3;
    backgroundMode = 10;
    fontPropagation = 2;
    palettePropagation = 2;
}

void DlgListBox::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgFrame::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::ListBoxPage, "ListBox", "List Box", parent, pages, titles);
}

void DlgListBox::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "ListBox {"
          << "\n";
    // Writes one Item key per entry, in list order. Restoring appends them one by one, so order
    // and duplicates are kept, and an empty list writes no Item key.
    for (const QString& item : items)
        WriteKey(s, "Item {", item);
    for (int flag = 0; flag < FlagCount; ++flag)
        WriteBoolKey(s, flagNames[flag].key, flags[flag]);
    DlgFrame::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgListBox::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(ListBox));
    if (key == QLatin1String("Item")) {
        // Adds to what is there, so restoring into a model that already has items makes its list
        // longer.
        AppendItem(value);
        return true;
    }
    for (int flag = 0; flag < FlagCount; ++flag) {
        if (key == QLatin1String(flagNames[flag].name)) {
            SetFlag(flag, IsTrue(value));
            return true;
        }
    }
    // Reached by keys that are neither an item nor a flag, including Name, which was only counted
    // above.
    return DlgFrame::RestoreKeyValue(key, value, false);
}

QString DlgListBox::GetHeaderFile()
{
    return "<qlistbox.h>";
}

// Names the old toolkit's class for the generated code; the live widget in the editor is a
// QListWidget.
QString DlgListBox::GetWidgetClassName()
{
    return "QListBox";
}

void DlgListBox::GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets)
{
    DlgFrame::GenerateProperties(s, prefix, widgets);
    for (const QString& item : items)
        TextStatement(s, prefix, "insertItem", item);
    // Every flag is written, whether or not it was changed, with the setter's name taken from its
    // row.
    for (int flag = 0; flag < FlagCount; ++flag)
        Statement(s, prefix, QString::fromLatin1(flagNames[flag].setter) + "( " + Bool(flags[flag]) + " );");
}

void DlgListBox::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("ListBox", name, WidgetTypes::NameCounter(ListBox), parent));
    if (parent)
        SetLiveWidget(new QListWidget(parent), parent);
    ShowFrame();
    ShowFlags();
}

void DlgListBox::GetSignals(QStringList& list)
{
    DlgFrame::GetSignals(list);
    // The overloads are listed one by one, since their argument types tell them apart.
    list << "highlighted(int)"
         << "highlighted(const char*)"
         << "selected(int)"
         << "selected(const char*)"
         << "selectionChanged()";
}

void DlgListBox::SetItems(const QStringList& newItems)
{
    items = newItems;
    if (auto* list = qobject_cast<QListWidget*>(liveWidget)) {
        // Without clearing first, the old entries would stay in front of the new ones.
        list->clear();
        list->addItems(items);
    }
}

void DlgListBox::AppendItem(const QString& item)
{
    items.append(item);
    if (auto* list = qobject_cast<QListWidget*>(liveWidget))
        list->addItem(item);
}

void DlgListBox::SetFlag(int flag, bool on)
{
    // Keeps the index inside the flags array; a number outside it is ignored.
    if (flag < 0 || flag >= FlagCount)
        return;
    flags[flag] = on;
    ShowFlags();
}

// DragSelect and AutoUpdate have no part in this: they are stored, saved and generated, but change
// nothing on the live list.
void DlgListBox::ShowFlags()
{
    auto* list = qobject_cast<QListWidget*>(liveWidget);
    if (!list)
        return;
    // A forced bar is always on; otherwise an automatic one comes when needed.
    auto policy = [](bool forced, bool automatic) {
        // The forced flag wins when both are set. With forced off, automatic on gives a bar as
        // needed, and with both off there is no bar.
        return forced ? Qt::ScrollBarAlwaysOn : automatic ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    };
    list->setVerticalScrollBarPolicy(policy(flags[ScrollBar], flags[AutoScrollBar]));
    list->setHorizontalScrollBarPolicy(policy(flags[BottomScrollBar], flags[AutoBottomScrollBar]));
    // With the flag off, one item at a time can be selected.
    list->setSelectionMode(flags[MultiSelection] ? QAbstractItemView::MultiSelection
                                                 : QAbstractItemView::SingleSelection);
    list->setAutoScroll(flags[AutoScroll]);
    list->setVerticalScrollMode(flags[SmoothScrolling] ? QAbstractItemView::ScrollPerPixel
                                                       : QAbstractItemView::ScrollPerItem);
}
