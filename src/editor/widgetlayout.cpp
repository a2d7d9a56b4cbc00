/*
 * Edits the widgets of one dialog on its design surface: inserting, selecting, moving, resizing,
 * restacking, deleting, saving and restoring. An event filter on the frame, the area around it and
 * the live widgets turns mouse input into selection changes and drags before the widgets see it.
 * Mouse, key and alignment commands end in MoveWidget and the sizing helpers, which change the
 * DlgWidget model where there is one. The selection, the z-order, the index and the set of
 * layout-managed widgets are shared by nearly all of this and must stay in step. SetFrame has to
 * come before WatchFrame and before adding widgets, which do nothing without a frame.
 */
#include "editor/widgetlayout.h"

#include "codegen/dialoggenerator.h"
#include "documents/propertyforms.h"
#include "editor/dialogwnd.h"
#include "editor/griddialog.h"
#include "editor/handlelayer.h"
#include "editor/selectedwidgetborder.h"
#include "editor/widgetframe.h"
#include "properties/propertypages.h"
#include "properties/widgetpropdialog.h"
#include "shell/modulemanager.h"
#include "shell/prompt.h"
#include "shell/showinfront.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QChildEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextStream>
#include <QTimer>

WidgetLayout::WidgetLayout(DialogWnd* parent, const char* name)
    : QObject(parent), ownerWindow(parent), layout(this), restorer(*this)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    // Without a window nothing is shown, so there is nothing to pop up.
    if (!parent)
        return;
    // The menus get no parent widget, so the destructor has to delete them.
    widgetMenu = new QMenu;
    frameMenu = new QMenu;
    widgetMenu->addAction(QStringLiteral("Raise"), this, &WidgetLayout::RaiseSelectedWidget);
    widgetMenu->addAction(QStringLiteral("Lower"), this, &WidgetLayout::LowerSelectedWidget);
    widgetMenu->addSeparator();
    widgetMenu->addAction(QStringLiteral("Delete"), this, &WidgetLayout::DeleteSelectedWidget);
    widgetMenu->addSeparator();
    widgetMenu->addAction(QStringLiteral("Properties"), this, &WidgetLayout::SelectedWidgetProperties);
    frameMenu->addAction(QStringLiteral("Properties"), this, &WidgetLayout::SelectedWidgetProperties);
}

WidgetLayout::~WidgetLayout()
{
    // The layout items refer to the widgets; they go first.
    layout.ReleaseWidgets();
    // These hold pointers to models and live widgets, so they are emptied before DestroyAll takes
    // the objects away.
    selection.clear();
    zOrder.clear();
    layoutManaged.clear();
    index.DestroyAll();
    // Takes hiddenSurface with it, which was created as its child.
    delete hiddenWindow;
    delete widgetMenu;
    delete frameMenu;
}

void WidgetLayout::SetFrame(WidgetFrame* newFrame)
{
    frame = newFrame;
    layout.SetDialogWidget(newFrame);
}

void WidgetLayout::WatchFrame()
{
    if (!frame)
        return;
    // Calling this again does not double the events: Qt drops an earlier installation of the same
    // filter on the same object.
    frame->installEventFilter(this);
    // Handles stand out of the surface into the area around it, so its mouse events count too.
    if (QWidget* area = frame->parentWidget()) {
        area->installEventFilter(this);
        // Without tracking, moves arrive only while a button is down, and HandleMouse could not
        // show the cursor of a handle the pointer merely passes over.
        area->setMouseTracking(true);
    }
    frame->setMouseTracking(true);
}

QSize WidgetLayout::GetSize() const
{
    // The live size wins, since a frame can be resized without SetSize; dialogSize answers only
    // while there is no frame.
    return frame ? frame->size() : dialogSize;
}

void WidgetLayout::SetSize(const QSize& size)
{
    // As a fixed size on the surface: negative extents become 0.
    dialogSize = size.expandedTo(QSize(0, 0));
    if (frame)
        frame->setFixedSize(size);
}

int WidgetLayout::GetGrid() const
{
    return frame ? frame->Grid() : grid;
}

void WidgetLayout::ApplyRestoredSize()
{
    const QSize restoredSize = restorer.RestoredSize();
    // A negative extent counts as no size at all, and the dialog keeps the one it has.
    if (restoredSize.width() < 0 || restoredSize.height() < 0)
        return;
    // Both sides of the later comparison come from GetSize, so it sees the size really in force,
    // after any clamping, and not the one asked for.
    const QSize before = GetSize();
    SetSize(restoredSize);
    // Keys read after "Size" (an old "Rect") may have laid the widgets out at
    // another size; a window never shown would not lay them out again.
    if (GetSize() == before || !layout.HasLayout())
        return;
    if (frame)
        layout.UpdateLayout();
    else
        LayOutWithoutWindow();
}

