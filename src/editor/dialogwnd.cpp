/*
 * Builds the window in which one dialog is edited and routes its commands. Static tables describe
 * the insert and align commands, and the Build methods turn them into menu items and tool buttons.
 * Commands on widgets go to the WidgetLayout, while saving, generating and the clipboard go to the
 * Dialog document. In return the layout's signals drive the status labels, the enabled states and
 * the layout manager's check mark. The layout must exist before the Build methods run, and those
 * must finish before UpdateScreen touches the items they create.
 */
#include "editor/dialogwnd.h"

#include "config/appconf.h"
#include "documents/dialog.h"
#include "editor/widgetframe.h"
#include "editor/widgetlayout.h"
#include "properties/dialogpropdialog.h"
#include "shell/icontable.h"
#include "shell/modulemanager.h"
#include "shell/prompt.h"
#include "shell/widgetmodule.h"
#include "widgets/widgettype.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Gives an empty icon when the table has no pixmap for the index, so that callers need no null
// check of their own.
QIcon iconOf(int index)
{
    QPixmap* pixmap = GetPixmap(index);
    return pixmap ? QIcon(*pixmap) : QIcon();
}

// The Insert menu, in menu order: text, icon (-1: none), key, slot.
struct InsertItem
{
    const char* text;
    int icon;
    // Must not be null: BuildMenus reads its first character, and an empty string means that the
    // item gets no shortcut.
    const char* key;
    void (DialogWnd::*slot)();
};

// These shortcuts are the ones that really trigger the New... slots from the keyboard. Button and
// Group Box have no key and no counterpart on the widget tool bar, so the menu offers two entries
// more than the bar.
const InsertItem insertItems[] = {
    {"Button", -1, "", &DialogWnd::NewButton},
    {"Button Group", Icon::PushButton, "Ctrl+4", &DialogWnd::NewButtonGroup},
    {"Check Box", Icon::CheckBox, "Ctrl+2", &DialogWnd::NewCheckBox},
    {"Combo Box", Icon::ComboBox, "Ctrl+9", &DialogWnd::NewComboBox},
    {"Frame", Icon::Frame, "Alt+4", &DialogWnd::NewFrame},
    {"Group Box", Icon::GroupBox, "", &DialogWnd::NewGroupBox},
    {"LCD Number", Icon::LCDNumber, "Ctrl+6", &DialogWnd::NewLCDNumber},
    {"Label", Icon::Label, "Ctrl+5", &DialogWnd::NewLabel},
    {"Line Edit", Icon::LineEdit, "Ctrl+7", &DialogWnd::NewLineEdit},
    {"List Box", Icon::ListBox, "Ctrl+0", &DialogWnd::NewListBox},
    {"List View", Icon::ListView, "Alt+0", &DialogWnd::NewListView},
    {"Menu Bar", Icon::MenuBar, "Alt+5", &DialogWnd::NewMenuBar},
    {"Multi Line Edit", Icon::MultiLineEdit, "Ctrl+8", &DialogWnd::NewMultiLineEdit},
    {"Progress Bar", Icon::ProgressBar, "Alt+3", &DialogWnd::NewProgressBar},
    {"Push Button", Icon::PushButton, "Ctrl+1", &DialogWnd::NewPushButton},
    {"Radio Button", Icon::RadioButton, "Ctrl+3", &DialogWnd::NewRadioButton},
    {"Scroll Bar", Icon::ScrollBar, "Alt+1", &DialogWnd::NewScrollBar},
    {"Scroll View", Icon::ScrollView, "Alt+9", &DialogWnd::NewScrollView},
    {"Slider", Icon::Slider, "Alt+2", &DialogWnd::NewSlider},
    {"Spin Box", Icon::SpinBox, "Alt+7", &DialogWnd::NewSpinBox},
    {"Tab Bar", Icon::TabBar, "Alt+8", &DialogWnd::NewTabBar},
    {"User Widget", Icon::User, "Alt+6", &DialogWnd::NewUser},
};

// The "Widget" tool bar: icon, class named in the texts, key, slot.
struct WidgetButton
{
    int icon;
    // Null for the user widget, which has no class to name and gets fixed texts instead.
    const char* className;
    // Only shown in the tool tip. The shortcut itself belongs to the Insert menu item, so a key
    // changed there must be changed here too.
    const char* key;
    void (DialogWnd::*slot)();
};

