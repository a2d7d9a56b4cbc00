/*
 * Carries one stretch factor between the property page, the live box, the saved text and the
 * generated C++ statement. The key Stretch is written by Save and recognised by RestoreKeyValue,
 * so both must change together.
 */
#include "layout/boxstretchitem.h"

#include "layout/boxstretchproppage.h"
#include "layout/livelayout.h"
#include "shell/icontable.h"

#include <QTextStream>

namespace {
const QString displayName = QStringLiteral("Box Stretch");
}

BoxStretchItem::BoxStretchItem(LayoutItem* parent)
    : LayoutItem(parent, Box_Stretch, displayName, Icon::BoxStretch)
{
}

BoxStretchItem::BoxStretchItem(QTreeWidget* view)
    : LayoutItem(view, Box_Stretch, displayName, Icon::BoxStretch)
{
}

BoxStretchItem::~BoxStretchItem() = default;

LayoutItemPropPage* BoxStretchItem::CreatePropertyPage(QWidget* parent, bool, WidgetLayout*)
{
    return new BoxStretchPropPage(this, parent, nullptr);
}

void BoxStretchItem::AddToBoxLayout(QBoxLayout* box)
{
    LiveLayout::AddStretch(box, stretch);
}

void BoxStretchItem::Save(QTextStream& stream, const QString& path)
{
    SaveHeader(stream, path);
    stream << "\tStretch {" << stretch << "}\n";
    stream << "}\n";
}

bool BoxStretchItem::RestoreKeyValue(const QString& key, const QString& value, DlgWidget*)
{
    // Any other key is reported as not handled, with the stretch left alone.
    if (key != QLatin1String("Stretch"))
        return false;
    // A value that does not parse becomes 0 rather than the default 1.
    stretch = value.toInt();
    return true;
}

// With a box variable named row and stretch 1 the output is "row->addStretch( 1 );".
void BoxStretchItem::GenerateInBox(QTextStream& stream, const QString& boxVar, const QString&, const QString&)
{
    stream << '\t' << boxVar << "->addStretch( " << stretch << " );\n";
}
