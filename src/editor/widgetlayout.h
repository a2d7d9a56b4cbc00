#pragma once

#include "editor/selectionrecord.h"
#include "editor/widgetindex.h"
#include "editor/widgetrestorer.h"
#include "layout/layouthelper.h"
#include "widgets/dlgwidget.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

class DialogWnd;
class DlgParser;
class DlgWidget;
class QMenu;
class QMouseEvent;
class SelectedWidgetBorder;
class QTextStream;
class WidgetFrame;

// The widgets placed on one dialog: it owns them, keeps their z-order (also
// the order of the file block and of generated code), the selection and the
// editing commands, and reads and writes the "WidgetLayout" block.
class WidgetLayout : public QObject
{
    Q_OBJECT

public:
    WidgetLayout(DialogWnd* parent, const char* name);
    ~WidgetLayout() override;

    void SetFrame(WidgetFrame* newFrame);
    WidgetFrame* GetFrame() const { return frame; }
    // Filters the events of the surface itself.
    void WatchFrame();

    // Insertion.
    void AddWidget(int type);
    void AddModuleWidget(int module, int widget);
    void AddModuleWidget(const QString& module, const QString& widget);
    void InsertWidget(DlgWidget* widget, bool onTop);

    // Queries.
    DlgWidget* FindDlgWidget(QWidget* widget) const { return index.FindDlgWidget(widget); }
    DlgWidget* FindWidget(const QString& name) const { return index.FindWidget(name); }
    const QList<DlgWidget*>& GetZOrder() const { return zOrder; }
    int WidgetCount() const { return int(zOrder.size()); }
    const SelectionList& GetSelection() const { return selection; }
    int GetScreenFlags() const { return screenFlags; }
    LayoutHelper& GetLayoutHelper() { return layout; }
    DialogWnd* GetOwnerWindow() const { return ownerWindow; }
    void GetAllWidgets(QStringList& list) const { index.GetAllWidgets(list); }
    void GetWidgetsOfType(int type, QStringList& list) const { index.GetWidgetsOfType(type, list); }
    void GetWidgetsByLayoutState(QStringList& list, bool inLayout) const
    {
        index.GetWidgetsByLayoutState(list, inLayout);
    }

    // The generated dialog's placement and limits; its size is the frame's.
    QPoint GetInitialPos() const { return InitialPos; }
    void SetInitialPos(const QPoint& pos) { InitialPos = pos; }
    QSize GetMinSize() const { return MinSize; }
    void SetMinSize(const QSize& size) { MinSize = size; }
    QSize GetMaxSize() const { return MaxSize; }
    void SetMaxSize(const QSize& size) { MaxSize = size; }
    // The surface's size when a window shows the dialog, else the model's.
    QSize GetSize() const;
    void SetSize(const QSize& size);
    int GetGrid() const;
    void ApplyRestoredSize();
    // Without a window: the widgets the layouts place take their geometry
    // from the live layout the editor would build, on a surface never shown.
    void LayOutWithoutWindow();

    // Objects a layout controls (and the surface) are sized only by fixing their limits.
    void AddLayoutManagedWidget(QWidget* widget);
    bool IsLayoutManaged(QWidget* widget) const { return layoutManaged.contains(widget); }
    void SetSelectRestored(bool on) { selectRestored = on; }
    void ShowLayoutWindow(bool show);
    void SetLayoutCaption(const QString& name);

    // The file block.
    void SaveContents(QTextStream& stream);
    void RestoreContents(DlgParser* newParser);
    // After a parse: a widget block cut off by the end of the input still
    // joins the set, and the parser is forgotten even when the block never ended.
    void EndRestore();
    // False when the last restore stopped at a widget that could not be made.
    bool RestoredCompletely() const { return restorer.RestoredCompletely(); }
    // What the last restore did not read; empty when it read everything.
    const QString& UnreadPart() const { return restorer.UnreadPart(); }
    // Reading the file stops at the current block (see WidgetRestorer::StopReading).
    void StopReading(const QString& unread, const QString& message) { restorer.StopReading(unread, message); }

