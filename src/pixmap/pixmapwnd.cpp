/*
 * Joins the canvas, the colour frame and the previewer in one editor window and turns menu, tool
 * bar and dialog actions into calls on the canvas. The image, zoom, selection and drawing settings
 * live in the canvas; menus, buttons and labels here only mirror them. Signals run the other way:
 * the canvas reports mouse positions, zoom and changes, which update the labels or go on to the
 * owning Pixmap. Tool choices from the menu and the buttons meet in ModeChange, which keeps both
 * in step. The owner may be null; then nothing that needs the document is offered or called.
 */
#include "pixmap/pixmapwnd.h"

#include "pixmap/colorframe.h"
#include "pixmap/pixmap.h"
#include "pixmap/pixmapdraw.h"
#include "pixmap/pixmapoption.h"
#include "pixmap/pixmaprotate.h"
#include "pixmap/previewer.h"
#include "shell/icontable.h"
#include "shell/prompt.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace {

// The id travels as the action's data, so the entries can stand in any order: in the Draw menu
// Rectangle (4) comes before Circle (3).
struct MenuItem
{
    const char* text;
    int id;
};

// Items of a checkable menu that reports its choices by id.
QMenu* idMenu(QWidget* parent, const QString& title, std::initializer_list<MenuItem> items)
{
    auto* menu = new QMenu(title, parent);
    for (const MenuItem& item : items) {
        QAction* action = menu->addAction(QString::fromLatin1(item.text));
        action->setData(item.id);
        action->setCheckable(true);
    }
    return menu;
}

QIcon icon(int index)
{
    return QIcon(*GetPixmap(index));
}

} // namespace

// The order of the steps counts. The canvas must exist before BuildMenus, which connects Paste to
// it, and the Draw menu, the tool group and the canvas must exist before ModeChange, which uses
// all three. The status labels are made before the first size is set, so a signal sent by the
// canvas then would find them.
PixmapWnd::PixmapWnd(Pixmap* owner, ProjectWnd* projectWindow, const char* name)
    : QMainWindow(nullptr), owner(owner), projectWindow(projectWindow)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("Paneforge"));
    setWindowIcon(icon(Icon::Application));
    setWindowIconText(windowTitle());

    // Widgets created with a splitter as parent join it in order of creation: the canvas goes left
    // and the inner splitter right, with the colours above the preview.
    auto* outer = new QSplitter(Qt::Horizontal, this);
    canvas = new PixmapDraw(outer);

    if (owner) {
        connect(this, &PixmapWnd::Closed, owner, &Pixmap::Hide);
        connect(canvas, &PixmapDraw::Changed, owner, &Pixmap::PixmapChanged);
    }

    BuildMenus();
    connect(canvas, &PixmapDraw::MouseTracking, this, &PixmapWnd::MouseTracking);
    connect(canvas, &PixmapDraw::CPAvailable, this, &PixmapWnd::CPAvailable);
    BuildToolBars();

    canvas->setMinimumSize(400, 300);

    auto* inner = new QSplitter(Qt::Vertical, outer);
    colorFrame = new ColorFrame(inner);
    colorFrame->setMinimumSize(200, 200);
    colorFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    connect(colorFrame, &ColorFrame::ColorChanged, this, &PixmapWnd::ColorChanged);
    previewer = new Previewer(inner);
    previewer->setMinimumSize(200, 100);
    previewer->setFrameStyle(QFrame::Panel | QFrame::Raised);
    canvas->SetPreviewer(previewer);

    setCentralWidget(outer);
    BuildStatusLine();

    ModeChange(DrawPoint);
    CheckOnly(pixelSizeMenu, 1);
    canvas->SetPenSize(1);
    CheckOnly(lineStyleMenu, 1);
    canvas->SetPenStyle(1);

    canvas->SetPixmapSize(QSize(32, 32));

    // Both sides are set here so that they agree from the start, whether or not the frame reports
    // a colour set by code.
    canvas->SetLeftColor(Qt::black);
    colorFrame->SetLeftColor(Qt::black);
    canvas->SetRightColor(Qt::white);
    colorFrame->SetRightColor(Qt::white);

    resize(400, 300);
}

