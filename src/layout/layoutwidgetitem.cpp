/*
 * Ties one dialog widget to a place in a box or grid layout and carries it through live preview,
 * saving, restoring and code generation. SetWidget is the hub: it moves the widget in and out of
 * its layout state, and restoring, deletion and the destructor go through it. The parent layout
 * calls AddToBoxLayout or AddToGridLayout, which place the widget and then let the child item
 * build its own layout on it. An item without a widget adds nothing to the preview or the
 * generated code, but is still saved.
 */
#include "layout/layoutwidgetitem.h"

#include "layout/layoutwidgetproppage.h"
#include "layout/livelayout.h"
#include "layout/standinitem.h"
#include "shell/icontable.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QLayout>
#include <QTextStream>
#include <QTreeWidget>

#include <cstdio>

namespace {
const QString displayName = QStringLiteral("Layout Widget");
}

LayoutWidgetItem::LayoutWidgetItem(LayoutItem* parent)
    : LayoutItem(parent, Layout_Widget, displayName, Icon::Frame)
{
}

LayoutWidgetItem::LayoutWidgetItem(QTreeWidget* view)
    : LayoutItem(view, Layout_Widget, displayName, Icon::Frame)
{
}

LayoutWidgetItem::~LayoutWidgetItem()
{
    // Quiet, because the item is going away: the widget must leave its layout, but the tree entry
    // needs no new text or icon.
    SetWidget(nullptr, true);
    // The widget leaves the layouts, so a layout left on it would only fight the editor.
    delete childLayout;
}

void LayoutWidgetItem::SetWidget(DlgWidget* newWidget, bool quiet)
{
    if (newWidget == widget)
        return;
    if (widget)
        widget->LeaveLayout();
    widget = newWidget;
    standIn.reset();
    if (quiet)
        return;
    if (widget) {
        // GetParentWidget must skip this item here; otherwise it would answer with the new widget
        // itself instead of the one whose layout it enters.
        widget->EnterLayout(GetParentWidget(true));
        SetDisplay(widget->GetName(), WidgetTypes::IconIndex(widget->GetType()));
    } else {
        SetDisplay(displayName, Icon::Frame);
    }
    if (QTreeWidget* view = treeWidget())
        view->viewport()->update();
}

LayoutItemPropPage* LayoutWidgetItem::CreatePropertyPage(QWidget* parent, bool, WidgetLayout* layout)
{
    return new LayoutWidgetPropPage(this, layout, parent, nullptr);
}

QWidget* LayoutWidgetItem::GetParentWidget(bool skipSelf)
{
    if (!skipSelf && widget)
        return widget->GetWidget();
    return LayoutItem::GetParentWidget(skipSelf);
}

void LayoutWidgetItem::AddToBoxLayout(QBoxLayout* box)
{
    if (!widget)
        return;
    if (!widget->GetWidget() && standIn) {
        LiveLayout::AddItem(box, new StandInItem(standIn), boxStretch, alignment);
        return;
    }
    widget->PrepareForLayout();
    LiveLayout::AddWidget(box, widget->GetWidget(), boxStretch, alignment);
    BuildChildLayout();
}

// Follows the same steps as AddToBoxLayout, but boxStretch plays no part in a grid.
void LayoutWidgetItem::AddToGridLayout(QGridLayout* grid, int row, int col)
{
    if (!widget)
        return;
    if (!widget->GetWidget() && standIn) {
        LiveLayout::AddItem(grid, new StandInItem(standIn), row, col, alignment);
        return;
    }
    widget->PrepareForLayout();
    LiveLayout::AddWidget(grid, widget->GetWidget(), row, col, alignment);
    BuildChildLayout();
}

void LayoutWidgetItem::BuildChildLayout()
{
    // The old layout goes first, because a widget that still has a layout does not accept another.
    // The QPointer is null if Qt has already deleted it together with its widget.
    delete childLayout;
    childLayout = nullptr;
    if (LayoutItem* child = ChildItem(0))
        childLayout = child->CreateTopLayout(widget->GetWidget());
}

// For a widget named ok with the default values the block holds Widget {ok}, BoxStretch {1} and
// Alignment {36}; an empty item leaves out the Widget line. The block is closed before
// SaveChildren, so child blocks follow it rather than nest in it.
void LayoutWidgetItem::Save(QTextStream& stream, const QString& path)
{
    SaveHeader(stream, path);
    if (widget)
        stream << "\tWidget {" << widget->GetName() << "}\n";
    stream << "\tBoxStretch {" << boxStretch << "}\n";
    stream << "\tAlignment {" << alignment << "}\n";
    stream << "}\n";
    SaveChildren(stream, path);
}

bool LayoutWidgetItem::RestoreKeyValue(const QString& key, const QString& value, DlgWidget* named)
{
    if (key == QLatin1String("Widget")) {
        // No widget was found for the pair, so it is rejected. A widget that another item holds is
        // different: the pair counts as handled, with a message, and this item keeps what it had.
        if (!named)
            return false;
        // Two items holding one widget would leave it in a layout when one lets go.
        if (named->IsInLayout() && named != widget) {
            std::fprintf(stderr, "%s is already in a layout\n", value.toLocal8Bit().constData());
            return true;
        }
        SetWidget(named, false);
    } else if (key == QLatin1String("BoxStretch")) {
        boxStretch = value.toInt();
    } else if (key == QLatin1String("Alignment")) {
        alignment = value.toInt();
    } else {
        return false;
    }
    return true;
}

// With boxVar box, a widget variable ok and the default values this writes box->addWidget( ok, 1,
// 36 ); and then the code of the child layout.
void LayoutWidgetItem::GenerateInBox(QTextStream& stream, const QString& boxVar, const QString& path,
                                     const QString& parentVar)
{
    if (!widget)
        return;
    stream << '\t' << boxVar << "->addWidget( " << widget->GetVariableName() << ", " << boxStretch << ", "
           << alignment << " );\n";
    GenerateChildLayout(stream, boxVar, path, parentVar);
}

void LayoutWidgetItem::GenerateInGrid(QTextStream& stream, const QString& gridVar, const QString& path,
                                      int row, int col, const QString& parentVar)
{
    if (!widget)
        return;
    stream << '\t' << gridVar << "->addWidget( " << widget->GetVariableName() << ", " << row << ", " << col
           << ", " << alignment << " );\n";
    GenerateChildLayout(stream, gridVar, path, parentVar);
}

void LayoutWidgetItem::GenerateChildLayout(QTextStream& stream, const QString&, const QString& path,
                                           const QString&)
{
    // The child's parent variable is this widget, not the parentVar passed in, because the child
    // layout sits on the widget. Callers must have checked that widget is set.
    if (LayoutItem* child = ChildItem(0))
        child->GenerateTopLayout(stream, path, widget->GetVariableName());
}

void LayoutWidgetItem::WidgetDeleted(DlgWidget* deleted)
{
    // The null check matters: an empty item holds null too and would otherwise match a null
    // argument and lose its children.
    if (deleted && deleted == widget) {
        SetWidget(nullptr, false);
        delete childLayout;
        childLayout = nullptr;
        // The child items describe a layout on the deleted widget, so they go with it. Deleting an
        // item takes it out of its parent, so child(0) is the next one each time.
        while (childCount() > 0)
            delete child(0);
    }
    LayoutItem::WidgetDeleted(deleted);
}