// Returns the frame or, without one, a surface made on first use and kept until the destructor.
// SetSize does not touch that surface, so whoever lays out on it must give it the current size
// first, as LayOutWithoutWindow does.
QWidget* WidgetLayout::LiveSurface()
{
    if (frame)
        return frame;
    if (!hiddenSurface) {
        // Inside a window of its own, as the editor's frame is: a window is
        // never less than a pixel wide or high, the frame may be.
        hiddenWindow = new QWidget;
        auto* surface = new WidgetFrame(hiddenWindow, "WidgetFrame");
        surface->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
        surface->setFixedSize(dialogSize);
        hiddenSurface = surface;
    }
    return hiddenSurface;
}

void WidgetLayout::LayOutWithoutWindow()
{
    if (frame || !layout.HasLayout())
        return;
    QWidget* surface = LiveSurface();
    surface->setFixedSize(dialogSize);
    layout.LayOutOn(surface);
}

void WidgetLayout::AddLayoutManagedWidget(QWidget* widget)
{
    if (widget)
        layoutManaged.insert(widget);
}

void WidgetLayout::ShowLayoutWindow(bool show)
{
    LayoutWnd& window = layout.GetLayoutWnd();
    if (show)
        ShowInFront(&window);
    else
        window.hide();
}

void WidgetLayout::SetLayoutCaption(const QString& name)
{
    LayoutWnd& window = layout.GetLayoutWnd();
    window.setWindowTitle(QStringLiteral("Paneforge Layout: ") + name);
    if (frame)
        window.setWindowIconText(frame->windowTitle());
}

// ---------------------------------------------------------------- insertion

void WidgetLayout::AddWidget(int type)
{
    if (!frame)
        return;
    DlgWidget* widget = CreateDlgWidget(frame, type, nullptr);
    // Button groups and group boxes start at the bottom of the stack, because they enclose other
    // widgets and would cover them; other types start on top.
    if (widget)
        InsertWidget(widget, type != ButtonGroup && type != GroupBox);
}

void WidgetLayout::AddModuleWidget(int module, int widget)
{
    if (!frame)
        return;
    if (DlgWidget* created = moduleManager.NewWidget(module, widget, frame))
        InsertWidget(created, true);
}

void WidgetLayout::AddModuleWidget(const QString& module, const QString& widget)
{
    if (!frame)
        return;
    if (DlgWidget* created = moduleManager.NewWidget(module, widget, frame))
        InsertWidget(created, true);
}

void WidgetLayout::InsertWidget(DlgWidget* widget, bool onTop)
{
    if (!widget || !widget->GetWidget())
        return;
    QWidget* live = widget->GetWidget();
    // The end of zOrder is the top of the stack and its front the bottom. Raising, lowering and
    // saving rely on the same direction.
    if (onTop)
        zOrder.append(widget);
    else
        zOrder.prepend(widget);
    // Filed before the widget is selected below, so that the lookups from live widget to model
    // made during selection and moving can find it.
    index.Insert(widget);
    Watch(live);
    // A unique connection keeps the slot from running twice per signal if the same widget is
    // inserted again.
    connect(widget, &DlgWidget::LayoutStatusChanged, this, &WidgetLayout::UpdateWidgetLayoutState,
            Qt::UniqueConnection);
    // The screen stacking follows the z-order, so that widgets above a group box stay clickable.
    if (onTop)
        live->raise();
    else
        live->lower();
    KeepSize(live);
    live->show();
    SelectNewWidget(live);
    if (selectRestored)
        AddToSelection(live);
    emit Changed();
}

// Qt would give a widget shown on a surface without a layout its size hint;
// a new widget keeps the size it was created with, as in the old toolkit.
void WidgetLayout::KeepSize(QWidget* widget)
{
    // Resizing to the current size changes no pixel, but it sets WA_Resized, and that attribute
    // stops show() from adjusting the size to the hint.
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->resize(widget->size());
}

void WidgetLayout::Watch(QWidget* widget)
{
    WatchTree(widget);
}

// Makes a whole widget tree passive: its events pass through eventFilter first, it takes no focus,
// so keys stay with the editor, and it accepts no drops. Children that appear later get here
// through the child events in eventFilter.
void WidgetLayout::WatchTree(QWidget* widget)
{
    // Every descendant first, then the widget itself.
    const QList<QWidget*> descendants = widget->findChildren<QWidget*>();
    for (QWidget* child : descendants) {
        // A child may come here more than once, for ChildAdded and again for ChildPolished;
        // installing the same filter again does not deliver events twice.
        child->installEventFilter(this);
        child->setFocusPolicy(Qt::NoFocus);
        child->setAcceptDrops(false);
    }
    widget->installEventFilter(this);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAcceptDrops(false);
}

// ---------------------------------------------------------------- z-order and deletion

void WidgetLayout::RaiseSelectedWidget()
{
    // Works on a copy of the record list, in the order of selection, so the widget selected last
    // ends on top. With A, B, C from bottom to top and C selected before A, raising gives B, C, A.
    const QList<SelectionRecord*> records(selection.begin(), selection.end());
    for (SelectionRecord* record : records) {
        if (DlgWidget* widget = FindDlgWidget(record->widget)) {
            zOrder.removeOne(widget);
            zOrder.append(widget);
            record->widget->raise();
        }
        emit Changed();
    }
}