void PixmapWnd::BuildMenus()
{
    auto* pixmapMenu = new QMenu(QStringLiteral("Pixmap"), this);
    // Without an owner there is no document to save or generate, so both entries are left out.
    if (owner) {
        pixmapMenu->addAction(QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), owner,
                              &Pixmap::Save);
        pixmapMenu->addAction(QStringLiteral("Generate Files"), QKeySequence(Qt::CTRL | Qt::Key_G), owner,
                              [document = owner] { document->Generate(); });
    }
    pixmapMenu->addSeparator();
    pixmapMenu->addAction(QStringLiteral("Import..."), this, &PixmapWnd::Import);
    pixmapMenu->addAction(QStringLiteral("Export..."), this, &PixmapWnd::Export);
    pixmapMenu->addSeparator();
    pixmapMenu->addAction(QStringLiteral("Options..."), this, &PixmapWnd::SetOptions);
    pixmapMenu->addSeparator();
    pixmapMenu->addAction(QStringLiteral("Close"), this, &PixmapWnd::Close);

    editMenu = new QMenu(QStringLiteral("Edit"), this);
    editMenu->addAction(QStringLiteral("Select"), this, &PixmapWnd::Select);
    deselectItem = editMenu->addAction(QStringLiteral("Deselect"), this, &PixmapWnd::Deselect);
    editMenu->addSeparator();
    clipItem = editMenu->addAction(QStringLiteral("Clip Selection"), this, &PixmapWnd::Clip);
    clipItem->setCheckable(true);
    editMenu->addSeparator();
    cutItem = editMenu->addAction(QStringLiteral("Cut"), this, &PixmapWnd::Cut);
    copyItem = editMenu->addAction(QStringLiteral("Copy"), this, &PixmapWnd::Copy);
    pasteItem = editMenu->addAction(QStringLiteral("Paste"), canvas, &PixmapDraw::Paste);
    // Nothing is selected or copied yet; CPAvailable enables all of these but Paste, and a
    // successful Cut or Copy enables Paste.
    for (QAction* item : {deselectItem, clipItem, cutItem, copyItem, pasteItem})
        item->setEnabled(false);

    drawMenu = idMenu(this, QStringLiteral("Draw"),
                      {{"Point", 1}, {"Line", 2}, {"Rectangle", 4}, {"Circle", 3}, {"Fill", 5}});

    toolMenu = new QMenu(QStringLiteral("Tool"), this);
    toolMenu->addAction(QStringLiteral("Rotate..."), this, &PixmapWnd::Rotate);
    gridItem = toolMenu->addAction(QStringLiteral("Grid"), this, &PixmapWnd::UseGrid);
    gridItem->setCheckable(true);
    toolMenu->addSeparator();
    pixelSizeMenu = idMenu(toolMenu, QStringLiteral("Pixel size"),
                           {{"1", 1}, {"2", 2}, {"4", 4}, {"8", 8}, {"Other...", 0}});
    toolMenu->addMenu(pixelSizeMenu);
    lineStyleMenu = idMenu(toolMenu, QStringLiteral("Line style"),
                           {{"Solid", 1}, {"Dashed", 2}, {"Dot", 3}, {"Dash Dot", 4}, {"Dash Dot Dot", 5}});
    toolMenu->addMenu(lineStyleMenu);
    // These actions are checkable but not exclusive, so a click toggles just the one clicked; the
    // handlers then move the mark with CheckOnly.
    connect(pixelSizeMenu, &QMenu::triggered, this, [this](QAction* a) { PixelSize(a->data().toInt()); });
    connect(lineStyleMenu, &QMenu::triggered, this, [this](QAction* a) { LineStyles(a->data().toInt()); });

    menuBar()->setNativeMenuBar(false);
    for (QMenu* menu : {pixmapMenu, editMenu, drawMenu, toolMenu})
        menuBar()->addMenu(menu);

    connect(drawMenu, &QMenu::triggered, this, [this](QAction* a) { ModeChange(a->data().toInt()); });
}

