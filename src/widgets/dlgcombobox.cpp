/*
 * Models a combo box: items, style, limits and policy live in the fields, and the setters pass on
 * to a live QComboBox what it can show. The file stores style and policy by name, while the model
 * holds them as indexes into the two name tables. The maximum count bounds the item list wherever
 * items are set, appended or the count is lowered. Style decides which constructor arguments and
 * setter calls the generated code contains.
 */
#include "widgets/dlgcombobox.h"

#include "codegen/cppliteral.h"
#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QComboBox>
#include <QTextStream>

#include <algorithm>

using namespace DlgText;

namespace {

// The position in each table is the number the model stores, so reordering the names would change
// what existing numbers mean. AtBottom, for example, is policy 3, the default.
const char* const styleNames[] = {"ReadOnly", "ReadWrite", "Motif1x"};
const char* const policyNames[] = {"NoInsertion", "AtTop",        "AtCurrent",
                                   "AtBottom",    "AfterCurrent", "BeforeCurrent"};

// The match is exact and case-sensitive; -1 means the name is not in the table.
int nameIndex(const char* const* names, int count, const QString& value)
{
    for (int i = 0; i < count; ++i) {
        if (value == QLatin1String(names[i]))
            return i;
    }
    return -1;
}

} // namespace

DlgComboBox::DlgComboBox() : DlgComboBox(ComboBox) {}

DlgComboBox::DlgComboBox(int type) : DlgWidget(type)
{
    focusPolicy = 3;
}

QString DlgComboBox::StyleName(int style)
{
    // A number outside the table gives an empty string, never a read past its end.
    return style >= 0 && style < 3 ? QString::fromLatin1(styleNames[style]) : QString();
}

QString DlgComboBox::PolicyName(int policy)
{
    return policy >= 0 && policy < 6 ? QString::fromLatin1(policyNames[policy]) : QString();
}

void DlgComboBox::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgWidget::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::ComboBoxPage, "ComboBox", "Combo Box", parent, pages, titles);
}

void DlgComboBox::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "ComboBox {"
          << "\n";
    WriteKey(s, "Style {", StyleName(style));
    WriteKey(s, "SizeLimit {", sizeLimit);
    WriteKey(s, "Policy {", PolicyName(policy));
    WriteBoolKey(s, "AutoResize {", autoResize);
    // One key per item, in order. Reading appends them one by one, and MaxCount, which follows,
    // then cuts the list if needed.
    for (const QString& item : items)
        WriteKey(s, "Item {", item);
    WriteKey(s, "MaxCount {", maxCount);
    WriteBoolKey(s, "AutoCompletion {", autoCompletion);
    DlgWidget::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgComboBox::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(ComboBox));
    if (key == QLatin1String("Style")) {
        const int index = nameIndex(styleNames, 3, value);
        // An unknown style or policy name is reported as not handled and leaves the current value
        // alone.
        if (index < 0)
            return false;
        style = index;
    } else if (key == QLatin1String("Item")) {
        // Adds to the items already there, so repeated Item keys build up the list.
        AppendItem(value);
    } else if (key == QLatin1String("SizeLimit")) {
        SetSizeLimit(ToInt(value));
    } else if (key == QLatin1String("Policy")) {
        const int index = nameIndex(policyNames, 6, value);
        if (index < 0)
            return false;
        SetInsertionPolicy(index);
    } else if (key == QLatin1String("AutoResize")) {
        SetAutoResize(IsTrue(value));
    } else if (key == QLatin1String("MaxCount")) {
        SetMaxCount(ToInt(value));
    } else if (key == QLatin1String("AutoCompletion")) {
        autoCompletion = IsTrue(value);
    } else {
        return DlgWidget::RestoreKeyValue(key, value, false);
    }
    return true;
}

QString DlgComboBox::GetHeaderFile()
{
    return "<qcombobox.h>";
}

QString DlgComboBox::GetWidgetClassName()
{
    return "QComboBox";
}

void DlgComboBox::GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets)
{
    DlgWidget::GenerateProperties(s, prefix, widgets);
    // The insertion policy is written for read-write boxes only and the size limit for styles 0
    // and 1; a style 2 box gets neither call.
    if (style == 1)
        Statement(s, prefix, "setInsertionPolicy( QComboBox::" + PolicyName(policy) + " );");
    if (style == 0 || style == 1)
        Statement(s, prefix, "setSizeLimit( " + QString::number(sizeLimit) + " );");
    Statement(s, prefix, "setAutoResize( " + Bool(autoResize) + " );");
    for (const QString& item : items)
        TextStatement(s, prefix, "insertItem", item);
    Statement(s, prefix, "setMaxCount( " + QString::number(maxCount) + " );");
    Statement(s, prefix, "setAutoCompletion( " + Bool(autoCompletion) + " );");
}