// The order here is the order of the buttons on the bar, which differs from the alphabetical
// Insert menu.
const WidgetButton widgetButtons[] = {
    {Icon::PushButton, "QPushButton", "Ctrl+1", &DialogWnd::NewPushButton},
    {Icon::CheckBox, "QCheckBox", "Ctrl+2", &DialogWnd::NewCheckBox},
    {Icon::RadioButton, "QRadioButton", "Ctrl+3", &DialogWnd::NewRadioButton},
    {Icon::ButtonGroup, "QButtonGroup", "Ctrl+4", &DialogWnd::NewButtonGroup},
    {Icon::Label, "QLabel", "Ctrl+5", &DialogWnd::NewLabel},
    {Icon::LCDNumber, "QLCDNumber", "Ctrl+6", &DialogWnd::NewLCDNumber},
    {Icon::LineEdit, "QLineEdit", "Ctrl+7", &DialogWnd::NewLineEdit},
    {Icon::MultiLineEdit, "QMultiLineEdit", "Ctrl+8", &DialogWnd::NewMultiLineEdit},
    {Icon::ComboBox, "QComboBox", "Ctrl+9", &DialogWnd::NewComboBox},
    {Icon::ListBox, "QListBox", "Ctrl+0", &DialogWnd::NewListBox},
    {Icon::ListView, "QListView", "Alt+0", &DialogWnd::NewListView},
    {Icon::ScrollBar, "QScrollBar", "Alt+1", &DialogWnd::NewScrollBar},
    {Icon::Slider, "QSlider", "Alt+2", &DialogWnd::NewSlider},
    {Icon::SpinBox, "QSpinBox", "Alt+7", &DialogWnd::NewSpinBox},
    {Icon::ProgressBar, "QProgressBar", "Alt+3", &DialogWnd::NewProgressBar},
    {Icon::Frame, "QFrame", "Alt+4", &DialogWnd::NewFrame},
    {Icon::ScrollView, "QScrollView", "Alt+9", &DialogWnd::NewScrollView},
    {Icon::MenuBar, "QMenuBar", "Alt+5", &DialogWnd::NewMenuBar},
    {Icon::TabBar, "QTabBar", "Alt+8", &DialogWnd::NewTabBar},
    {Icon::User, nullptr, "Alt+6", &DialogWnd::NewUser},
};

// The Align submenu and tool bar: menu text, icon, menu key, tool tip, status text, slot.
struct AlignCommand
{
    // Menu text and key serve the Edit menu, tool tip and status text serve the tool bar, and icon
    // and slot serve both.
    const char* menuText;
    int icon;
    const char* key;
    const char* toolTip;
    const char* statusText;
    // A member of WidgetLayout, not of the window, so both users of the table connect straight to
    // the layout.
    void (WidgetLayout::*slot)();
};

// The first four rows align and the last three resize. Both loops over the table put a separator
// before index 4, so a row added to the first group means moving that index in BuildMenus and
// BuildToolBars.
const AlignCommand alignCommands[] = {
    {"Align Top", Icon::AlignTop, "Alt+T", "Align Top (Alt+T)", "Align selected widgets on the top",
     &WidgetLayout::AlignTop},
    {"Align Bottom", Icon::AlignBottom, "Alt+B", "Align Bottom (Alt+B)",
     "Align selected widgets on the bottom", &WidgetLayout::AlignBottom},
    {"Align Left", Icon::AlignLeft, "Alt+L", "Align Left (Alt+L)", "Align selected widgets on the left",
     &WidgetLayout::AlignLeft},
    {"Align Right", Icon::AlignRight, "Alt+R", "Align Right (Alt+R)", "Align selected widgets on the right",
     &WidgetLayout::AlignRight},
    {"Same Width", Icon::SameWidth, "Alt+W", "Size Horizontally (Alt+H)",
     "Resize selected widgets horizontally", &WidgetLayout::SizeHorizontal},
    {"Same Height", Icon::SameHeight, "Alt+H", "Size Vertically (Alt+V)",
     "Resize selected widgets vertically", &WidgetLayout::SizeVertical},
    {"Same Size", Icon::SameSize, "Alt+S", "Size Horizontally and Vertically (Alt+S)",
     "Resize selected widgets horizontally and vertically", &WidgetLayout::SizeBothHV},
};

} // namespace