void PixmapWnd::BuildToolBars()
{
    auto* tools = new QToolBar(QStringLiteral("Toolbar"), this);
    tools->setObjectName(QStringLiteral("Toolbar"));
    addToolBar(Qt::TopToolBarArea, tools);
    // The group keeps one tool button down at a time; each button's id is the drawing mode that
    // ModeChange receives.
    toolGroup = new QButtonGroup(this);
    toolGroup->setExclusive(true);
    struct Tool
    {
        int icon;
        const char* tip;
        const char* help;
        int id;
    };
    const Tool toolButtons[] = {{Icon::DrawPixels, "Draw Pixel", "Draw single pixels", 1},
                                {Icon::DrawLine, "Draw Line", "Draw a line", 2},
                                {Icon::DrawRectangle, "Draw Rectangle", "Draw a rectangle", 4},
                                {Icon::DrawCircle, "Draw Circle", "Draw a circle", 3},
                                {Icon::Fill, "Fill", "Fill area", 5}};
    for (const Tool& tool : toolButtons) {
        auto* button = new QToolButton(tools);
        button->setIcon(icon(tool.icon));
        button->setToolTip(QString::fromLatin1(tool.tip));
        button->setStatusTip(QString::fromLatin1(tool.help));
        button->setCheckable(true);
        tools->addWidget(button);
        toolGroup->addButton(button, tool.id);
    }

    auto* zoom = new QToolBar(QStringLiteral("Zoom"), this);
    zoom->setObjectName(QStringLiteral("Zoom"));
    addToolBar(Qt::TopToolBarArea, zoom);
    // The slot is a parameter, so each click goes straight to the canvas, and the zoom label
    // follows through ZoomChanged rather than from here.
    const auto zoomButton = [&](int iconIndex, const char* tip, const char* help,
                                void (PixmapDraw::*slot)()) {
        auto* button = new QToolButton(zoom);
        button->setIcon(icon(iconIndex));
        button->setToolTip(QString::fromLatin1(tip));
        button->setStatusTip(QString::fromLatin1(help));
        connect(button, &QToolButton::clicked, canvas, slot);
        zoom->addWidget(button);
    };
    zoomButton(Icon::ZoomIn, "Zoom in", "Zoom into Pixmap", &PixmapDraw::ZoomIn);
    zoomButton(Icon::ZoomOut, "Zoom out", "Zoom out of Pixmap", &PixmapDraw::ZoomOut);

    connect(canvas, &PixmapDraw::ZoomChanged, this, &PixmapWnd::ZoomChanged);
    // idClicked reports clicks, not setChecked calls, so ModeChange can press a button without
    // being called again.
    connect(toolGroup, &QButtonGroup::idClicked, this, &PixmapWnd::ModeChange);
}

void PixmapWnd::BuildStatusLine()
{
    const auto statusLabel = [this](const char* labelName) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(labelName));
        return label;
    };
    zoomLabel = statusLabel("Zoom");
    sizeLabel = statusLabel("PSize");
    positionLabel = statusLabel("Pos");
    dragLabel = statusLabel("Size");
    // A status-bar help text (the tool buttons') stands in the zoom label's
    // place while the label is hidden; without the place kept, the permanent
    // labels take the whole bar and leave the text no room.
    QSizePolicy zoomPolicy = zoomLabel->sizePolicy();
    zoomPolicy.setRetainSizeWhenHidden(true);
    zoomLabel->setSizePolicy(zoomPolicy);
    statusBar()->addWidget(zoomLabel, 2);
    statusBar()->addPermanentWidget(sizeLabel, 1);
    statusBar()->addPermanentWidget(positionLabel, 1);
    statusBar()->addPermanentWidget(dragLabel, 1);
}