void WidgetLayout::LowerSelectedWidget()
{
    // The mirror image of raising: each widget goes below the ones before it, so the one selected
    // last ends at the very bottom.
    const QList<SelectionRecord*> records(selection.begin(), selection.end());
    for (SelectionRecord* record : records) {
        record->widget->lower();
        if (DlgWidget* widget = FindDlgWidget(record->widget)) {
            zOrder.removeOne(widget);
            zOrder.prepend(widget);
        }
        emit Changed();
    }
}

void WidgetLayout::DeleteSelectedWidget()
{
    if (!selection.isEmpty()) {
        const QList<SelectionRecord*> records(selection.begin(), selection.end());
        QList<QWidget*> doomed;
        for (SelectionRecord* record : records) {
            DlgWidget* widget = FindDlgWidget(record->widget);
            // The frame can be selected too, but it has no DlgWidget, so it is passed over and
            // stays.
            if (!widget)
                continue;
            // The z-order, the layout and the restorer let go of the model before index.Destroy,
            // since they would otherwise keep a pointer to a destroyed object.
            zOrder.removeOne(widget);
            // A layout item may name a menu bar that is itself in no layout.
            if (widget->IsInLayout() || widget->GetType() == MenuBar)
                layout.WidgetDeleted(widget);
            // Fetched while the model still exists; after index.Destroy it can no longer be asked
            // for its live widget.
            QWidget* live = widget->GetWidget();
            restorer.Forget(widget);
            index.Destroy(widget);
            layoutManaged.remove(live);
            doomed.append(live);
            emit Changed();
        }
        // The records point to the live widgets, so they go before those are hidden and deleted.
        selection.clear();
        // This may run from inside an event of the widget itself (its pop-up menu).
        for (QWidget* live : doomed) {
            if (!live)
                continue;
            live->hide();
            live->deleteLater();
        }
    }
    screenFlags &= ~3;
    emit UpdateScreen(screenFlags);
    emit WidgetDeselected();
}

// ---------------------------------------------------------------- file block

void WidgetLayout::SaveContents(QTextStream& stream)
{
    // Widgets save what their models hold, so the positions and sizes a layout gave them are taken
    // over first.
    layout.TakeLayoutGeometry();
    stream << "WidgetLayout {\n";
    stream << "InitialPos {" << InitialPos << "}\n";
    stream << "Size {" << GetSize() << "}\n";
    stream << "MinSize {" << MinSize << "}\n";
    stream << "MaxSize {" << MaxSize << "}\n";
    stream << "Grid {" << GetGrid() << "}\n";
    stream << "\n";
    // Written from the bottom of the stack to the top, so the file keeps the z-order as the order
    // of its widget blocks.
    for (DlgWidget* widget : std::as_const(zOrder))
        widget->SaveProperties(stream, true);
    stream << "\n";
    layout.SaveLayout(stream);
    stream << "}\n";
}

// This and the other restore methods keep no reading state here; restorer holds it, and
// ApplyRestoredSize later asks it for the size that was read.
void WidgetLayout::RestoreContents(DlgParser* newParser)
{
    restorer.Begin(newParser);
}

void WidgetLayout::EndRestore()
{
    restorer.EndOfInput();
}

void WidgetLayout::ContentsRestored()
{
    restorer.EndLayout();
}

void WidgetLayout::RestoreLayoutKeyValue(QString& key, QString& value)
{
    restorer.LayoutKeyValue(key, value);
}

void WidgetLayout::RestoreNewWidget(QString& type)
{
    restorer.NewWidget(type);
}

void WidgetLayout::RestoreWidgetKeyValue(QString& key, QString& value)
{
    restorer.WidgetKeyValue(key, value);
}

void WidgetLayout::RestoreEndWidget()
{
    restorer.EndWidget();
}

// ---------------------------------------------------------------- event routing

QWidget* WidgetLayout::Target(QObject* watched) const
{
    // Finds the edited widget an event belongs to: the frame, a direct child of the frame, or the
    // nearest named ancestor filed in the index. A press in the line edit inside a spin box thus
    // counts for the spin box. Objects outside the frame, such as the area around it, give null,
    // and eventFilter lets their events pass.
    if (!frame || !watched->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget == frame || widget->parentWidget() == frame)
        return widget;
    for (QObject* object = watched; object && object != frame; object = object->parent()) {
        if (!object->isWidgetType() || object->objectName().isEmpty())
            continue;
        if (index.FindDlgWidget(static_cast<QWidget*>(object)))
            return static_cast<QWidget*>(object);
    }
    return nullptr;
}