// Builds everything in dependency order: frame, layout, signal connections, menus and bars, then
// the initial states. Both document and mainWindow may be null. Without a document, the save,
// generate and clipboard commands are left unconnected; without a main window, selecting a widget
// does not enable Cut and Copy.
DialogWnd::DialogWnd(Dialog* document, ProjectWnd* mainWindow, const char* name)
    : QMainWindow(nullptr), mainWindow(mainWindow), document(document)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("Paneforge"));
    setWindowIcon(iconOf(Icon::Application));
    setWindowIconText(windowTitle());

    auto* central = new QWidget(this);
    frame = new WidgetFrame(central, "WidgetFrame");
    frame->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    frame->setFixedSize(400, 300);
    // The column's margin of 5 and the extra spacing of 5 put the frame 10 pixels from the left
    // and top edges. The stretches at the end of the row and the column take all surplus room, so
    // the fixed-size frame stays at the top left when the window grows.
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(5, 5, 5, 5);
    column->setSpacing(0);
    column->addSpacing(5);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    column->addLayout(row);
    column->addSpacing(5);
    column->addStretch(1);
    row->addSpacing(5);
    row->addWidget(frame, 0);
    row->addSpacing(5);
    row->addStretch(1);
    setCentralWidget(central);

    // The layout takes the finished frame here. It also has to exist before the menus, because
    // their actions are connected to this pointer.
    widgetLayout = new WidgetLayout(this, name);
    widgetLayout->SetFrame(frame);
    widgetLayout->AddLayoutManagedWidget(frame);
    widgetLayout->WatchFrame();
    frame->show();

    if (document) {
        // Closing only emits Closed; it is this connection that lets the document hide the window.
        connect(this, &DialogWnd::Closed, document, &Dialog::Hide);
        connect(widgetLayout, &WidgetLayout::Changed, document, &Dialog::LayoutChanged);
    }
    // The slots connected here use labels and actions that are still null at this point. The
    // layout must therefore not emit these signals before the Build methods below have run.
    connect(widgetLayout, &WidgetLayout::WidgetGeometryChanged, this, &DialogWnd::WidgetGeometryChanged);
    connect(widgetLayout, &WidgetLayout::WidgetSelected, this, &DialogWnd::WidgetSelected);
    connect(widgetLayout, &WidgetLayout::WidgetDeselected, this, &DialogWnd::WidgetDeselected);
    connect(widgetLayout, &WidgetLayout::UpdateScreen, this, &DialogWnd::UpdateScreen);
    connect(widgetLayout, &WidgetLayout::LayoutWndClosed, this, &DialogWnd::LayoutWndClosed);

    // The menus come first among these, as the module menus are added to the Module menu made
    // there. The tool bars also precede the module bars, which fixes the order of the rows.
    BuildMenus();
    BuildToolBars();
    BuildModuleMenus();
    BuildAccelerators();
    BuildStatusLine();

    // The path is set to the root first, so that GridSize is looked up there and not under a path
    // set earlier. A missing entry gives a grid of 10.
    globalConfig.SetPath(QStringLiteral("/"));
    frame->SetGrid(int(globalConfig.ReadEntry(QStringLiteral("GridSize"), 10)));

    // Brings items and buttons in line with the layout's present selection; it needs both the
    // align items and the align buttons to exist.
    UpdateScreen(widgetLayout->GetScreenFlags());
    // The height stays 300, since the widening below asks for a height of 0. A bar hint of 520
    // gives a width of 530, while a hint of 300 gives 310 and leaves the width at 400.
    resize(400, 300);
    // Wide enough that the widget tool bar shows all its buttons, not half of them behind a menu.
    if (auto* widgets = findChild<QToolBar*>(QStringLiteral("Widget")))
        resize(size().expandedTo(QSize(widgets->sizeHint().width() + 10, 0)));
}

DialogWnd::~DialogWnd()
{
    // Deleted here and not left to the base class, so that the layout goes while the frame, the
    // labels and the actions still exist. The pointer is cleared because Close and closeEvent test
    // it.
    delete widgetLayout;
    widgetLayout = nullptr;
    // The shortcuts are children of the window; deleting them here takes them off its child list,
    // so they are not deleted twice.
    qDeleteAll(accelerator);
}