PixmapWnd::~PixmapWnd() = default;

void PixmapWnd::SetName(const QString& name)
{
    setWindowTitle(QStringLiteral("Paneforge : ") + name);
    setWindowIconText(windowTitle());
}

// Marks the entry with the id and clears the others. An id that no entry carries clears them all,
// as DrawSelect (6) does in the Draw menu. setChecked does not emit triggered, so the menu's
// handler is not run again.
void PixmapWnd::CheckOnly(QMenu* menu, int id)
{
    for (QAction* action : menu->actions())
        if (action->isCheckable())
            action->setChecked(action->data().toInt() == id);
}

void PixmapWnd::MouseTracking(int x, int y, int w, int h)
{
    positionLabel->setText(QString::asprintf("X:%3d Y:%3d", x, y));
    // A width and height of zero leave the last drag size on show.
    if (w != 0 || h != 0)
        dragLabel->setText(QString::asprintf("W:%3d H:%3d", w, h));
}

void PixmapWnd::ColorChanged(int which, const QColor& colour)
{
    if (which == 1)
        canvas->SetLeftColor(colour);
    else if (which == 2)
        canvas->SetRightColor(colour);
}

void PixmapWnd::ZoomChanged(int zoom)
{
    zoomLabel->setText(QString::asprintf("Zoom: %2d", zoom));
}

void PixmapWnd::Import()
{
    const QString name = Prompt::getOpenFileName(nullptr, QString(), QString(), QString());
    if (name.isEmpty())
        return;
    QImage image;
    QString reason;
    const bool read = Pixmap::ReadImage(name, &image, &reason);
    // SetImage runs only after a successful read. ReadImage supplies its own reason, so only a
    // refusal by the canvas, which keeps the old image, needs a text here.
    if (!read || !canvas->SetImage(image)) {
        if (read)
            reason = QStringLiteral("the image is too large");
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         QStringLiteral("Failed to load pixmap ") + name + QStringLiteral(": ") + reason);
        return;
    }
    // The owner is told directly, since a newly set image is not among the changes the canvas's
    // Changed signal is declared for.
    if (owner)
        owner->PixmapChanged();
}

void PixmapWnd::Export()
{
    const QString name = Prompt::getSaveFileName(nullptr, QString(), QString(), QString());
    if (name.isEmpty())
        return;
    QString reason;
    // The format asked for is BMP, whatever suffix the chosen name has.
    if (!Pixmap::WriteImage(name, canvas->GetImage(), QStringLiteral("BMP"), &reason))
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         QStringLiteral("Couldn't write ") + name + QStringLiteral(": ") + reason);
}

void PixmapWnd::Close()
{
    // Only announces the wish; the constructor connects Closed to the owner's Hide.
    emit Closed();
}

void PixmapWnd::SetOptions()
{
    PixmapOption dialog(canvas->GetBackgroundColor(), canvas->GetPixmapSize(), this, nullptr);
    if (Prompt::exec(&dialog) != QDialog::Accepted)
        return;
    // The colour goes first, so that areas added by a larger size already take the new background.
    if (dialog.GetColor() != canvas->GetBackgroundColor())
        canvas->SetBackgroundColor(dialog.GetColor());
    // An empty field gives 0, which the canvas refuses; the message then shows the size as read
    // next to the one kept.
    const QSize size = dialog.GetSize();
    if (!canvas->SetPixmapSize(size)) {
        Prompt::critical(this, QStringLiteral("Error..."),
                         QStringLiteral("A pixmap cannot have the size %1 x %2 (at least 1 x 1, and not too "
                                        "large to hold); it stays %3 x %4.")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(canvas->GetPixmapSize().width())
                             .arg(canvas->GetPixmapSize().height()));
        return;
    }
    sizeLabel->setText(QString::asprintf("Width:%3d Height:%3d", size.width(), size.height()));
}