bool WidgetLayout::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // ChildAdded can arrive while the child is still being constructed; ChildPolished comes later,
    // when it has its own children, so that the walk in WatchTree reaches those as well.
    if (type == QEvent::ChildAdded || type == QEvent::ChildPolished) {
        // Children Qt creates later (viewports, editors of spin boxes) are filtered too.
        QObject* child = static_cast<QChildEvent*>(event)->child();
        // New children of the frame itself are left to InsertWidget, and those of the surrounding
        // area, such as the handle layer, are no live widgets.
        if (frame && watched != frame && watched != frame->parentWidget() && child && child->isWidgetType())
            WatchTree(static_cast<QWidget*>(child));
        return false;
    }
    // Any release ends a drag, also one over a selection handle, which the handles take.
    if (type == QEvent::MouseButtonRelease)
        dragging = false;
    if (HandleMouse(watched, event))
        return true;
    QWidget* target = Target(watched);
    if (!target)
        return false;
    switch (type) {
    case QEvent::MouseButtonPress:
        MousePress(target, static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        dragging = false;
        return true;
    case QEvent::MouseButtonDblClick:
        // The press before the double click has already selected the widget. The dialog is opened
        // from the event loop, because a modal dialog started here would run inside the filter
        // call.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            QTimer::singleShot(0, this, &WidgetLayout::SelectedWidgetProperties);
        return true;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The event may have hit an inner child, so the point is mapped to the edited widget, the
        // coordinates pressPoint is kept in.
        const QPoint position = static_cast<QWidget*>(watched)->mapTo(target, mouse->position().toPoint());
        MouseMove(target, position);
        return true;
    }
    case QEvent::Move:
    case QEvent::Resize:
        // A child that shifts inside its widget says nothing about the geometry of the widget
        // itself.
        if (watched != target)
            return false;
        // Whatever moved a widget that a layout places, its model follows.
        if (DlgWidget* placed = FindDlgWidget(target); placed && placed->IsInLayout())
            layout.TakeLayoutGeometry(placed);
        // During a group move MouseMove reports the geometry once at the end, for the dragged
        // widget only.
        if (!movingGroup)
            EmitGeometry(target);
        return false;
    case QEvent::ShortcutOverride:
        // Never let a live widget keep a key from the window's accelerators.
        if (target != frame) {
            event->ignore();
            return true;
        }
        return false;
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        // Live widgets never react while the dialog is designed.
        return target != frame;
    // Painting, showing and the like go through, so the live widgets still draw themselves.
    default:
        return false;
    }
}

// Presses on a selection handle, and the moves and release that follow, go to
// its border, whatever widget lies below the handle.
bool WidgetLayout::HandleMouse(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    // A held handle keeps its events even when the selection has become empty in the meantime.
    if (!frame || !watched->isWidgetType() || (selection.isEmpty() && !activeBorder))
        return false;
    QWidget* area = frame->parentWidget();
    HandleLayer* layer =
        area ? area->findChild<HandleLayer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!layer)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Any watched widget may have received the event, so the point goes by way of global
    // coordinates into those of the layer.
    const QPoint point = layer->mapFromGlobal(mouse->globalPosition().toPoint());
    auto* widget = static_cast<QWidget*>(watched);
    // From press to release the border gets the moves wherever the pointer is, as a point relative
    // to the handle's current corner: with the handle at (100, 50) and the pointer at (103, 54) it
    // is passed (3, 4). The release of any button ends this.
    if (activeBorder) {
        if (type == QEvent::MouseMove)
            activeBorder->HandleMove(activeHandle, point - activeBorder->HandleRect(activeHandle).topLeft());
        else if (type == QEvent::MouseButtonRelease)
            activeBorder = nullptr;
        return true;
    }
    int handle = -1;
    SelectedWidgetBorder* border = layer->BorderAt(layer->mapTo(area, point), &handle);
    if (!border) {
        // The area may still carry a handle's cursor from the branch below. Live widgets need no
        // reset here, as MouseMove sets theirs.
        if (type == QEvent::MouseMove && widget == area && !mouse->buttons())
            area->unsetCursor();
        return false;
    }
    switch (type) {
    case QEvent::MouseButtonPress:
        // Other buttons over a handle are swallowed without effect, so no pop-up menu opens for
        // the widget underneath.
        if (mouse->button() == Qt::LeftButton) {
            activeBorder = border;
            activeHandle = handle;
            border->HandlePress(handle, point - border->HandleRect(handle).topLeft());
        }
        return true;
    case QEvent::MouseMove:
        if (!mouse->buttons() && !dragging)
            widget->setCursor(border->HandleCursor(handle));
        // While a widget is dragged the move goes on to MouseMove, so the drag does not stall over
        // a handle. Otherwise it ends here, or MouseMove would replace the handle's cursor at
        // once.
        return !dragging;
    default:
        return true;
    }
}