// Creates the menu bar and keeps pointers to the items whose state changes later. Items that act
// on widgets are connected to the layout, and those that need the file or the clipboard to the
// document.
void DialogWnd::BuildMenus()
{
    QMenuBar* bar = menuBar();

    QMenu* dialogMenu = bar->addMenu(QStringLiteral("&Dialog"));
    QAction* save = dialogMenu->addAction(iconOf(Icon::Save), QStringLiteral("Save"));
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    QAction* generate = dialogMenu->addAction(iconOf(Icon::Generate), QStringLiteral("Generate Files"));
    generate->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    dialogMenu->addSeparator();
    QAction* close = dialogMenu->addAction(QStringLiteral("Close"), this, &DialogWnd::Close);
    close->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    if (document) {
        // The document is the context object, so the connection ends with it and the lambda cannot
        // run on a deleted document. Save is called without arguments, which keeps the signal's
        // checked flag away from it.
        connect(save, &QAction::triggered, document, [this] { document->Save(); });
        connect(generate, &QAction::triggered, document, [this] { document->Generate(); });
    }

    editMenu = bar->addMenu(QStringLiteral("&Edit"));
    cutItem = editMenu->addAction(iconOf(Icon::Cut), QStringLiteral("Cut"));
    cutItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    copyItem = editMenu->addAction(iconOf(Icon::Copy), QStringLiteral("Copy"));
    copyItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    pasteItem = editMenu->addAction(iconOf(Icon::Paste), QStringLiteral("Paste"));
    pasteItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    if (document) {
        connect(cutItem, &QAction::triggered, document, &Dialog::CutSelectedWidgets);
        connect(copyItem, &QAction::triggered, document, &Dialog::CopySelectedWidgets);
        connect(pasteItem, &QAction::triggered, document, &Dialog::PasteSelectedWidgets);
    }
    deleteItem =
        editMenu->addAction(QStringLiteral("Delete"), widgetLayout, &WidgetLayout::DeleteSelectedWidget);
    // The key works only while the item is enabled, which UpdateScreen decides from the selection.
    deleteItem->setShortcut(QKeySequence(Qt::Key_Delete));
    editMenu->addSeparator();
    raiseItem =
        editMenu->addAction(QStringLiteral("Raise"), widgetLayout, &WidgetLayout::RaiseSelectedWidget);
    raiseItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    lowerItem =
        editMenu->addAction(QStringLiteral("Lower"), widgetLayout, &WidgetLayout::LowerSelectedWidget);
    lowerItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    sizeToFitItem =
        editMenu->addAction(QStringLiteral("Size to Fit"), widgetLayout, &WidgetLayout::SizeToFit);
    sizeToFitItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    // Has no shortcut of its own; the Return key from BuildAccelerators reaches the same slot.
    propertiesItem = editMenu->addAction(QStringLiteral("Properties..."), widgetLayout,
                                         &WidgetLayout::SelectedWidgetProperties);
    editMenu->addSeparator();
    QMenu* alignMenu = editMenu->addMenu(QStringLiteral("Align"));
    // The submenu's own entry in the Edit menu, kept so that UpdateScreen can disable the submenu
    // as a whole.
    alignItem = alignMenu->menuAction();
    for (int i = 0; i < int(std::size(alignCommands)); ++i) {
        if (i == 4)
            alignMenu->addSeparator();
        const AlignCommand& command = alignCommands[i];
        QAction* item = alignMenu->addAction(iconOf(command.icon), QString::fromLatin1(command.menuText),
                                             widgetLayout, command.slot);
        item->setShortcut(QKeySequence(QString::fromLatin1(command.key)));
        alignItems.append(item);
    }
    editMenu->addSeparator();
    gridItem = editMenu->addAction(QStringLiteral("Grid..."), widgetLayout, &WidgetLayout::OptionsGrid);
    // Nothing is selected at first. Cut and Copy wait for WidgetSelected, and Paste waits for a
    // call of EnablePaste.
    cutItem->setEnabled(false);
    copyItem->setEnabled(false);
    pasteItem->setEnabled(false);

    QMenu* viewMenu = bar->addMenu(QStringLiteral("&View"));
    layoutManagerItem = viewMenu->addAction(QStringLiteral("&Layout Manager"));
    layoutManagerItem->setCheckable(true);
    layoutManagerItem->setChecked(false);
    // The slot toggles the mark itself; undo the toggle the action made on its own.
    connect(layoutManagerItem, &QAction::triggered, this, [this] {
        // Qt has already flipped the mark when triggered arrives. From unchecked, Qt makes it
        // checked, this line makes it unchecked again, and ViewLayoutMgr makes it checked and
        // shows the window. Without this line the two toggles would cancel out and the window
        // would never be shown from the menu.
        layoutManagerItem->setChecked(!layoutManagerItem->isChecked());
        ViewLayoutMgr();
    });

    QMenu* insertMenu = bar->addMenu(QStringLiteral("&Insert"));
    for (const InsertItem& item : insertItems) {
        QAction* action =
            item.icon >= 0
                ? insertMenu->addAction(iconOf(item.icon), QString::fromLatin1(item.text), this, item.slot)
                : insertMenu->addAction(QString::fromLatin1(item.text), this, item.slot);
        if (*item.key)
            action->setShortcut(QKeySequence(QString::fromLatin1(item.key)));
    }

    // Left empty here; BuildModuleMenus adds one submenu for each module.
    moduleMenuPopup = bar->addMenu(QStringLiteral("&Module"));
}

