#pragma once

#include "layout/layoutwnd.h"

#include <QLayout>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class DlgWidget;
class LayoutItem;
class QTextStream;
class StandIns;
class QTreeWidget;
class WidgetLayout;

// The layout manager of one dialog, held by its widget set: it owns the
// item tree and, once one is shown or asked for, the layout window showing
// it; it installs the live layout built from the tree on the dialog's
// surface, and reads, writes and generates the layout item blocks.
class LayoutHelper : public QObject
{
    Q_OBJECT

public:
    explicit LayoutHelper(WidgetLayout* owner);
    ~LayoutHelper() override;

    void SetDialogWidget(QWidget* widget) { dialogWidget = widget; }
    // The layout window, made on the first call: a widget set without an
    // editing window keeps its tree without one.
    LayoutWnd& GetLayoutWnd();
    bool HasLayoutWnd() const { return layoutWnd != nullptr; }
    WidgetLayout* GetWidgetLayout() const { return owner; }
    LayoutItem* GetRootItem() const { return layoutWnd ? layoutWnd->GetRootItem() : ownRoot; }
    // The top layout installed on the dialog; none while the tree holds no layout.
    QLayout* GetLiveLayout() const { return liveLayout; }
    // Whether the tree holds a layout (its root is no No_Layout item).
    bool HasLayout() const;

    // Rebuilds the live layout from the tree.
    void UpdateLayout();
    // For a widget set without a window: the widgets the tree places that
    // hold a layout of their own, and the menu bars its layouts hold, get
    // live widgets on surface, a container before what it holds, as the
    // editor has them; the other widgets it places stand in for themselves
    // (see StandIns). The live layout is then built on surface and the
    // model takes its geometry.
    void LayOutOn(QWidget* surface);
    // The one way from the live layouts into the model: every widget a layout
    // item places takes the geometry (in dialog coordinates) and size limits
    // of its live widget. Layouts waiting to be laid out again (a widget's
    // limits changed, a widget not shown changed size) are laid out first.
    // Saving, generating and every rebuild go through it, so that the model
    // holds what the preview shows.
    void TakeLayoutGeometry();
    // A layout moved or resized the live widget of `widget` by itself (the
    // surface changed size, Qt laid a layout out again): it and the widgets
    // laid out inside it take their new places.
    void TakeLayoutGeometry(DlgWidget* widget);
    // The widget is about to be deleted: the tree and the preview let it go.
    void WidgetDeleted(DlgWidget* widget);
    // Empties the tree, so that no item refers to a widget any more.
    void ReleaseWidgets();

    void SaveLayout(QTextStream& stream);
    void GenerateLayout(QTextStream& stream);

public slots:
    void RestoreNewLayoutItem(QString& header);
    void RestoreLayoutItemKeyValue(QString& key, QString& value);
    void RestoreEndLayoutItem();
    void ContentsRestored();

private:
    void CreateLayoutWnd();
    // Replaces the whole tree by a new top item of type and returns it.
    LayoutItem* NewRootItem(int type);
    static void CollectMenus(const LayoutItem* item, QSet<const DlgWidget*>& menus);
    void MakeLiveWidgets(LayoutItem* item, QWidget* surface, const QSet<const DlgWidget*>& menus);
    static void Activate(QLayout* layout);
    void TakePlacedGeometry(LayoutItem* item) const;
    void ActivateChildLayouts(LayoutItem* item);
    // Whether the block of this path lies below one read without an item.
    bool IsBelowSkipped(const QString& path) const;
    // The path in the tree of a block whose path the file gives.
    QString TreePath(const QString& path) const;

    WidgetLayout* owner;
    QPointer<QWidget> dialogWidget;
    QPointer<QLayout> liveLayout;
    QTreeWidget* treeView = nullptr;
    std::unique_ptr<LayoutWnd> layoutWnd;
    // The tree while there is no layout window, which owns it otherwise.
    LayoutItem* ownRoot = nullptr;
    LayoutItem* restoreItem = nullptr;
    // The live widgets that answer the layouts for the widgets laid out
    // without a window.
    std::unique_ptr<StandIns> standIns;
    bool restoring = false;
    // The paths of the blocks of this widget-set block that became no item
    // (of an unknown type, or with no place in the tree), with their children.
    QStringList skippedPaths;
};