void WidgetLayout::MousePress(QWidget* target, QWidget* watched, QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::LeftButton:
        // Ctrl toggles a widget in the selection, but not the frame, which is then treated as on a
        // plain press. Taking a widget out returns early, so no drag starts from it.
        if ((event->modifiers() & Qt::ControlModifier) && target != frame) {
            if (IsSelected(target)) {
                RemoveFromSelection(target);
                SetWidgetCursor(target);
                return;
            }
            AddToSelection(target);
        } else if (!IsSelected(target) || selection.count() > 1) {
            ClearSelection();
            AddToSelection(target);
        }
        // Has to precede the line that sets dragging, because the cursor is left alone during a
        // drag.
        SetWidgetCursor(target);
        pressPoint = watched->mapTo(target, event->position().toPoint());
        dragging = true;
        break;
    case Qt::RightButton: {
        // The menu actions work on the selection, so it is reduced to the widget under the pointer
        // before the menu opens.
        ClearSelection();
        AddToSelection(target);
        const QPoint global = event->globalPosition().toPoint();
        if (FindDlgWidget(target) && widgetMenu)
            widgetMenu->popup(global);
        else if (target == frame && frameMenu)
            frameMenu->popup(global);
        break;
    }
    case Qt::MiddleButton:
        ClearSelection();
        // ClearSelection does not send this signal itself, as its other callers select something
        // right afterwards.
        emit WidgetDeselected();
        break;
    default:
        break;
    }
}

void WidgetLayout::MouseMove(QWidget* target, const QPoint& position)
{
    // Moves the selection in two passes: the first computes and checks each target position, the
    // second applies them. The group thus moves as a whole or not at all, and its members keep
    // their distances.
    if (dragging && !selection.isEmpty()) {
        const QPoint old = target->pos();
        const QPoint wanted = SnapPosition(target, position).topLeft();
        // Within one grid step the snapped position stays the same, and then nothing moves and no
        // change is reported.
        if (wanted != old) {
            const QPoint delta = wanted - old;
            bool cancelled = false;
            for (SelectionRecord* record : selection) {
                QWidget* widget = record->widget;
                // A layout decides where this widget sits, and one such member holds back the
                // whole group.
                if (layoutManaged.contains(widget)) {
                    cancelled = true;
                    break;
                }
                if (widget == target) {
                    // SnapPosition has already kept the dragged widget inside its parent, so only
                    // the others need the check below.
                    record->targetPosition = wanted;
                    continue;
                }
                record->targetPosition = widget->pos() + delta;
                const QRect moved(record->targetPosition, widget->size());
                // In a frame 200 wide, a widget 40 wide at x 150 with a delta of 20 would reach
                // 210, so the whole move is dropped.
                if (moved.x() < 0 || moved.y() < 0 || moved.x() + moved.width() > frame->width() ||
                    moved.y() + moved.height() > frame->height()) {
                    cancelled = true;
                    break;
                }
            }
            if (!cancelled) {
                // One repaint of the surface for the whole group rather than one per widget.
                const bool group = selection.count() > 1 && frame->updatesEnabled();
                if (group)
                    frame->setUpdatesEnabled(false);
                movingGroup = true;
                for (SelectionRecord* record : selection)
                    MoveWidget(record->widget, record->targetPosition);
                movingGroup = false;
                if (group)
                    frame->setUpdatesEnabled(true);
                EmitGeometry(target);
                emit Changed();
            }
        }
    }
    SetWidgetCursor(target);
}

QRect WidgetLayout::SnapPosition(QWidget* widget, const QPoint& point) const
{
    // The point is relative to the widget and pressPoint is where it was grabbed, so the
    // difference is the new corner. With grid 8, a widget at (40, 40) grabbed at (5, 5) and the
    // pointer at (18, 9) in it, the corner is (53, 44) and snaps to (48, 40).
    QPoint topLeft = widget->mapToParent(point) - pressPoint;
    const int grid = frame ? frame->Grid() : 1;
    if (grid > 1)
        topLeft = QPoint((topLeft.x() / grid) * grid, (topLeft.y() / grid) * grid);
    QRect rect(topLeft, widget->size());
    if (QWidget* parent = widget->parentWidget()) {
        // Clamping comes after snapping, so a widget pushed against the right or bottom edge may
        // sit off the grid: 30 wide in a parent 100 wide it stops at x 70, also with grid 8.
        if (rect.left() < 0)
            rect.moveLeft(0);
        if (rect.top() < 0)
            rect.moveTop(0);
        if (rect.right() > parent->width() - 1)
            rect.moveRight(parent->width() - 1);
        if (rect.bottom() > parent->height() - 1)
            rect.moveBottom(parent->height() - 1);
    }
    return rect;
}

// ---------------------------------------------------------------- selection

SelectionRecord* WidgetLayout::NewRecord(QWidget* widget)
{
    SelectionRecord* record = nullptr;
    if (DlgWidget* placed = FindDlgWidget(widget))
        record = new SelectionRecord(placed, frame);
    else
        record = new SelectionRecord(widget, frame, false);
    // Handle drags go to the border and not through ResizeWidget, so the border needs this
    // callback to report a change.
    if (record->border)
        record->border->SetResizeNotifier([this] { emit Changed(); });
    return record;
}