void PixmapWnd::Rotate()
{
    PixmapRotate dialog(this, nullptr);
    if (Prompt::exec(&dialog) != QDialog::Accepted)
        return;
    // An angle beyond what a number holds (1e39) would turn the picture into
    // nothing and fill the area with the background.
    const float angle = dialog.GetAngle();
    if (!std::isfinite(angle)) {
        Prompt::critical(this, QStringLiteral("Error..."),
                         QStringLiteral("A pixmap cannot be rotated by the angle %1 (it must be a finite "
                                        "number); it stays as it is.")
                             .arg(dialog.GetAngleText().trimmed()));
        return;
    }
    // Rotation comes before mirroring, and the order shows: a turn by 90 degrees followed by one
    // mirroring differs from the same steps reversed. An empty angle field gives 0, so mirroring
    // alone needs no angle. Both boxes ticked add up to half a turn.
    canvas->RotatePixmap(angle);
    if (dialog.GetFlipVertical())
        canvas->FlipPixmap(false);
    if (dialog.GetFlipHorizontal())
        canvas->FlipPixmap(true);
}

void PixmapWnd::ModeChange(int mode)
{
    if (mode < DrawPoint || mode > DrawPaste)
        return;
    if (QAbstractButton* button = toolGroup->button(mode)) {
        button->setChecked(true);
    } else if (QAbstractButton* pressed = toolGroup->checkedButton()) {
        // The buttons mirror the tool: selecting and pasting press none.
        toolGroup->setExclusive(false);
        // An exclusive group does not let its checked button be released, so exclusivity is lifted
        // for this one step.
        pressed->setChecked(false);
        toolGroup->setExclusive(true);
    }
    CheckOnly(drawMenu, mode);
    canvas->SetMode(mode);
}

void PixmapWnd::PixelSize(int id)
{
    CheckOnly(pixelSizeMenu, id);
    canvas->SetPenSize(id == 0 ? 1 : id);
}

void PixmapWnd::LineStyles(int style)
{
    CheckOnly(lineStyleMenu, style);
    canvas->SetPenStyle(style);
}

void PixmapWnd::UseGrid()
{
    // The canvas holds the state, so a menu click (which toggles the check
    // itself) and a direct call both invert it once.
    const bool on = !canvas->GetGrid();
    gridItem->setChecked(on);
    canvas->SetGrid(on);
}

void PixmapWnd::Select()
{
    ModeChange(DrawSelect);
}

// Ends the selection display, switches off the items that go with it and returns to drawing
// points. The next CPAvailable brings the items back except Paste, which waits for a successful
// Cut or Copy.
void PixmapWnd::Deselect()
{
    canvas->Deselect();
    for (QAction* item : {deselectItem, clipItem, cutItem, copyItem, pasteItem})
        item->setEnabled(false);
    clipItem->setChecked(false);
    ModeChange(DrawPoint);
}

void PixmapWnd::Clip()
{
    // Read before the call, which may change the state. Setting the mark outright makes a menu
    // click, which has already toggled it, and a direct call end the same.
    const bool on = !canvas->IsClipped();
    canvas->ClipRegion();
    clipItem->setChecked(on);
}

void PixmapWnd::Cut()
{
    if (canvas->Cut())
        pasteItem->setEnabled(true);
}

void PixmapWnd::Copy()
{
    if (canvas->Copy())
        pasteItem->setEnabled(true);
}

void PixmapWnd::CPAvailable()
{
    // Paste is left out because it depends on something having been cut or copied, not on the
    // selection.
    for (QAction* item : {deselectItem, clipItem, cutItem, copyItem})
        item->setEnabled(true);
}

void PixmapWnd::closeEvent(QCloseEvent* event)
{
    // Closing by the window frame sends the same signal as the menu's Close. Ignoring the event
    // keeps Qt from closing the window itself, so what happens is up to the slots connected to
    // Closed; with no owner the constructor connects none.
    emit Closed();
    event->ignore();
}

void PixmapWnd::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
}
