#include "layout/layouthelper.h"

#include "documents/dlgparser.h"
#include "editor/widgetlayout.h"
#include "layout/boxlayoutitem.h"
#include "layout/gridlayoutitem.h"
#include "layout/layoutitem.h"
#include "layout/layoutwidgetitem.h"
#include "layout/standinitem.h"
#include "layout/standins.h"
#include "widgets/dlgwidget.h"

#include <QApplication>
#include <QLayout>
#include <QSet>
#include <QTextStream>
#include <QTreeWidget>

#include <cstdio>

LayoutHelper::LayoutHelper(WidgetLayout* owner) : QObject(nullptr), owner(owner)
{
    // Only an editing window shows the layout window; batch generation
    // keeps the tree alone, without a view, icons or fonts to measure it by.
    if (owner->GetOwnerWindow())
        CreateLayoutWnd();
    else
        ownRoot = CreateRootLayoutItem(No_Layout, nullptr);
}

LayoutHelper::~LayoutHelper()
{
    layoutWnd.reset();
    delete ownRoot;
}

LayoutWnd& LayoutHelper::GetLayoutWnd()
{
    if (!layoutWnd)
        CreateLayoutWnd();
    return *layoutWnd;
}

void LayoutHelper::CreateLayoutWnd()
{
    LayoutItem* root = ownRoot;
    ownRoot = nullptr;
    layoutWnd = std::make_unique<LayoutWnd>(this, &treeView, nullptr, "LayoutWnd", root);
    connect(layoutWnd.get(), &LayoutWnd::ContentsChanged, owner, &WidgetLayout::Changed);
    connect(layoutWnd.get(), &LayoutWnd::Closed, owner, &WidgetLayout::LayoutWndClosed);
}

LayoutItem* LayoutHelper::NewRootItem(int type)
{
    if (layoutWnd)
        return layoutWnd->NewRootItem(type);
    delete ownRoot;
    ownRoot = CreateRootLayoutItem(type, nullptr);
    UpdateLayout();
    return ownRoot;
}

bool LayoutHelper::HasLayout() const
{
    const LayoutItem* root = GetRootItem();
    return root && root->GetType() != No_Layout;
}

void LayoutHelper::UpdateLayout()
{
    if (!dialogWidget)
        return;
    const QSize size = dialogWidget->size();
    // The generated dialog has no frame of its own: lay out on the whole surface, as it will.
    dialogWidget->setAttribute(Qt::WA_LayoutOnEntireRect);
    delete liveLayout;
    liveLayout = nullptr;
    if (LayoutItem* root = GetRootItem())
        liveLayout = root->CreateTopLayout(dialogWidget);
    if (liveLayout) {
        liveLayout->activate();
        // Layouts built on widgets would wait until the dialog is shown; the
        // generated geometry is read from them also when it never is.
        ActivateChildLayouts(GetRootItem());
    }
    QApplication::processEvents();
    dialogWidget->resize(size);
    TakeLayoutGeometry();
    owner->UpdateAllLayoutStates();
}

void LayoutHelper::LayOutOn(QWidget* surface)
{
    SetDialogWidget(surface);
    if (!standIns)
        standIns = std::make_unique<StandIns>(surface);
    // A menu bar a layout holds is made live wherever it is met first, so
    // one a layout also places never stands in for itself.
    QSet<const DlgWidget*> menus;
    CollectMenus(GetRootItem(), menus);
    MakeLiveWidgets(GetRootItem(), surface, menus);
    UpdateLayout();
}

namespace {

DlgWidget* menuOf(const LayoutItem* item)
{
    if (item->GetType() == Box_Layout)
        return static_cast<const BoxLayoutItem*>(item)->GetMenu();
    if (item->GetType() == Grid_Layout)
        return static_cast<const GridLayoutItem*>(item)->GetMenu();
    return nullptr;
}

} // namespace

void LayoutHelper::CollectMenus(const LayoutItem* item, QSet<const DlgWidget*>& menus)
{
    if (!item)
        return;
    if (const DlgWidget* menu = menuOf(item))
        menus.insert(menu);
    for (int i = 0; i < item->childCount(); ++i)
        CollectMenus(item->ChildItem(i), menus);
}