// Bit 1 means that something is selected, bit 2 that several widgets are; the other bits are kept.
// One widget sets 1, three set both, which is 3.
void WidgetLayout::SetFlagsFromCount()
{
    const int count = selection.count();
    screenFlags &= ~3;
    if (count >= 1)
        screenFlags |= 1;
    if (count > 1)
        screenFlags |= 2;
    emit UpdateScreen(screenFlags);
}

void WidgetLayout::AddToSelection(QWidget* widget)
{
    if (!widget)
        return;
    if (!IsSelected(widget)) {
        // The record is added first, since EmitGeometry stays silent for a widget that is not in
        // the selection. The order of adding matters later: the first record is the reference for
        // alignment and leads moves by key.
        selection.append(NewRecord(widget));
        MarkSelected(widget, true);
        EmitGeometry(widget);
    }
    SetFlagsFromCount();
}

void WidgetLayout::RemoveFromSelection(QWidget* widget)
{
    if (selection.remove(widget)) {
        MarkSelected(widget, false);
        EmitGeometry(widget);
    }
    SetFlagsFromCount();
    // Nothing is left to cut or copy, and the status line must not name a widget.
    if (selection.isEmpty())
        emit WidgetDeselected();
}

void WidgetLayout::ClearSelection()
{
    for (SelectionRecord* record : selection) {
        MarkSelected(record->widget, false);
        // The move cursor belongs to selected widgets only and would otherwise remain on this one.
        record->widget->setCursor(Qt::ArrowCursor);
    }
    selection.clear();
    screenFlags &= ~3;
    emit UpdateScreen(screenFlags);
}

void WidgetLayout::SelectNewWidget(QWidget* widget)
{
    ClearSelection();
    AddToSelection(widget);
    EmitGeometry(widget);
    SetWidgetCursor(widget);
    pressPoint = QPoint(widget->width() / 2, widget->height() / 2);
    // The position is in the parent's coordinates, so a new widget starts in the top left corner.
    MoveWidget(widget, QPoint(0, 0));
}

void WidgetLayout::MarkSelected(QWidget* widget, bool on)
{
    if (!widget)
        return;
    // Only a selected widget needs moves without a button down; they let MouseMove set its cursor.
    widget->setMouseTracking(on);
    widget->update();
    if (on) {
        EmitGeometry(widget);
        DlgWidget* placed = FindDlgWidget(widget);
        emit WidgetSelected(widget->objectName(), placed ? placed->GetVariable() : QString());
    }
}