    // The selection.
    void SelectNewWidget(QWidget* widget);
    void ClearSelection();
    void AddToSelection(QWidget* widget);
    void RemoveFromSelection(QWidget* widget);
    bool IsSelected(QWidget* widget) const { return selection.contains(widget); }
    void MarkSelected(QWidget* widget, bool on);
    void SetWidgetCursor(QWidget* widget);
    void EmitGeometry(QWidget* widget);
    QRect SnapPosition(QWidget* widget, const QPoint& point) const;
    void MoveSelected(const QPoint& offset);
    void ResizeWidget(QWidget* widget, const QRect& rect);
    void UpdateAllLayoutStates();
    bool SaveSelection(QTextStream& stream);
    bool CutSelection(QTextStream& stream);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void Changed();
    void LayoutWndClosed();
    void WidgetGeometryChanged(int x, int y, int width, int height);
    void WidgetSelected(const QString& name, const QString& variable);
    void WidgetDeselected();
    void UpdateScreen(int flags);

public slots:
    void UpdateWidgetLayoutState(const DlgWidget* widget);
    void RaiseSelectedWidget();
    void LowerSelectedWidget();
    void DeleteSelectedWidget();
    void SelectedWidgetProperties();
    void OptionsGrid();
    void ContentsRestored();
    void AlignTop();
    void AlignBottom();
    void AlignLeft();
    void AlignRight();
    void SizeHorizontal();
    void SizeVertical();
    void SizeBothHV();
    void SizeToFit();
    void MoveUp();
    void MoveDown();
    void MoveLeft();
    void MoveRight();
    void ResizeShorter();
    void ResizeWider();
    void ResizeNarrower();
    void ResizeTaller();
    void RestoreLayoutKeyValue(QString& key, QString& value);
    void RestoreNewWidget(QString& type);
    void RestoreWidgetKeyValue(QString& key, QString& value);
    void RestoreEndWidget();

private:
    // Reading the file block builds the set's own state.
    friend class WidgetRestorer;

    enum Align { Top, Bottom, Left, Right, Width, Height };

    void Watch(QWidget* widget);
    // Geometry changes of a placed widget go through its model; the surface changes itself.
    void MoveWidget(QWidget* widget, const QPoint& position);
    void SetWidgetSize(QWidget* widget, const QSize& size);
    // Where live widgets stand: the frame, or without one a hidden surface
    // made like it for the widgets that cannot be without a live widget
    // (modules') and for those a layout places.
    QWidget* LiveSurface();
    static void KeepSize(QWidget* widget);
    void WatchTree(QWidget* widget);
    QWidget* Target(QObject* watched) const;
    void MousePress(QWidget* target, QWidget* watched, QMouseEvent* event);
    bool HandleMouse(QObject* watched, QEvent* event);
    void MouseMove(QWidget* target, const QPoint& position);
    void SetFlagsFromCount();
    void AlignSelection(Align how);
    void ResizeSelection(int dx, int dy);
    SelectionRecord* NewRecord(QWidget* widget);

    DialogWnd* ownerWindow;
    WidgetFrame* frame = nullptr;
    LayoutHelper layout;
    QMenu* widgetMenu = nullptr;
    QMenu* frameMenu = nullptr;
    SelectionList selection;
    QPoint pressPoint;
    bool dragging = false;
    WidgetIndex index;            // owns the widgets
    QSet<QWidget*> layoutManaged; // keyed by widget, so that a rename keeps the entry
    QList<DlgWidget*> zOrder;     // bottom first
    WidgetRestorer restorer;
    bool selectRestored = false;
    int screenFlags = 0;
    QPoint InitialPos = QPoint(-1, -1);
    QSize MinSize = QSize(0, 0);
    QSize MaxSize = QSize(32767, 32767);
    QSize dialogSize = QSize(400, 300); // without a frame
    int grid = 1;                       // without a frame
    QWidget* hiddenWindow = nullptr;    // owned, holds the surface below
    QWidget* hiddenSurface = nullptr;
    QPointer<SelectedWidgetBorder> activeBorder; // whose handle is being dragged
    int activeHandle = -1;
    bool movingGroup = false; // a group move reports one geometry, not one per widget
};