// Makes a button that the bar owns. It sets no shortcut and connects nothing; the caller does the
// connecting with the returned pointer.
QToolButton* DialogWnd::AddToolButton(QToolBar* bar, int icon, const QString& tip, const QString& status)
{
    auto* button = new QToolButton(bar);
    button->setIcon(iconOf(icon));
    button->setToolTip(tip);
    button->setStatusTip(status);
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

// Creates the Edit and Align bars on one row and the Widget bar on the next. The buttons repeat
// menu commands, so whatever enables a menu item must also enable its button; for that reason the
// clipboard and align buttons are kept as members.
void DialogWnd::BuildToolBars()
{
    QToolBar* edit = addToolBar(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("Edit"));
    edit->setIconSize(QSize(20, 20));
    QToolButton* save = AddToolButton(edit, Icon::Save, QStringLiteral("Save Dialog (Ctrl+S)"),
                                      QStringLiteral("Save the Dialog"));
    QToolButton* generate = AddToolButton(edit, Icon::Generate, QStringLiteral("Generate Dialog (Ctrl+G)"),
                                          QStringLiteral("Generate the code for the Dialog"));
    edit->addSeparator();
    cutButton = AddToolButton(edit, Icon::Cut, QStringLiteral("Cut (Ctrl+X)"),
                              QStringLiteral("Cut Selected Widgets to Clipboard"));
    copyButton = AddToolButton(edit, Icon::Copy, QStringLiteral("Copy (Ctrl+C)"),
                               QStringLiteral("Copy Selected Widgets to Clipboard"));
    pasteButton = AddToolButton(edit, Icon::Paste, QStringLiteral("Paste (Ctrl+V)"),
                                QStringLiteral("Paste Widgets from Clipboard"));
    if (document) {
        connect(save, &QToolButton::clicked, document, [this] { document->Save(); });
        connect(generate, &QToolButton::clicked, document, [this] { document->Generate(); });
        connect(cutButton, &QToolButton::clicked, document, &Dialog::CutSelectedWidgets);
        connect(copyButton, &QToolButton::clicked, document, &Dialog::CopySelectedWidgets);
        connect(pasteButton, &QToolButton::clicked, document, &Dialog::PasteSelectedWidgets);
    }
    // Same starting state as the menu items, which SetCutCopyEnabled and EnablePaste later switch
    // together with these buttons.
    cutButton->setEnabled(false);
    copyButton->setEnabled(false);
    pasteButton->setEnabled(false);

    QToolBar* align = addToolBar(QStringLiteral("Align"));
    align->setObjectName(QStringLiteral("Align"));
    align->setIconSize(QSize(20, 20));
    for (int i = 0; i < int(std::size(alignCommands)); ++i) {
        if (i == 4)
            align->addSeparator();
        const AlignCommand& command = alignCommands[i];
        QToolButton* button = AddToolButton(align, command.icon, QString::fromLatin1(command.toolTip),
                                            QString::fromLatin1(command.statusText));
        connect(button, &QToolButton::clicked, widgetLayout, command.slot);
        // Separators are not stored, so an index in this list matches the row in the align table,
        // as it does for the menu items.
        alignButtons.append(button);
    }

    addToolBarBreak();
    QToolBar* widgets = addToolBar(QStringLiteral("Widget"));
    // The constructor finds the bar by this name to work out the window's width.
    widgets->setObjectName(QStringLiteral("Widget"));
    widgets->setIconSize(QSize(20, 20));
    for (const WidgetButton& entry : widgetButtons) {
        const QString key = QString::fromLatin1(entry.key);
        QString tip, status;
        // An entry for QLabel with Ctrl+5 gives the tip "New QLabel (Ctrl+5)" and the status text
        // "Create a new QLabel".
        if (entry.className) {
            const QString name = QString::fromLatin1(entry.className);
            tip = QStringLiteral("New ") + name + QStringLiteral(" (") + key + QStringLiteral(")");
            status = QStringLiteral("Create a new ") + name;
        } else {
            tip = QStringLiteral("New User Widget (") + key + QStringLiteral(")");
            status = QStringLiteral("Create a new user defineable widget");
        }
        QToolButton* button = AddToolButton(widgets, entry.icon, tip, status);
        connect(button, &QToolButton::clicked, this, entry.slot);
    }
}

// Adds a submenu for each widget module and, where the module asks for it, a tool bar. The two
// identify a widget differently: menu actions carry a packed number, while buttons carry names
// that the slot reads back from the sender. The menus are built once, from the module list as it
// stands during construction.
void DialogWnd::BuildModuleMenus()
{
    bool firstBar = true;
    const QList<WidgetModule*>& modules = moduleManager.GetModules();
    for (int moduleIndex = 0; moduleIndex < modules.size(); ++moduleIndex) {
        WidgetModule* module = modules.at(moduleIndex);
        const QString moduleName = module->GetName();
        auto* submenu = new QMenu(moduleName, this);
        connect(submenu, &QMenu::triggered, this, [this](QAction* action) {
            // Only actions that were given an id stand for a widget.
            if (action->data().isValid())
                NewModuleWidget(action->data().toInt());
        });
        QToolBar* bar = nullptr;
        if (module->UseToolBar()) {
            // Only the first module bar starts a new row; later ones follow it. Modules without a
            // bar do not use up the flag, because it is cleared inside this branch.
            if (firstBar)
                addToolBarBreak();
            firstBar = false;
            bar = addToolBar(moduleName);
            // Not just a label: NewModuleWidget reads this name back as the module's name, so it
            // has to stay equal to it.
            bar->setObjectName(moduleName);
            bar->setIconSize(QSize(20, 20));
        }
        const QStringList widgetNames = module->GetWidgetNames();
        for (int widgetIndex = 0; widgetIndex < widgetNames.size(); ++widgetIndex) {
            const QString& widgetName = widgetNames.at(widgetIndex);
            // Packs both indices into one number, the module in the upper bits and the widget in
            // the lower 16. Module 2 and widget 3 give 131075, which NewModuleWidget splits into 2
            // and 3 again. A widget index above 65535 would spill into the module part.
            const int id = (moduleIndex << 16) | widgetIndex;
            const QPixmap picture = module->GetWidgetPixmap(widgetName);
            QAction* item = picture.isNull() ? submenu->addAction(widgetName)
                                             : submenu->addAction(QIcon(picture), widgetName);
            item->setData(id);
            // The menu item is complete by now; without a bar there is no button to make.
            if (!bar)
                continue;
            auto* button = new QToolButton(bar);
            // The slot takes the widget's name from here, as the button's text is set only when
            // there is no picture.
            button->setObjectName(widgetName);
            if (picture.isNull()) {
                button->setText(widgetName);
                button->setToolTip(widgetName);
            } else {
                button->setIcon(QIcon(picture));
                button->setToolTip(QStringLiteral("New ") + widgetName);
                button->setStatusTip(QStringLiteral("Create a new ") + widgetName);
            }
            button->setAutoRaise(true);
            bar->addWidget(button);
            // The slot has two overloads, so the one without arguments is chosen by name. The
            // other would take the signal's checked flag as an id.
            connect(button, &QToolButton::clicked, this, qOverload<>(&DialogWnd::NewModuleWidget));
        }
        moduleMenuPopup->addMenu(submenu);
    }
}

// Sets up keys that work on the selection and, apart from Return, have no menu item: arrows move,
// Shift with an arrow resizes, and Return opens the properties. Each shortcut belongs to the
// window and calls the layout directly.
void DialogWnd::BuildAccelerators()
{
    const struct
    {
        QKeySequence key;
        void (WidgetLayout::*slot)();
    } keys[] = {
        {QKeySequence(Qt::Key_Up), &WidgetLayout::MoveUp},
        {QKeySequence(Qt::Key_Down), &WidgetLayout::MoveDown},
        {QKeySequence(Qt::Key_Left), &WidgetLayout::MoveLeft},
        {QKeySequence(Qt::Key_Right), &WidgetLayout::MoveRight},
        {QKeySequence(Qt::SHIFT | Qt::Key_Up), &WidgetLayout::ResizeShorter},
        {QKeySequence(Qt::SHIFT | Qt::Key_Down), &WidgetLayout::ResizeTaller},
        {QKeySequence(Qt::SHIFT | Qt::Key_Left), &WidgetLayout::ResizeNarrower},
        {QKeySequence(Qt::SHIFT | Qt::Key_Right), &WidgetLayout::ResizeWider},
        {QKeySequence(Qt::Key_Return), &WidgetLayout::SelectedWidgetProperties},
    };
    for (const auto& entry : keys) {
        auto* shortcut = new QShortcut(entry.key, this);
        connect(shortcut, &QShortcut::activated, widgetLayout, entry.slot);
        // Kept for the destructor, which deletes the shortcuts.
        accelerator.append(shortcut);
    }
}

// Creates the three labels that the selection slots write to. The name label gets twice the
// stretch of each of the others.
void DialogWnd::BuildStatusLine()
{
    nameLabel = new QLabel(this);
    positionLabel = new QLabel(this);
    sizeLabel = new QLabel(this);
    // A tool button's help stands in the name label's place while the label
    // is hidden; without the place kept, the position and size labels take
    // the whole line and leave the help no room.
    QSizePolicy namePolicy = nameLabel->sizePolicy();
    namePolicy.setRetainSizeWhenHidden(true);
    nameLabel->setSizePolicy(namePolicy);
    statusBar()->addWidget(nameLabel, 2);
    // Status tips appear as temporary messages, which hide normal items but not permanent ones.
    // Position and size thus stay readable while a button's help is shown.
    statusBar()->addPermanentWidget(positionLabel, 1);
    statusBar()->addPermanentWidget(sizeLabel, 1);
}

// Switches the menu item and the button together, so that the two never disagree.
void DialogWnd::EnablePaste(bool enable)
{
    pasteItem->setEnabled(enable);
    pasteButton->setEnabled(enable);
}

int DialogWnd::EditDialogProperties()
{
    // Without a document there is nothing to edit, and 0 reports that nothing changed.
    if (!document)
        return 0;
    DialogPropDialog dialog(document, nullptr, nullptr);
    return Prompt::exec(&dialog);
}

// Handles the Close menu item. The layout manager window is hidden along with its check mark
// before Closed is emitted, so it does not stay open after its dialog window has gone.
void DialogWnd::Close()
{
    layoutManagerItem->setChecked(false);
    if (widgetLayout)
        widgetLayout->ShowLayoutWindow(false);
    emit Closed();
}

// Handles closing through the window system with the same steps as Close. The window object
// survives, since the event is refused and hiding is left to whoever receives Closed.
void DialogWnd::closeEvent(QCloseEvent* event)
{
    layoutManagerItem->setChecked(false);
    if (widgetLayout)
        widgetLayout->ShowLayoutWindow(false);
    // The document hides the window; the event itself is not accepted.
    event->ignore();
    emit Closed();
}

// Enables commands by the layout's flags: bit 1 for those that act on a selected widget, bit 2 for
// those that need several. With flags 2, Raise, Lower, Delete and Size to Fit are off and the
// align commands are on; with 0, all of them are off. Properties and Grid are not touched here.
void DialogWnd::UpdateScreen(int flags)
{
    const bool one = flags & 1;
    const bool several = flags & 2;
    raiseItem->setEnabled(one);
    lowerItem->setEnabled(one);
    deleteItem->setEnabled(one);
    sizeToFitItem->setEnabled(one);
    alignItem->setEnabled(several);
    // The single items are switched as well as the submenu, because each has a shortcut that works
    // without opening the menu.
    for (QAction* item : std::as_const(alignItems))
        item->setEnabled(several);
    for (QToolButton* button : std::as_const(alignButtons))
        button->setEnabled(several);
}

// This and the following slots each pass one fixed widget type to the layout. They take no
// arguments because the command tables store plain member pointers, which leave no place for a
// type. A new type needs a slot here and a row in the tables.
void DialogWnd::NewButton()
{
    widgetLayout->AddWidget(Button);
}
void DialogWnd::NewButtonGroup()
{
    widgetLayout->AddWidget(ButtonGroup);
}
void DialogWnd::NewCheckBox()
{
    widgetLayout->AddWidget(CheckBox);
}
void DialogWnd::NewComboBox()
{
    widgetLayout->AddWidget(ComboBox);
}
void DialogWnd::NewFrame()
{
    widgetLayout->AddWidget(Frame);
}
void DialogWnd::NewGroupBox()
{
    widgetLayout->AddWidget(GroupBox);
}
void DialogWnd::NewLCDNumber()
{
    widgetLayout->AddWidget(LCDNumber);
}
void DialogWnd::NewLabel()
{
    widgetLayout->AddWidget(Label);
}
void DialogWnd::NewLineEdit()
{
    widgetLayout->AddWidget(LineEdit);
}
void DialogWnd::NewListBox()
{
    widgetLayout->AddWidget(ListBox);
}
void DialogWnd::NewListView()
{
    widgetLayout->AddWidget(ListView);
}
void DialogWnd::NewMenuBar()
{
    widgetLayout->AddWidget(MenuBar);
}
void DialogWnd::NewMultiLineEdit()
{
    widgetLayout->AddWidget(MultiLineEdit);
}
void DialogWnd::NewProgressBar()
{
    widgetLayout->AddWidget(ProgressBar);
}
void DialogWnd::NewPushButton()
{
    widgetLayout->AddWidget(PushButton);
}
void DialogWnd::NewRadioButton()
{
    widgetLayout->AddWidget(RadioButton);
}
void DialogWnd::NewScrollBar()
{
    widgetLayout->AddWidget(ScrollBar);
}
void DialogWnd::NewScrollView()
{
    widgetLayout->AddWidget(ScrollView);
}
void DialogWnd::NewSlider()
{
    widgetLayout->AddWidget(Slider);
}
void DialogWnd::NewSpinBox()
{
    widgetLayout->AddWidget(SpinBox);
}
void DialogWnd::NewTabBar()
{
    widgetLayout->AddWidget(TabBar);
}
void DialogWnd::NewUser()
{
    widgetLayout->AddWidget(User);
}

// Flips the check mark and then shows or hides the window to match it, so the mark is the only
// record of the state. A caller must not have flipped the mark already.
void DialogWnd::ViewLayoutMgr()
{
    layoutManagerItem->setChecked(!layoutManagerItem->isChecked());
    widgetLayout->ShowLayoutWindow(layoutManagerItem->isChecked());
}

void DialogWnd::WidgetGeometryChanged(int x, int y, int width, int height)
{
    // Numbers are padded to three places, so the text keeps its length up to 999: 5 and 120 give
    // "X:  5 Y:120".
    positionLabel->setText(QString::asprintf("X:%3d Y:%3d", x, y));
    sizeLabel->setText(QString::asprintf("W:%3d H:%3d", width, height));
}

// Covers the menu items and the buttons in one place, as EnablePaste does for Paste.
void DialogWnd::SetCutCopyEnabled(bool enable)
{
    cutItem->setEnabled(enable);
    copyItem->setEnabled(enable);
    cutButton->setEnabled(enable);
    copyButton->setEnabled(enable);
}

void DialogWnd::WidgetSelected(const QString& name, const QString& variable)
{
    // The name QLabel with the variable title reads "QLabel (title)"; with an empty variable the
    // brackets are left out.
    nameLabel->setText(variable.isEmpty() ? name
                                          : name + QStringLiteral(" (") + variable + QStringLiteral(")"));
    // Cut and Copy stay disabled in a window opened without a main window, even when a widget is
    // selected.
    if (mainWindow)
        SetCutCopyEnabled(true);
}

// Clears all three labels and turns off Cut and Copy. Unlike selecting, this does not depend on
// the main window.
void DialogWnd::WidgetDeselected()
{
    nameLabel->setText(QString());
    positionLabel->setText(QString());
    sizeLabel->setText(QString());
    SetCutCopyEnabled(false);
}

// Undoes the packing from BuildModuleMenus: the upper bits are the module's index and the lower 16
// bits the widget's.
void DialogWnd::NewModuleWidget(int id)
{
    widgetLayout->AddModuleWidget(id >> 16, id & 0xffff);
}

// Serves the module tool buttons. The button's object name is the widget and its parent's object
// name is the module, which holds because the tool bar is the button's parent.
void DialogWnd::NewModuleWidget()
{
    // The sender is known only while a signal is being delivered; called directly, the slot finds
    // no button and does nothing.
    auto* button = qobject_cast<QToolButton*>(sender());
    if (!button || !button->parentWidget())
        return;
    widgetLayout->AddModuleWidget(button->parentWidget()->objectName(), button->objectName());
}

// Runs when the layout manager window was closed by itself. It only clears the mark; the window is
// already gone and need not be hidden again.
void DialogWnd::LayoutWndClosed()
{
    layoutManagerItem->setChecked(false);
}