void DlgComboBox::GenerateCreation(QTextStream& s, const QString& variable, const QString& parent)
{
    // Style 2 passes no flag and so selects the constructor without one. For variable box and
    // parent this, style 1 begins the statement with box = new QComboBox( TRUE, this, and the name
    // follows.
    const char* flag = "";
    if (style == 0)
        flag = "FALSE, ";
    else if (style == 1)
        flag = "TRUE, ";
    s << "\t" << variable << " = new " << GetWidgetClassName() << "( " << flag << parent << ", ";
    CppLiteral::WriteQuotedOrNull(s, GetName());
    s << " );\n";
}

void DlgComboBox::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("ComboBox", name, WidgetTypes::NameCounter(ComboBox), parent));
    if (!parent)
        return;
    auto* live = new QComboBox(parent);
    live->setEditable(false);
    SetLiveWidget(live, parent);
    // Running the setters with the model's own values changes nothing in the model but gives them
    // to the new live box.
    SetSizeLimit(sizeLimit);
    SetInsertionPolicy(policy);
}

void DlgComboBox::GetSignals(QStringList& list)
{
    DlgWidget::GetSignals(list);
    list << "activated(int)"
         << "activated(const char*)"
         << "highlighted(int)"
         << "highlighted(const char*)";
}

void DlgComboBox::SetItems(const QStringList& newItems)
{
    // SetMaxCount refuses negative counts, so this keeps at most maxCount items from the front,
    // and none when it is 0.
    items = newItems.mid(0, maxCount);
    ShowItems();
}

void DlgComboBox::AppendItem(const QString& item)
{
    if (items.size() >= maxCount)
        return;
    items.append(item);
    // Adding the single item avoids the refill in ShowItems, which would lose the live box's
    // current choice.
    if (auto* box = qobject_cast<QComboBox*>(liveWidget))
        box->addItem(item);
}

void DlgComboBox::SetSizeLimit(int limit)
{
    sizeLimit = limit;
    // The model keeps the limit as given, for the file and the generated code; only the live box
    // is held to at least one row. A limit of 0 stays 0 in the model and shows as 1.
    if (auto* box = qobject_cast<QComboBox*>(liveWidget))
        box->setMaxVisibleItems(std::max(limit, 1));
}

void DlgComboBox::SetInsertionPolicy(int newPolicy)
{
    policy = newPolicy;
    // Qt 6 numbers the six old policies the same way.
    if (auto* box = qobject_cast<QComboBox*>(liveWidget); box && policy >= 0 && policy < 6)
        box->setInsertPolicy(QComboBox::InsertPolicy(policy));
}

void DlgComboBox::SetAutoResize(bool on)
{
    // As the old setter: an unchanged flag resizes nothing.
    if (on == autoResize)
        return;
    autoResize = on;
    // Qt's AdjustToContents resizes the box from a timer, after the file's Rect
    // has been applied; the box is measured here and only here.
    if (on)
        ResizeToMeasured();
}

QSize DlgComboBox::MeasuredSize() const
{
    if (!CanMeasure())
        return geometry.size();
    // Built from the model's fields rather than copied from the live box, so the result does not
    // depend on there being one. The box is a child of surface and is deleted with it, after its
    // size has been read.
    QWidget surface;
    auto* box = new QComboBox(&surface);
    PrepareMeasuring(box);
    box->setEditable(false);
    box->setMaxVisibleItems(std::max(sizeLimit, 1));
    box->addItems(items);
    box->adjustSize();
    return box->size();
}

void DlgComboBox::SetMaxCount(int count)
{
    if (count < 0)
        return;
    maxCount = count;
    // With five items, a count of 3 keeps the first three and refills the live box. The dropped
    // items are gone: raising the count again does not bring them back.
    if (items.size() > maxCount) {
        items = items.mid(0, maxCount);
        ShowItems();
    }
}

void DlgComboBox::ShowItems()
{
    auto* box = qobject_cast<QComboBox*>(liveWidget);
    if (!box)
        return;
    box->clear();
    box->addItems(items);
}
