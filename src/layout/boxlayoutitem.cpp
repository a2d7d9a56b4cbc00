/*
 * Turns one box of the layout tree into a live QBoxLayout, a block of the dialog file and C++
 * source text. The live layout and the source text both apply the strut and the menu first and
 * then take the child items in tree order, so preview and generated dialog agree. Nesting works
 * through virtual calls: FillLayout has each child add itself and GenerateContents has each child
 * write itself, so a box inside a box comes back to the same code. RestoreKeyValue reads back, one
 * key at a time, what Save writes.
 */
#include "layout/boxlayoutitem.h"

#include "codegen/cppliteral.h"
#include "layout/boxlayoutproppage.h"
#include "layout/livelayout.h"
#include "layout/nestedlayoutcode.h"
#include "shell/icontable.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QTextStream>

namespace {
const QString displayName = QStringLiteral("Box Layout");
// The index is the stored direction and equals the value in QBoxLayout::Direction; the text goes
// into the file as well as into generated code. Reordering the entries would change what a stored
// number means.
const char* const directionNames[] = {"LeftToRight", "RightToLeft", "TopToBottom", "BottomToTop"};
} // namespace

BoxLayoutItem::BoxLayoutItem(LayoutItem* parent)
    : LayoutItem(parent, Box_Layout, displayName, Icon::BoxLayout)
{
}

BoxLayoutItem::BoxLayoutItem(QTreeWidget* view) : LayoutItem(view, Box_Layout, displayName, Icon::BoxLayout)
{
}

BoxLayoutItem::~BoxLayoutItem() = default;

QString BoxLayoutItem::DirectionName(int direction)
{
    return direction >= 0 && direction < 4 ? QString::fromLatin1(directionNames[direction]) : QString();
}

void BoxLayoutItem::SetName(const QString& text)
{
    name = text;
    // With the name main the tree shows Box Layout (main); an empty name leaves the bare title
    // without brackets.
    setText(0, name.isEmpty() ? displayName : displayName + QStringLiteral(" (") + name + QLatin1Char(')'));
}

LayoutItemPropPage* BoxLayoutItem::CreatePropertyPage(QWidget* parent, bool isTop, WidgetLayout* layout)
{
    return new BoxLayoutPropPage(this, isTop, layout, parent, nullptr);
}

QLayout* BoxLayoutItem::CreateTopLayout(QWidget* widget)
{
    QBoxLayout* box = LiveLayout::NewBox(widget, direction, border, autoBorder, name);
    FillLayout(box);
    return box;
}

void BoxLayoutItem::AddToBoxLayout(QBoxLayout* box)
{
    // A nested layout gets no parent widget, as it belongs to the layout it is added to. It is
    // attached before it is filled, so the children join a layout that already has its place.
    QBoxLayout* own = LiveLayout::NewBox(nullptr, direction, border, autoBorder, name);
    LiveLayout::AddLayout(box, own, stretch);
    FillLayout(own);
}

void BoxLayoutItem::AddToGridLayout(QGridLayout* grid, int row, int col)
{
    QBoxLayout* own = LiveLayout::NewBox(nullptr, direction, border, autoBorder, name);
    LiveLayout::AddLayout(grid, own, row, col);
    FillLayout(own);
}

void BoxLayoutItem::FillLayout(QBoxLayout* box)
{
    LiveLayout::AddStrut(box, strut);
    LiveLayout::SetMenuBar(box, menu);
    // Child order decides the position along the direction, so the entries are added from first to
    // last.
    for (int i = 0; i < childCount(); ++i)
        ChildItem(i)->AddToBoxLayout(box);
}

void BoxLayoutItem::Save(QTextStream& stream, const QString& path)
{
    SaveHeader(stream, path);
    stream << "\tDirection {" << DirectionName(direction) << "}\n";
    stream << "\tBorder {" << border << "}\n";
    stream << "\tAutoBorder {" << autoBorder << "}\n";
    stream << "\tName {" << name << "}\n";
    stream << "\tStrut {" << strut << "}\n";
    stream << "\tStretch {" << stretch << "}\n";
    if (menu)
        stream << "\tMenu {" << menu->GetName() << "}\n";
    // The block closes before the children are saved, so their blocks follow this one instead of
    // nesting inside it.
    stream << "}\n";
    SaveChildren(stream, path);
}