void LayoutHelper::MakeLiveWidgets(LayoutItem* item, QWidget* surface, const QSet<const DlgWidget*>& menus)
{
    if (!item)
        return;
    DlgWidget* widget = nullptr;
    if (item->GetType() == Layout_Widget) {
        auto* placing = static_cast<LayoutWidgetItem*>(item);
        widget = placing->GetWidget();
        // A widget holding no layout measures as any widget like it.
        if (widget && !widget->GetWidget() && item->childCount() == 0 && !menus.contains(widget)) {
            if (auto place = standIns->PlaceFor(widget, item->GetParentWidget(true))) {
                placing->SetStandIn(std::move(place));
                return;
            }
        }
    } else {
        widget = menuOf(item);
    }
    if (widget) {
        widget->CreateLiveView(surface);
        if (QWidget* live = widget->GetWidget()) {
            // As a widget read onto the editor's frame: its size kept, shown.
            if (!live->testAttribute(Qt::WA_Resized))
                live->resize(live->size());
            live->show();
            if (item->GetType() == Layout_Widget)
                widget->EnterLayout(item->GetParentWidget(true));
        }
    }
    for (int i = 0; i < item->childCount(); ++i)
        MakeLiveWidgets(item->ChildItem(i), surface, menus);
}

void LayoutHelper::TakeLayoutGeometry()
{
    if (liveLayout) {
        Activate(liveLayout);
        ActivateChildLayouts(GetRootItem());
    }
    TakePlacedGeometry(GetRootItem());
}

void LayoutHelper::TakePlacedGeometry(LayoutItem* item) const
{
    if (!item)
        return;
    if (item->GetType() == Layout_Widget) {
        auto* placing = static_cast<LayoutWidgetItem*>(item);
        if (DlgWidget* widget = placing->GetWidget()) {
            const StandInPlace* place = placing->GetStandIn();
            if (place && !widget->GetWidget()) {
                if (const QWidget* live = place->model->Live())
                    widget->TakeStandInPlace(dialogWidget, place->parent, place->rect, live->minimumSize(),
                                             live->maximumSize());
            } else {
                widget->TakeLiveGeometry();
            }
        }
    }
    for (int i = 0; i < item->childCount(); ++i)
        TakePlacedGeometry(item->ChildItem(i));
}

void LayoutHelper::TakeLayoutGeometry(DlgWidget* widget)
{
    if (!widget || !widget->IsInLayout())
        return;
    widget->TakeLiveGeometry();
    // The widgets laid out on it are its live children; their dialog
    // coordinates moved with it.
    if (QWidget* live = widget->GetWidget())
        for (QObject* child : live->children())
            if (child->isWidgetType())
                TakeLayoutGeometry(owner->FindDlgWidget(static_cast<QWidget*>(child)));
}

void LayoutHelper::ActivateChildLayouts(LayoutItem* item)
{
    if (!item)
        return;
    if (item->GetType() == Layout_Widget)
        if (QLayout* child = static_cast<LayoutWidgetItem*>(item)->GetChildLayout())
            Activate(child);
    for (int i = 0; i < item->childCount(); ++i)
        ActivateChildLayouts(item->ChildItem(i));
}

void LayoutHelper::Activate(QLayout* layout)
{
    // Qt lays out a widget that is not shown only when asked, and does not
    // notice that it changed size: its layout is laid out anew.
    if (QWidget* widget = layout->parentWidget(); widget && !widget->isVisible())
        layout->invalidate();
    layout->activate();
}

void LayoutHelper::WidgetDeleted(DlgWidget* widget)
{
    if (!widget)
        return;
    // A page shown for an item the deletion takes away is dropped unapplied.
    for (LayoutItem* item = layoutWnd ? layoutWnd->GetShownItem() : nullptr; item;
         item = item->ParentItem()) {
        LayoutItem* above = item->ParentItem();
        if (above && above->GetType() == Layout_Widget &&
            static_cast<LayoutWidgetItem*>(above)->GetWidget() == widget) {
            layoutWnd->DiscardPage();
            break;
        }
    }
    if (LayoutItem* root = GetRootItem())
        root->WidgetDeleted(widget);
    UpdateLayout();
}

void LayoutHelper::ReleaseWidgets()
{
    restoreItem = nullptr;
    if (layoutWnd)
        layoutWnd->DiscardPage();
    delete liveLayout;
    liveLayout = nullptr;
    if (layoutWnd) {
        layoutWnd->ClearTree();
    } else {
        delete ownRoot;
        ownRoot = CreateRootLayoutItem(No_Layout, nullptr);
    }
}

void LayoutHelper::SaveLayout(QTextStream& stream)
{
    if (LayoutItem* root = GetRootItem())
        root->Save(stream, QStringLiteral("1"));
}