void WidgetLayout::SetWidgetCursor(QWidget* widget)
{
    if (!dragging && widget)
        widget->setCursor(IsSelected(widget) ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void WidgetLayout::EmitGeometry(QWidget* widget)
{
    // The status line shows the selection: a widget that a layout or a page
    // moves while another one is selected must not put its geometry there.
    if (!widget || !selection.find(widget))
        return;
    // The frame's place in the area around it is no property of the dialog, so its origin is
    // reported as 0, 0.
    if (widget == frame) {
        emit WidgetGeometryChanged(0, 0, frame->width(), frame->height());
    } else if (DlgWidget* placed = FindDlgWidget(widget)) {
        // A layout or page may have given the widget another parent, so pos() would not be in
        // dialog coordinates.
        const QPoint pos = placed->GetDialogPos();
        emit WidgetGeometryChanged(pos.x(), pos.y(), widget->width(), widget->height());
    }
}

void WidgetLayout::UpdateWidgetLayoutState(const DlgWidget* widget)
{
    if (!widget || !widget->GetWidget())
        return;
    QWidget* live = widget->GetWidget();
    if (widget->IsInLayout())
        layoutManaged.insert(live);
    else
        layoutManaged.remove(live);
    // The border is told the opposite of IsInLayout: true stands for a widget that no layout
    // places.
    if (SelectionRecord* record = selection.find(live); record && record->border)
        record->border->SetLayoutState(!widget->IsInLayout());
    EmitGeometry(live);
}

void WidgetLayout::UpdateAllLayoutStates()
{
    const QList<DlgWidget*> widgets = index.Widgets();
    for (DlgWidget* widget : widgets) {
        QWidget* live = widget->GetWidget();
        const bool managed = layoutManaged.contains(live);
        // Equal values mean that the set already agrees with the model. If they differ, flipping
        // the membership is enough to put it right.
        if (widget->IsInLayout() == managed)
            continue;
        if (managed)
            layoutManaged.remove(live);
        else
            layoutManaged.insert(live);
        if (!live)
            continue;
        live->repaint();
        EmitGeometry(live);
    }
}

// ---------------------------------------------------------------- keys

void WidgetLayout::MoveSelected(const QPoint& offset)
{
    if (selection.isEmpty())
        return;
    // Plays a key step as a drag of the first selected widget, grabbed at its corner, so that
    // snapping, limits and group checks are the same as for the mouse. With grid 8 a widget at x
    // 20 goes right to 24, not 28, and left to 8. The drag state is put back afterwards, as a
    // button may be down.
    const bool wasDragging = dragging;
    const QPoint oldPress = pressPoint;
    dragging = true;
    pressPoint = QPoint(0, 0);
    MouseMove(selection.first()->widget, offset);
    dragging = wasDragging;
    pressPoint = oldPress;
}

void WidgetLayout::MoveUp()
{
    MoveSelected(QPoint(0, -(frame ? frame->Grid() : 1)));
}

void WidgetLayout::MoveDown()
{
    MoveSelected(QPoint(0, frame ? frame->Grid() : 1));
}

void WidgetLayout::MoveLeft()
{
    MoveSelected(QPoint(-(frame ? frame->Grid() : 1), 0));
}

void WidgetLayout::MoveRight()
{
    MoveSelected(QPoint(frame ? frame->Grid() : 1, 0));
}

void WidgetLayout::ResizeSelection(int dx, int dy)
{
    const QList<SelectionRecord*> records(selection.begin(), selection.end());
    for (SelectionRecord* record : records) {
        QWidget* widget = record->widget;
        // Only the right and bottom edges move, without snapping. Growth stops at the parent's
        // last pixel, and shrinking leaves one pixel: from left 10 and width 12, a dx of -16 would
        // put the right edge at 5, so it stays at 10.
        QRect rect = widget->geometry();
        const QWidget* parent = widget->parentWidget();
        if (dy > 0)
            rect.setBottom(parent ? qMin(rect.bottom() + dy, parent->height() - 1) : rect.bottom() + dy);
        else if (dy < 0)
            rect.setBottom(qMax(rect.bottom() + dy, rect.top())); // keep one pixel
        if (dx > 0)
            rect.setRight(parent ? qMin(rect.right() + dx, parent->width() - 1) : rect.right() + dx);
        else if (dx < 0)
            rect.setRight(qMax(rect.right() + dx, rect.left()));
        ResizeWidget(widget, rect);
    }
}

void WidgetLayout::ResizeShorter()
{
    ResizeSelection(0, -(frame ? frame->Grid() : 1));
}

void WidgetLayout::ResizeTaller()
{
    ResizeSelection(0, frame ? frame->Grid() : 1);
}

void WidgetLayout::ResizeNarrower()
{
    ResizeSelection(-(frame ? frame->Grid() : 1), 0);
}

void WidgetLayout::ResizeWider()
{
    ResizeSelection(frame ? frame->Grid() : 1, 0);
}

void WidgetLayout::ResizeWidget(QWidget* widget, const QRect& rect)
{
    MoveWidget(widget, rect.topLeft());
    DlgWidget* placed = FindDlgWidget(widget);
    // A layout would override a plain resize, so the size is fixed instead. Only an extent that
    // differs is fixed, which leaves the other to the layout.
    if (layoutManaged.contains(widget)) {
        if (rect.width() != widget->width()) {
            if (placed)
                placed->SetFixedWidth(rect.width());
            else
                widget->setFixedWidth(rect.width());
        }
        if (rect.height() != widget->height()) {
            if (placed)
                placed->SetFixedHeight(rect.height());
            else
                widget->setFixedHeight(rect.height());
        }
    } else {
        SetWidgetSize(widget, rect.size());
    }
    emit Changed();
}

void WidgetLayout::MoveWidget(QWidget* widget, const QPoint& position)
{
    // The editing commands work in the widget's parent, which a layout may
    // have made another widget; the model takes dialog coordinates.
    if (DlgWidget* placed = FindDlgWidget(widget))
        placed->Move(placed->DialogPoint(position));
    else
        widget->move(position);
}

void WidgetLayout::SetWidgetSize(QWidget* widget, const QSize& size)
{
    if (DlgWidget* placed = FindDlgWidget(widget))
        placed->Resize(size);
    else
        widget->resize(size);
}

// ---------------------------------------------------------------- alignment and sizes

void WidgetLayout::AlignSelection(Align how)
{
    if (selection.isEmpty())
        return;
    // The widget selected first is the reference and is not changed itself, hence the loop from 1.
    // Widgets in a layout are skipped one by one, while in MouseMove one of them stops the whole
    // group.
    const QRect reference = selection.first()->widget->geometry();
    const QList<SelectionRecord*> records(selection.begin(), selection.end());
    for (int i = 1; i < records.size(); ++i) {
        QWidget* widget = records.at(i)->widget;
        if (layoutManaged.contains(widget))
            continue;
        const QRect own = widget->geometry();
        switch (how) {
        case Top:
            MoveWidget(widget, QPoint(own.x(), reference.top()));
            break;
        case Bottom:
            // QRect::bottom() is the last row inside the rectangle, hence the + 1. A reference at
            // y 10, 20 high, ends at 29; a widget 8 high goes to 22 and covers 22 to 29.
            MoveWidget(widget, QPoint(own.x(), reference.bottom() - own.height() + 1));
            break;
        case Left:
            MoveWidget(widget, QPoint(reference.left(), own.y()));
            break;
        case Right:
            MoveWidget(widget, QPoint(reference.right() - own.width() + 1, own.y()));
            break;
        case Width:
            SetWidgetSize(widget, QSize(reference.width(), own.height()));
            break;
        case Height:
            SetWidgetSize(widget, QSize(own.width(), reference.height()));
            break;
        }
        emit Changed();
    }
}

void WidgetLayout::AlignTop()
{
    AlignSelection(Top);
}

void WidgetLayout::AlignBottom()
{
    AlignSelection(Bottom);
}

void WidgetLayout::AlignLeft()
{
    AlignSelection(Left);
}

void WidgetLayout::AlignRight()
{
    AlignSelection(Right);
}

void WidgetLayout::SizeHorizontal()
{
    AlignSelection(Width);
}

void WidgetLayout::SizeVertical()
{
    AlignSelection(Height);
}

void WidgetLayout::SizeBothHV()
{
    SizeHorizontal();
    // The second pass reads each geometry again, so it keeps the width the first has just set.
    SizeVertical();
}

void WidgetLayout::SizeToFit()
{
    const QList<SelectionRecord*> records(selection.begin(), selection.end());
    for (SelectionRecord* record : records) {
        QWidget* widget = record->widget;
        QSize size = widget->sizeHint();
        // Qt gives a negative hint when a widget has no preferred size; the present size is then
        // kept.
        if (size.width() < 0 || size.height() < 0)
            size = widget->size();
        ResizeWidget(widget, QRect(widget->pos(), size));
    }
}

// ---------------------------------------------------------------- properties and grid

void WidgetLayout::SelectedWidgetProperties()
{
    if (selection.count() != 1)
        return;
    QWidget* selected = selection.first()->widget;
    if (DlgWidget* widget = FindDlgWidget(selected)) {
        // Every apply, also one the user then cancels, is a change, and a new
        // name is tested and filed at once.
        const QString oldName = widget->GetName();
        bool applied = false;
        // Each setter returns the callback it replaces, and both are put back after the dialog, so
        // nested use works. The lambda holds a reference to the local flag and must not outlive
        // this call.
        const auto previous = WidgetPropDialog::SetApplyObserver(
            [this, widget, &applied](DlgWidget* edited, const QString& nameBefore) {
                if (edited != widget)
                    return;
                applied = true;
                index.FileRenamedWidget(widget, nameBefore);
                emit Changed();
            });
        // The pages check the names they take against the dialog's generated code.
        const auto previousNames = PropertyPages::SetCodeNamesSource([this](DlgWidget* edited) {
            PropertyPages::DialogCodeNames code;
            if (!ownerWindow || !ownerWindow->GetDocument())
                return code;
            code.names = DialogGenerator::CodeNamesOf(ownerWindow->GetDocument());
            // The position in the z-order, or -1 for a widget that is not in it.
            code.index = int(zOrder.indexOf(edited));
            return code;
        });
        const int result = widget->EditProperties();
        PropertyPages::SetCodeNamesSource(previousNames);
        WidgetPropDialog::SetApplyObserver(previous);
        if (result != 1 && !applied)
            return;
        // The dialog was accepted without the observer having run, so the new name is filed here;
        // otherwise that has been done at each apply.
        if (!applied) {
            index.FileRenamedWidget(widget, oldName);
            emit Changed();
        }
        emit WidgetSelected(widget->GetName(), widget->GetVariable());
    } else if (selected == frame && ownerWindow) {
        if (ownerWindow->EditDialogProperties() == 1)
            emit Changed();
    }
}

void WidgetLayout::OptionsGrid()
{
    if (!frame)
        return;
    GridDialog dialog(nullptr, "GridDialog", frame->Grid());
    if (Prompt::exec(&dialog) == 1) {
        frame->SetGrid(dialog.GetGrid());
        emit Changed();
    }
}

// ---------------------------------------------------------------- clipboard

bool WidgetLayout::SaveSelection(QTextStream& stream)
{
    if (selection.isEmpty())
        return false;
    layout.TakeLayoutGeometry();
    stream << "WidgetLayout {\n";
    // Writes the widgets in the order they were selected, not by z-order. A selected frame has no
    // model and adds nothing, so the block may be empty and the result still true.
    for (SelectionRecord* record : selection)
        if (DlgWidget* widget = FindDlgWidget(record->widget))
            widget->SaveProperties(stream, true);
    stream << "}\n";
    return true;
}

bool WidgetLayout::CutSelection(QTextStream& stream)
{
    const bool written = SaveSelection(stream);
    // Deletes only after the selection has been written, since the text is taken from the models
    // that deletion destroys.
    if (written)
        DeleteSelectedWidget();
    return written;
}