// Returns false for an unknown key and for a direction name that matches none of the four, which
// leaves the direction as it was. Numbers go through toInt, so text that is no number becomes 0.
bool BoxLayoutItem::RestoreKeyValue(const QString& key, const QString& value, DlgWidget* widget)
{
    if (key == QLatin1String("Direction")) {
        for (int i = 0; i < 4; ++i)
            if (value == QLatin1String(directionNames[i])) {
                direction = i;
                return true;
            }
        return false;
    }
    if (key == QLatin1String("Border"))
        border = value.toInt();
    else if (key == QLatin1String("AutoBorder"))
        autoBorder = value.toInt();
    else if (key == QLatin1String("Strut"))
        strut = value.toInt();
    else if (key == QLatin1String("Stretch"))
        stretch = value.toInt();
    else if (key == QLatin1String("Name"))
        name = value;
    else if (key == QLatin1String("Menu"))
        return RestoreMenu(widget, menu);
    else
        return false;
    return true;
}

void BoxLayoutItem::GenerateTopLayout(QTextStream& stream, const QString& path, const QString& parentVar)
{
    // A top layout is added to no other, so the outer variable and the placement text are both
    // empty. In a box that text is the stretch, in a grid the cell, such as "2, 3" for row 2 and
    // column 3.
    GenerateNestedLayout(*this, stream, QString(), QString(), path, parentVar);
}

void BoxLayoutItem::GenerateInBox(QTextStream& stream, const QString& boxVar, const QString& path,
                                  const QString& parentVar)
{
    GenerateNestedLayout(*this, stream, boxVar, QString::number(stretch), path, parentVar);
}

void BoxLayoutItem::GenerateInGrid(QTextStream& stream, const QString& gridVar, const QString& path, int row,
                                   int col, const QString& parentVar)
{
    GenerateNestedLayout(*this, stream, gridVar, QStringLiteral("%1, %2").arg(row).arg(col), path, parentVar);
}

void BoxLayoutItem::GenerateDeclaration(QTextStream& stream, const QString& var, bool isTop,
                                        const QString& parentVar)
{
    stream << "\tQBoxLayout* " << var << " = new QBoxLayout( ";
    // Parent and border are written for a top layout alone. With the default settings and an empty
    // parentVar the arguments start "this, QBoxLayout::TopToBottom, 5, 5"; a nested box starts
    // "QBoxLayout::TopToBottom, 5", where the 5 is the auto border.
    if (isTop)
        stream << (parentVar.isEmpty() ? QStringLiteral("this") : parentVar) << ", ";
    const QString directionName = DirectionName(direction);
    stream << "QBoxLayout::" << directionName << ", ";
    if (isTop)
        stream << border << ", ";
    stream << autoBorder << ", ";
    CppLiteral::WriteQuotedOrNull(stream, name);
    stream << " );\n";
}

void BoxLayoutItem::GenerateContents(QTextStream& stream, const QString& var, const QString& path,
                                     const QString& parentVar)
{
    stream << '\t' << var << "->addStrut( " << strut << " );\n";
    if (menu)
        stream << '\t' << var << "->setMenuBar( " << menu->GetVariableName() << " );\n";
    // Children are numbered from 1 in the path: the third child of path 1 gets 1_3.
    for (int i = 0; i < childCount(); ++i)
        ChildItem(i)->GenerateInBox(stream, var, path + QLatin1Char('_') + QString::number(i + 1), parentVar);
}

void BoxLayoutItem::WidgetDeleted(DlgWidget* widget)
{
    // The pointer must go before the widget does, since Save and GenerateContents call through it
    // whenever it is not null.
    if (widget == menu)
        menu = nullptr;
    LayoutItem::WidgetDeleted(widget);
}