void LayoutHelper::GenerateLayout(QTextStream& stream)
{
    if (LayoutItem* root = GetRootItem())
        root->GenerateTopLayout(stream, QStringLiteral("1"), QString());
}

void LayoutHelper::RestoreNewLayoutItem(QString& header)
{
    // A deeper tree would overflow the stack of the code that walks it (the
    // points of the path, the only ones in a header, count its levels).
    if (header.count(QLatin1Char('.')) >= MaxLayoutDepth) {
        restoreItem = nullptr;
        const QString depth = QString::number(MaxLayoutDepth);
        owner->StopReading(QStringLiteral("the layout items from the one nested more than ") + depth +
                               QStringLiteral(" levels deep on"),
                           QStringLiteral("A layout item is nested more than ") + depth +
                               QStringLiteral(" levels deep: the layout items from there on were not read."));
        return;
    }
    restoring = true;
    const int dash = header.indexOf(QLatin1Char('-'));
    const QString name = dash < 0 ? header : header.left(dash);
    const QString path = dash < 0 ? QString() : header.mid(dash + 1);
    const int type = LayoutItemTypeFromName(name);
    // Its pairs are ignored: they belong to no item.
    restoreItem = nullptr;
    if (type < 0)
        std::fprintf(stderr, "%sUnknown layout item type: %s", DlgParser::MessagePrefix().constData(),
                     name.toLocal8Bit().constData());
    if (type < 0 || IsBelowSkipped(path)) {
        skippedPaths.append(path);
        return;
    }
    if (path == QLatin1String("1")) {
        skippedPaths.clear();
        restoreItem = NewRootItem(type);
        return;
    }
    LayoutItem* root = GetRootItem();
    restoreItem = root ? root->RestoreChild(type, TreePath(path).mid(2)) : nullptr;
    if (!restoreItem) {
        skippedPaths.append(path);
        return;
    }
    // A path given again names the new item, also for the blocks below it.
    skippedPaths.removeIf([&path](const QString& skipped) {
        return skipped == path || skipped.startsWith(path + QLatin1Char('.'));
    });
}

bool LayoutHelper::IsBelowSkipped(const QString& path) const
{
    for (const QString& skipped : skippedPaths)
        if (path.startsWith(skipped + QLatin1Char('.')))
            return true;
    return false;
}

QString LayoutHelper::TreePath(const QString& path) const
{
    if (skippedPaths.isEmpty())
        return path;
    // Each inner number counts the siblings read before it, skipped ones
    // too; the tree holds only those that became items.
    const QStringList numbers = path.split(QLatin1Char('.'));
    QStringList tree = numbers;
    QString parent = numbers.first();
    for (int i = 1; i + 1 < numbers.size(); ++i) {
        bool ok = false;
        const int number = numbers[i].toInt(&ok);
        if (ok) {
            int before = 0;
            for (const QString& skipped : skippedPaths) {
                if (!skipped.startsWith(parent + QLatin1Char('.')))
                    continue;
                bool isNumber = false;
                const int sibling = skipped.mid(parent.size() + 1).toInt(&isNumber);
                if (isNumber && sibling < number)
                    ++before;
            }
            tree[i] = QString::number(number - before);
        }
        parent += QLatin1Char('.') + numbers[i];
    }
    return tree.join(QLatin1Char('.'));
}

void LayoutHelper::RestoreLayoutItemKeyValue(QString& key, QString& value)
{
    DlgWidget* widget = owner->FindWidget(value);
    if (!restoreItem)
        return;
    if (!restoreItem->RestoreKeyValue(key, value, widget))
        std::fprintf(stderr, "%sUnknown key value Pair: < %s : %s >\n",
                     DlgParser::MessagePrefix().constData(), key.toLocal8Bit().constData(),
                     value.toLocal8Bit().constData());
}

void LayoutHelper::RestoreEndLayoutItem()
{
    restoreItem = nullptr;
}

void LayoutHelper::ContentsRestored()
{
    if (restoring && layoutWnd) {
        layoutWnd->DiscardPage();
        layoutWnd->UpdateScreen(false);
    }
    restoring = false;
    restoreItem = nullptr;
    skippedPaths.clear();
    if (layoutWnd)
        treeView->viewport()->update();
    // Without a window the widgets the tree places are made (or stand in)
    // here, at the end of each block, as the editor lays them out there.
    if (!owner->GetFrame() && HasLayout())
        owner->LayOutWithoutWindow();
    else
        UpdateLayout();
}
