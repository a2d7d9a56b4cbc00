#pragma once

#include "layout/layoutitem.h"
#include "widgets/dlgwidget.h"

#include <QPointer>

#include <QLayout>

#include <memory>

struct StandInPlace;

// Puts one dialog widget into the layout of its parent item; its only
// child, a box or grid layout, is built on the widget itself.
class LayoutWidgetItem : public LayoutItem
{
public:
    explicit LayoutWidgetItem(LayoutItem* parent);
    explicit LayoutWidgetItem(QTreeWidget* view);
    ~LayoutWidgetItem() override;

    DlgWidget* GetWidget() const { return widget; }
    // The widget held so far leaves the layout and the new one, unless
    // quiet, enters it and is shown in the tree.
    void SetWidget(DlgWidget* newWidget, bool quiet);
    int GetBoxStretch() const { return boxStretch; }
    void SetBoxStretch(int value) { boxStretch = value; }
    int GetAlignment() const { return alignment; }
    void SetAlignment(int value) { alignment = value; }

    LayoutItemPropPage* CreatePropertyPage(QWidget* parent, bool isTop, WidgetLayout* layout) override;
    QWidget* GetParentWidget(bool skipSelf) override;
    void AddToBoxLayout(QBoxLayout* box) override;
    void AddToGridLayout(QGridLayout* grid, int row, int col) override;
    void Save(QTextStream& stream, const QString& path) override;
    bool RestoreKeyValue(const QString& key, const QString& value, DlgWidget* widget) override;
    void GenerateInBox(QTextStream& stream, const QString& boxVar, const QString& path,
                       const QString& parentVar) override;
    void GenerateInGrid(QTextStream& stream, const QString& gridVar, const QString& path, int row, int col,
                        const QString& parentVar) override;
    void WidgetDeleted(DlgWidget* deleted) override;

    void GenerateChildLayout(QTextStream& stream, const QString& boxOrGridVar, const QString& path,
                             const QString& parentVar);
    // The live layout the child item last built on the widget, if any.
    QLayout* GetChildLayout() const { return childLayout; }
    // Without a live widget the layouts hold a stand-in for the widget,
    // placed here (see StandIns).
    void SetStandIn(std::shared_ptr<StandInPlace> place) { standIn = std::move(place); }
    const StandInPlace* GetStandIn() const { return standIn.get(); }

private:
    void BuildChildLayout();

    QPointer<DlgWidget> widget;
    int boxStretch = 1;
    int alignment = 36;
    QPointer<QLayout> childLayout;
    std::shared_ptr<StandInPlace> standIn;
};
