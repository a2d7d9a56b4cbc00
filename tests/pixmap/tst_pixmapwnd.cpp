/*
 * Runs the whole editor window, with its menus, tool buttons, status bar, colour frame, preview
 * and dialogs, and checks that what it shows agrees with its canvas. init() creates a document,
 * which supplies the window and, through it, the canvas. A ScriptedPrompt stands in for the user
 * at dialogs and file choosers: a test queues functions or file names, then triggers the action
 * that asks for them. Answers must be queued before that action and in the order the dialogs open.
 * Results are followed through to image pixels, signals, messages and the object list of the main
 * window.
 */
#include "dialogchecks.h"

#include "pixmap/colorbutton.h"
#include "pixmap/colorframe.h"
#include "pixmap/editbutton.h"
#include "pixmap/pixmap.h"
#include "pixmap/pixmapdraw.h"
#include "pixmap/pixmapgenerate.h"
#include "pixmap/pixmapoption.h"
#include "pixmap/pixmaprotate.h"
#include "pixmap/pixmapwnd.h"
#include "pixmap/previewer.h"
#include "scriptedprompt.h"
#include "selectors/colorselectdialog.h"
#include "shell/objectlist.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The pixmap editor window with its colour frame, preview and dialogs,
// reached from the main window as a user would.
class TestPixmapWnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void initialState();
    void pixelSizeAndLineStyle();
    void selectPressesNoTool();
    void editMenuFollowsSelection();
    void statusLabels();
    void toolButtonsShowTheirHelp_data();
    void toolButtonsShowTheirHelp();
    void optionsDialog();
    void optionsRefusesEmptySize();
    void optionsKeepWideImage();
    void rotateDialog();
    void rotateRefusesNoFiniteAngle_data();
    void rotateRefusesNoFiniteAngle();
    void importAndExport();
    void closeHidesThroughDocument();
    void colourFrameButtons();
    void colourFrameEdit();
    void previewerBars();
    void dialogForms();
    void generateDialogRefusesNames_data();
    void generateDialogRefusesNames();
    void metaObjects_data();
    void metaObjects();
    void mainWindowOpensBitmaps();
    void canvasScrollBarsAlongItsEdges();

private:
    // The document is the one object of the three that the tests delete. window and canvas are
    // borrowed from it and are good from init() until cleanup().
    Pixmap* document = nullptr;
    PixmapWnd* window = nullptr;
    PixmapDraw* canvas = nullptr;
};

namespace {

// Finds a menu entry by its exact text, so "Other..." needs its dots. Gives null when no entry has
// that text.
QAction* item(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Lists the checked entries in menu order. Comparing the result with a list of one shows both that
// this entry is checked and that no other entry of the menu is.
QStringList checkedItems(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        if (action->isChecked())
            texts << action->text();
    return texts;
}

// The labels are found by object name, at any depth below the window.
QString label(QWidget* window, const char* name)
{
    return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// An answer for the colour selector: the predefined colour with that id.
std::function<int(QDialog*)> chooseColour(int id)
{
    // Runs while the selector is open: clicks the colour with the captured id, then accepts. The
    // cast is unchecked, so this answer has to be queued where the next dialog to open is the
    // colour selector.
    return [id](QDialog* dialog) {
        static_cast<ColorSelectDialog*>(dialog)->ColorClicked(id);
        return int(QDialog::Accepted);
    };
}

// Takes the canvas as an argument because one test clicks into the window of another document. The
// zoom is read on each call: after a step from 8 to 10, the middle of cell 7 moves from pixel 60
// to 75.
QPoint cellCentre(PixmapDraw* canvas, int x, int y)
{
    const int zoom = canvas->GetZoom();
    return QPoint(x * zoom + zoom / 2, y * zoom + zoom / 2);
}

// Qt lists children in their order below the parent, so an index stands for a fixed place in the
// palette; colourFrameButtons() pins down the colour at each. The edit button is of another class
// and is not included.
QList<ColorButton*> colourButtons(ColorFrame* frame)
{
    return frame->findChildren<ColorButton*>();
}

} // namespace

// Makes a document with a name but no file behind it and waits until its window is on screen, as
// mouse clicks and screenshots need.
void TestPixmapWnd::init()
{
    document = new Pixmap(nullptr, QString());
    document->SetName(QStringLiteral("art.pix"), false);
    window = document->GetWindow();
    canvas = window->GetPixmapDraw();
    document->Show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestPixmapWnd::cleanup()
{
    delete document;
}

// Pins down a new window before any action. The tool is shown in three places, so each is asked:
// the entry "Point", button 1 and canvas mode 1 must agree.
void TestPixmapWnd::initialState()
{
    QCOMPARE(checkedItems(window->GetDrawMenu()), QStringList{"Point"});
    QCOMPARE(checkedItems(window->GetPixelSizeMenu()), QStringList{"1"});
    QCOMPARE(checkedItems(window->GetLineStyleMenu()), QStringList{"Solid"});
    QCOMPARE(window->GetToolGroup()->checkedId(), 1);
    QCOMPARE(window->GetToolGroup()->checkedButton()->toolTip(), QStringLiteral("Draw Pixel"));
    QVERIFY(!item(window->GetToolMenu(), "Grid")->isChecked());
    QCOMPARE(canvas->GetPixmapSize(), QSize(32, 32));
    QCOMPARE(canvas->GetLeftColor(), QColor(Qt::black));
    QCOMPARE(canvas->GetRightColor(), QColor(Qt::white));
    QCOMPARE(canvas->GetMode(), 1);
    QCOMPARE(canvas->GetPenSize(), 1);
    QCOMPARE(canvas->GetPenStyle(), 1);
    QStringList enabled;
    for (QAction* action : window->GetEditMenu()->actions())
        if (!action->isSeparator() && action->isEnabled())
            enabled << action->text();
    // Nothing has been selected or copied yet, so the other entries have nothing to work on.
    QCOMPARE(enabled, QStringList{"Select"});
    QCOMPARE(label(window, "Zoom"), QStringLiteral("Zoom:  8"));
    QCOMPARE(label(window, "PSize"), QString());
    QStringList menus;
    for (QAction* action : window->menuBar()->actions())
        menus << action->text();
    QCOMPARE(menus, (QStringList{"Pixmap", "Edit", "Draw", "Tool"}));
    QStringList drawItems;
    // Each entry carries its mode number as data, and joining text and number checks both at once.
    // The numbers do not follow the menu order: Rectangle, 4, stands before Circle, 3.
    for (QAction* action : window->GetDrawMenu()->actions())
        drawItems << action->text() + QString::number(action->data().toInt());
    QCOMPARE(drawItems, (QStringList{"Point1", "Line2", "Rectangle4", "Circle3", "Fill5"}));
    QCOMPARE(window->GetColorFrame()->GetLeftField()->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(window->GetColorFrame()->GetRightField()->palette().color(QPalette::Window), QColor(Qt::white));
}

void TestPixmapWnd::pixelSizeAndLineStyle()
{
    // "Other..." takes the check mark but leaves the pen size at 1, while a numbered entry such as
    // "8" sets both.
    item(window->GetPixelSizeMenu(), "Other...")->trigger();
    QCOMPARE(canvas->GetPenSize(), 1);
    QCOMPARE(checkedItems(window->GetPixelSizeMenu()), QStringList{"Other..."});
    item(window->GetPixelSizeMenu(), "8")->trigger();
    QCOMPARE(canvas->GetPenSize(), 8);
    QCOMPARE(checkedItems(window->GetPixelSizeMenu()), QStringList{"8"});
    item(window->GetLineStyleMenu(), "Dash Dot")->trigger();
    // The numbers are those of Qt::PenStyle, where SolidLine is 1 and DashDotLine is 4.
    QCOMPARE(canvas->GetPenStyle(), 4);
    QCOMPARE(checkedItems(window->GetLineStyleMenu()), QStringList{"Dash Dot"});
    item(window->GetToolMenu(), "Grid")->trigger();
    QVERIFY(canvas->GetGrid());
    QVERIFY(item(window->GetToolMenu(), "Grid")->isChecked());
    // UseGrid() flips the grid, so this second change turns it off again. Called without the menu,
    // it still has to keep the entry's check mark in step with the canvas.
    window->UseGrid();
    QVERIFY(!canvas->GetGrid());
    QVERIFY(!item(window->GetToolMenu(), "Grid")->isChecked());
}

// Selecting is mode 6, which has no entry in the draw menu and no tool button. Choosing it must
// clear the mark in both places, and choosing a tool afterwards must set both again.
void TestPixmapWnd::selectPressesNoTool()
{
    QTest::mouseClick(window->GetToolGroup()->button(5), Qt::LeftButton);
    QCOMPARE(canvas->GetMode(), 5);
    QCOMPARE(checkedItems(window->GetDrawMenu()), QStringList{"Fill"});
    item(window->GetEditMenu(), "Select")->trigger();
    QCOMPARE(canvas->GetMode(), 6);
    QVERIFY(checkedItems(window->GetDrawMenu()).isEmpty());
    // QButtonGroup gives -1 when none of its buttons is checked.
    QCOMPARE(window->GetToolGroup()->checkedId(), -1);
    item(window->GetDrawMenu(), "Circle")->trigger();
    QCOMPARE(canvas->GetMode(), 3);
    QCOMPARE(window->GetToolGroup()->checkedId(), 3);
    // 9 is not a mode the window accepts, so Circle, 3, stays in force.
    window->ModeChange(9);
    QCOMPARE(canvas->GetMode(), 3);
}

// The menu follows the canvas step by step: a finished selection enables the four entries that
// need one, Copy adds Paste, and Deselect disables all five, ends clipping and returns to the
// point tool.
void TestPixmapWnd::editMenuFollowsSelection()
{
    QMenu* edit = window->GetEditMenu();
    window->Select();
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(canvas, 1, 1));
    QTest::mouseMove(canvas, cellCentre(canvas, 2, 2));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(canvas, 3, 3));
    for (const char* text : {"Deselect", "Clip Selection", "Cut", "Copy"})
        QVERIFY2(item(edit, text)->isEnabled(), text);
    QVERIFY(!item(edit, "Paste")->isEnabled());
    item(edit, "Clip Selection")->trigger();
    QVERIFY(canvas->IsClipped());
    QVERIFY(item(edit, "Clip Selection")->isChecked());
    item(edit, "Copy")->trigger();
    QVERIFY(item(edit, "Paste")->isEnabled());
    item(edit, "Deselect")->trigger();
    for (const char* text : {"Deselect", "Clip Selection", "Cut", "Copy", "Paste"})
        QVERIFY2(!item(edit, text)->isEnabled(), text);
    QVERIFY(!item(edit, "Clip Selection")->isChecked());
    QVERIFY(!canvas->IsClipped());
    QCOMPARE(canvas->GetMode(), 1);
    QCOMPARE(window->GetToolGroup()->checkedId(), 1);
    // The copy buffer still holds the cells: Paste works on the canvas.
    QVERIFY(canvas->Paste());
    // 7 is the mode that Paste() switches to. Deselect disabled the menu entry but left the buffer
    // behind it alone.
    QCOMPARE(canvas->GetMode(), 7);
}

// Numbers are padded to three places straight after the colon, so 3 becomes "X:  3" and 12 becomes
// "H: 12". A size of 0, 0 leaves the size label as it was, so the size of the last drag can still
// be read while the mouse moves on.
void TestPixmapWnd::statusLabels()
{
    window->MouseTracking(3, 4, 0, 0);
    QCOMPARE(label(window, "Pos"), QStringLiteral("X:  3 Y:  4"));
    QCOMPARE(label(window, "Size"), QString());
    window->MouseTracking(2, 2, 3, 12);
    QCOMPARE(label(window, "Size"), QStringLiteral("W:  3 H: 12"));
    window->MouseTracking(5, 6, 0, 0);
    QCOMPARE(label(window, "Size"), QStringLiteral("W:  3 H: 12"));
    canvas->ZoomIn();
    QCOMPARE(label(window, "Zoom"), QStringLiteral("Zoom: 10"));
    // This position comes by way of the canvas's own signal, while the calls above went straight
    // to the window's slot. The cell is found at the new zoom of 10.
    QTest::mouseMove(canvas, cellCentre(canvas, 7, 9));
    QCOMPARE(label(window, "Pos"), QStringLiteral("X:  7 Y:  9"));
}

// The tip both finds the button and names the row; the help is the separate, longer text expected
// in the status bar.
void TestPixmapWnd::toolButtonsShowTheirHelp_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("help");
    const struct
    {
        const char* tip;
        const char* help;
    } buttons[] = {{"Draw Pixel", "Draw single pixels"},
                   {"Draw Line", "Draw a line"},
                   {"Draw Rectangle", "Draw a rectangle"},
                   {"Draw Circle", "Draw a circle"},
                   {"Fill", "Fill area"},
                   {"Zoom in", "Zoom into Pixmap"},
                   {"Zoom out", "Zoom out of Pixmap"}};
    for (const auto& button : buttons)
        QTest::newRow(button.tip) << QString(button.tip) << QString(button.help);
}

// With the pointer on a tool button its help stands in the status bar, where
// the zoom label was, and can be read there.
void TestPixmapWnd::toolButtonsShowTheirHelp()
{
    QFETCH(QString, tip);
    QFETCH(QString, help);
    QToolButton* button = DialogChecks::ToolButtonWithTip(window, tip);
    QVERIFY(button);
    QStatusBar* bar = window->statusBar();
    QLabel* zoom = window->findChild<QLabel*>("Zoom");
    QLabel* firstPermanent = window->findChild<QLabel*>("PSize");

    QTest::mouseMove(button);
    // Hovering and the status message go through the event loop, so the text is polled for instead
    // of being compared once.
    QTRY_COMPARE(bar->currentMessage(), help);
    // QStatusBar hides its ordinary widgets while a temporary message shows, and the zoom label is
    // one of them. Permanent widgets stay, so the help has to share the bar with those.
    QVERIFY(zoom->isHidden());
    // Returns a description of what is wrong, or an empty text when nothing is; the description
    // becomes the failure message.
    const QString problem = DialogChecks::StatusHelpProblem(bar, help, firstPermanent);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Away from the button the zoom label is back as it was.
    QTest::mouseMove(canvas, QPoint(canvas->width() - 2, canvas->height() - 2));
    QTRY_VERIFY(bar->currentMessage().isEmpty());
    QVERIFY(zoom->isVisible());
    QCOMPARE(zoom->text(), QStringLiteral("Zoom:  8"));
}

// Takes the dialog through three outcomes: a new size, a new background colour, and a colour
// chosen but then cancelled.
void TestPixmapWnd::optionsDialog()
{
    ScriptedPrompt prompt;
    QSignalSpy changed(document, &DlgObject::Changed);
    QStringList shown;
    // Notes the title and fields as the window filled them, then enters texts that are not plain
    // numbers. The number at the front counts: "12abc" gives 12 and " 20" gives 20.
    prompt.dialogAnswers << [&shown](QDialog* dialog) {
        shown << dialog->windowTitle() << dialog->findChild<QLineEdit*>("LineEdit_1")->text()
              << dialog->findChild<QLineEdit*>("LineEdit_2")->text();
        dialog->findChild<QLineEdit*>("LineEdit_1")->setText("12abc");
        dialog->findChild<QLineEdit*>("LineEdit_2")->setText(" 20");
        return int(QDialog::Accepted);
    };
    item(window->menuBar()->actions().at(0)->menu(), "Options...")->trigger();
    QCOMPARE(shown, (QStringList{"Options", "32", "32"}));
    QCOMPARE(canvas->GetPixmapSize(), QSize(12, 20));
    QCOMPARE(label(window, "PSize"), QStringLiteral("Width: 12 Height: 20"));
    // The spy watches the document, so this also shows that a change made on the canvas is passed
    // on to it, and once for the whole dialog although width and height both changed.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(canvas->GetBackgroundColor(), QColor(Qt::white));

    // A colour chosen in the selector, then the dialog accepted.
    prompt.dialogAnswers << [](QDialog* dialog) {
        static_cast<PixmapOption*>(dialog)->ChooseNewColor();
        return int(QDialog::Accepted);
    };
    // ChooseNewColor() opens the selector while the options dialog is still running, so the
    // selector takes the second answer in the queue. With the two answers swapped, chooseColour()
    // would be handed the options dialog.
    prompt.dialogAnswers << chooseColour(6);
    window->SetOptions();
    QCOMPARE(canvas->GetBackgroundColor(), QColor(Qt::green));
    // Nothing has been drawn, so cell (0, 0) is background and changes colour together with it.
    QCOMPARE(canvas->GetImage().pixel(0, 0), QColor(Qt::green).rgb());
    // Chosen, then cancelled: nothing changes.
    prompt.dialogAnswers << [](QDialog* dialog) {
        static_cast<PixmapOption*>(dialog)->ChooseNewColor();
        return int(QDialog::Rejected);
    };
    prompt.dialogAnswers << chooseColour(5);
    window->SetOptions();
    QCOMPARE(canvas->GetBackgroundColor(), QColor(Qt::green));
}

// An emptied field reads as 0, so the size asked for is 0 x 32. The refusal names both that size
// and the one kept, and the size label stays blank because no new size was set.
void TestPixmapWnd::optionsRefusesEmptySize()
{
    ScriptedPrompt prompt;
    prompt.dialogAnswers << [](QDialog* dialog) {
        dialog->findChild<QLineEdit*>("LineEdit_1")->setText("");
        return int(QDialog::Accepted);
    };
    window->SetOptions();
    QCOMPARE(canvas->GetPixmapSize(), QSize(32, 32));
    QCOMPARE(prompt.messageTexts(),
             QStringList{"A pixmap cannot have the size 0 x 32 (at least 1 x 1, and not too large to hold); "
                         "it stays 32 x 32."});
    QCOMPARE(label(window, "PSize"), QString());
}

// The fields hold every size an image can have: an untouched OK keeps the image.
void TestPixmapWnd::optionsKeepWideImage()
{
    ScriptedPrompt prompt;
    QTemporaryDir dir;
    QImage image(12345, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    // One red pixel in the last column and row: an image cut short on import or on OK would lose
    // it.
    image.setPixel(12344, 1, qRgb(255, 0, 0));
    QVERIFY(image.save(dir.filePath("wide.png")));
    prompt.fileAnswers << dir.filePath("wide.png");
    window->Import();
    const QImage before = canvas->GetImage();
    QCOMPARE(before.size(), QSize(12345, 2));

    QStringList shown;
    prompt.dialogAnswers << [&shown](QDialog* dialog) {
        shown << dialog->findChild<QLineEdit*>("LineEdit_1")->text()
              << dialog->findChild<QLineEdit*>("LineEdit_2")->text();
        return int(QDialog::Accepted);
    };
    window->SetOptions();
    QCOMPARE(shown, (QStringList{"12345", "2"}));
    QCOMPARE(canvas->GetPixmapSize(), QSize(12345, 2));
    QCOMPARE(canvas->GetImage(), before);
    // 12345 is longer than the three padded places and is written in full, so no blank follows the
    // colon.
    QCOMPARE(label(window, "PSize"), QStringLiteral("Width:12345 Height:  2"));
    QVERIFY(prompt.messageTexts().isEmpty());

    // A size typed to its last digit is taken whole.
    QString typed;
    prompt.dialogAnswers << [&typed](QDialog* dialog) {
        auto* width = dialog->findChild<QLineEdit*>("LineEdit_1");
        width->clear();
        // Typed key by key as a user would, so the field's own length limit applies and all ten
        // digits have to pass it. The dialog is then cancelled, so no image of that width is ever
        // asked for.
        QTest::keyClicks(width, "2000000000");
        typed = width->text();
        return int(QDialog::Rejected);
    };
    window->SetOptions();
    QCOMPARE(typed, QStringLiteral("2000000000"));
    QCOMPARE(canvas->GetImage(), before);
}

// Checks two things in one dialog run: how the angle is read from its text, and what the two
// mirror boxes do to the image.
void TestPixmapWnd::rotateDialog()
{
    ScriptedPrompt prompt;
    canvas->SetLeftColor(Qt::red);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(canvas, 0, 0));
    float angle = -1;
    prompt.dialogAnswers << [&angle](QDialog* dialog) {
        auto* rotate = static_cast<PixmapRotate*>(dialog);
        // As with the sizes, the number at the front counts and the rest is dropped. 45.5 has an
        // exact float value, so the comparison after the dialog can be exact.
        dialog->findChild<QLineEdit*>("LineEdit_1")->setText("45.5deg");
        angle = rotate->GetAngle();
        // An empty angle counts as 0, which leaves mirroring alone to act. Both mirrors together
        // take cell (0, 0) to (31, 31).
        dialog->findChild<QLineEdit*>("LineEdit_1")->setText("");
        dialog->findChild<QCheckBox*>("CheckBox_1")->setChecked(true);
        dialog->findChild<QCheckBox*>("CheckBox_2")->setChecked(true);
        return int(QDialog::Accepted);
    };
    item(window->GetToolMenu(), "Rotate...")->trigger();
    QCOMPARE(angle, 45.5f);
    QCOMPARE(canvas->GetImage().pixel(31, 31), QColor(Qt::red).rgb());
    QCOMPARE(canvas->GetImage().pixel(0, 0), QColor(Qt::white).rgb());
    // Cancelled: nothing.
    window->Rotate();
    QCOMPARE(canvas->GetImage().pixel(31, 31), QColor(Qt::red).rgb());
}

// Each value is too large for a float, whose largest is about 3.4e38; 1e39 would still fit a
// double, while 1e999 exceeds that as well. The blank before the last one shows that the message
// quotes the text trimmed.
void TestPixmapWnd::rotateRefusesNoFiniteAngle_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("1e39") << "1e39";
    QTest::newRow("-1e39") << "-1e39";
    QTest::newRow("1e999") << " 1e999";
}

// An angle too large for a number is refused with a message; nothing changes,
// not even by the mirror boxes.
void TestPixmapWnd::rotateRefusesNoFiniteAngle()
{
    QFETCH(QString, text);
    ScriptedPrompt prompt;
    canvas->SetLeftColor(Qt::red);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(canvas, 0, 0));
    const QImage before = canvas->GetImage();
    prompt.dialogAnswers << [&text](QDialog* dialog) {
        dialog->findChild<QLineEdit*>("LineEdit_1")->setText(text);
        dialog->findChild<QCheckBox*>("CheckBox_1")->setChecked(true);
        return int(QDialog::Accepted);
    };
    window->Rotate();
    QCOMPARE(canvas->GetImage(), before);
    QCOMPARE(prompt.messageTexts(), QStringList{"A pixmap cannot be rotated by the angle " + text.trimmed() +
                                                " (it must be a finite number); it stays as it is."});
}

// Import replaces the image and reports one change; a file that cannot be loaded gives a message
// and leaves the old image in place. Export writes to a name or gives a message when it cannot.
void TestPixmapWnd::importAndExport()
{
    ScriptedPrompt prompt;
    QTemporaryDir dir;
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(dir.path() + "/in.png"));
    QSignalSpy changed(document, &DlgObject::Changed);
    prompt.fileAnswers << dir.path() + "/in.png";
    window->Import();
    QCOMPARE(canvas->GetPixmapSize(), QSize(7, 5));
    QCOMPARE(changed.size(), 1);
    prompt.fileAnswers << dir.path() + "/missing.png";
    window->Import();
    QVERIFY(prompt.messageTexts().last().startsWith("Failed to load pixmap " + dir.path() + "/missing.png"));
    QCOMPARE(canvas->GetPixmapSize(), QSize(7, 5));

    prompt.fileAnswers << dir.path() + "/out";
    window->Export();
    QImage written;
    // The name "out" has no ending to tell the format by, and the export wrote a BMP, so the
    // format is stated when loading it back.
    QVERIFY(written.load(dir.path() + "/out", "BMP"));
    QCOMPARE(written.size(), QSize(7, 5));
    // The directory does not exist, so the file cannot be created and the failure has to be
    // reported.
    prompt.fileAnswers << dir.path() + "/no/such/out.bmp";
    window->Export();
    QVERIFY(prompt.messageTexts().last().startsWith("Couldn't write " + dir.path() + "/no/such/out.bmp"));
}

// Closing hides the window and sets the document's status to hidden, whether it comes from the
// window itself or from the menu. Nothing is destroyed: mode 4 and the red left colour are still
// there after Show().
void TestPixmapWnd::closeHidesThroughDocument()
{
    canvas->SetLeftColor(Qt::red);
    window->ModeChange(4);
    window->close();
    QVERIFY(!window->isVisible());
    QCOMPARE(document->GetStatus(), int(StatusHidden));
    document->Show();
    QCOMPARE(canvas->GetMode(), 4);
    QCOMPARE(canvas->GetLeftColor(), QColor(Qt::red));
    item(window->menuBar()->actions().at(0)->menu(), "Close")->trigger();
    QCOMPARE(document->GetStatus(), int(StatusHidden));
}

// Mouse buttons are reported by their Qt numbers: left 1, right 2, middle 4. Left and right set
// the field and the canvas colour of their side. The middle button is reported as well but changes
// neither the fields nor the canvas.
void TestPixmapWnd::colourFrameButtons()
{
    ColorFrame* frame = window->GetColorFrame();
    const QList<ColorButton*> buttons = colourButtons(frame);
    QCOMPARE(buttons.size(), 18);
    const QColor expected[] = {Qt::white,       Qt::red,       Qt::darkRed, Qt::lightGray, Qt::magenta,
                               Qt::darkMagenta, Qt::gray,      Qt::blue,    Qt::darkBlue,  Qt::darkGray,
                               Qt::green,       Qt::darkGreen, Qt::black,   Qt::yellow,    Qt::darkYellow,
                               Qt::white,       Qt::cyan,      Qt::darkCyan};
    // Compared by position, since white occurs twice, at 0 and 15; colourFrameEdit() relies on
    // that pair.
    for (int i = 0; i < 18; ++i)
        QCOMPARE(buttons.at(i)->palette().color(QPalette::Window), expected[i]);
    // No palette button has been clicked yet, so there is no colour to edit.
    QVERIFY(!frame->GetEditButton()->isEnabled());

    QSignalSpy chosen(frame, &ColorFrame::ColorChanged);
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    QCOMPARE(chosen.takeFirst(), (QVariantList{1, QColor(Qt::red)}));
    QCOMPARE(frame->GetLeftField()->palette().color(QPalette::Window), QColor(Qt::red));
    QCOMPARE(canvas->GetLeftColor(), QColor(Qt::red));
    QTest::mouseClick(buttons.at(12), Qt::RightButton);
    QCOMPARE(chosen.takeFirst(), (QVariantList{2, QColor(Qt::black)}));
    QCOMPARE(canvas->GetRightColor(), QColor(Qt::black));
    QTest::mouseClick(buttons.at(7), Qt::MiddleButton);
    QCOMPARE(chosen.takeFirst(), (QVariantList{4, QColor(Qt::blue)}));
    QCOMPARE(frame->GetLeftField()->palette().color(QPalette::Window), QColor(Qt::red));
    QCOMPARE(frame->GetRightField()->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(canvas->GetLeftColor(), QColor(Qt::red));
    QVERIFY(frame->GetEditButton()->isEnabled());

    // Drawing uses the chosen colours.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(canvas, 2, 2));
    QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier, cellCentre(canvas, 3, 2));
    QCOMPARE(canvas->GetImage().pixel(2, 2), QColor(Qt::red).rgb());
    QCOMPARE(canvas->GetImage().pixel(3, 2), QColor(Qt::black).rgb());
}

// An edit changes two things: the palette button clicked last, and the field that belongs to the
// mouse button used on the edit button. Button 0 is clicked first so that there is one to edit.
void TestPixmapWnd::colourFrameEdit()
{
    ScriptedPrompt prompt;
    ColorFrame* frame = window->GetColorFrame();
    const QList<ColorButton*> buttons = colourButtons(frame);
    QTest::mouseClick(buttons.at(0), Qt::LeftButton); // the first white
    QSignalSpy chosen(frame, &ColorFrame::ColorChanged);
    QColor initial;
    QString title;
    prompt.dialogAnswers << [&initial, &title](QDialog* dialog) {
        // Read before the click on a colour, so it is the colour the selector was opened with.
        initial = static_cast<ColorSelectDialog*>(dialog)->GetColor();
        title = dialog->windowTitle();
        static_cast<ColorSelectDialog*>(dialog)->ColorClicked(10);
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(frame->GetEditButton(), Qt::RightButton);
    QCOMPARE(title, QStringLiteral("Color Selector"));
    QCOMPARE(initial, QColor(Qt::white)); // the right field's colour
    QCOMPARE(chosen.takeFirst(), (QVariantList{2, QColor(Qt::yellow)}));
    QCOMPARE(frame->GetRightField()->palette().color(QPalette::Window), QColor(Qt::yellow));
    QCOMPARE(canvas->GetRightColor(), QColor(Qt::yellow));
    QCOMPARE(buttons.at(0)->palette().color(QPalette::Window), QColor(Qt::yellow));
    // The second white button keeps its colour, so the edit goes to the button that was clicked
    // and not to every button of that colour.
    QCOMPARE(buttons.at(15)->palette().color(QPalette::Window), QColor(Qt::white));
    // Middle button: the right field, reported as 4.
    prompt.dialogAnswers << chooseColour(11);
    QTest::mouseClick(frame->GetEditButton(), Qt::MiddleButton);
    QCOMPARE(chosen.takeFirst(), (QVariantList{4, QColor(Qt::darkRed)}));
    QCOMPARE(frame->GetRightField()->palette().color(QPalette::Window), QColor(Qt::darkRed));
    // The middle button changes the right field, but the canvas does not follow the report of 4
    // and keeps the yellow set through the right button.
    QCOMPARE(canvas->GetRightColor(), QColor(Qt::yellow));
    // Cancelled: nothing.
    QTest::mouseClick(frame->GetEditButton(), Qt::LeftButton);
    QCOMPARE(chosen.size(), 0);
    QCOMPARE(frame->GetLeftField()->palette().color(QPalette::Window), QColor(Qt::white));
    // Dark red comes from the edit before; the cancelled one left both the palette and the left
    // field as they were.
    QCOMPARE(buttons.at(0)->palette().color(QPalette::Window), QColor(Qt::darkRed));
}

// The previewer is given the address of the image. Assigning a new image to the same variable and
// calling UpdateView() is enough for the bars to follow, so the variable has to stay in place
// while the previewer uses it.
void TestPixmapWnd::previewerBars()
{
    Previewer previewer(nullptr);
    previewer.resize(200, 100);
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    previewer.SetPixmap(&image);
    QVERIFY(previewer.GetHorScrollBar()->isHidden());
    QVERIFY(previewer.GetVerScrollBar()->isHidden());
    image = QImage(201, 50, QImage::Format_RGB32);
    image.fill(Qt::red);
    previewer.UpdateView();
    QVERIFY(!previewer.GetHorScrollBar()->isHidden());
    // 16 is 201 - 185: once the bar shows, 15 of the 200 pixels across no longer count as room. An
    // image one pixel too wide can thus be scrolled by 16.
    QCOMPARE(previewer.GetHorScrollBar()->maximum(), 16);
    QVERIFY(previewer.GetVerScrollBar()->isHidden());
    previewer.GetHorScrollBar()->setValue(16);
    image = QImage(20, 20, QImage::Format_RGB32);
    previewer.UpdateView();
    QVERIFY(previewer.GetHorScrollBar()->isHidden());
    // The bar stood at 16 before. Were that offset kept, a small image would be shown shifted with
    // no bar left to bring it back.
    QCOMPARE(previewer.GetHorScrollBar()->value(), 0);

    // In the window the preview shows the canvas's image at its real size.
    canvas->SetLeftColor(Qt::blue);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(canvas, 3, 1));
    const QImage shot = window->GetPreviewer()->grab().toImage();
    // One cell is one pixel here and no frame shifts it, so cell (3, 1) is pixel (3, 1) of the
    // screenshot.
    QCOMPARE(shot.pixel(3, 1), QColor(Qt::blue).rgb());
    QCOMPARE(shot.pixel(4, 1), QColor(Qt::white).rgb());
}

// Shows the three dialogs to compare each control with the size its text needs, then checks how
// values go in and come out. The dialogs are shown first so that their layout and font are
// settled.
void TestPixmapWnd::dialogForms()
{
    // Every text fits its control at the current font.
    PixmapGenerate generate(nullptr, nullptr);
    PixmapOption option(Qt::red, QSize(3, 4), nullptr, nullptr);
    PixmapRotate rotate(nullptr, nullptr);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&generate, &option, &rotate}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        for (QLabel* text : dialog->findChildren<QLabel*>())
            QVERIFY2(text->width() >= text->sizeHint().width(), qPrintable(text->text()));
        // Buttons without a text are let off, as there is nothing on them that could be cut short.
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            QVERIFY2(button->width() >= button->sizeHint().width() || button->text().isEmpty(),
                     qPrintable(button->text()));
    }
    QCOMPARE(option.GetColor(), QColor(Qt::red));
    QCOMPARE(option.GetSize(), QSize(3, 4));
    generate.SetNames("a", "b", "c", "d");
    QString names[4];
    generate.GetNames(names[0], names[1], names[2], names[3]);
    QCOMPARE((QStringList{names[0], names[1], names[2], names[3]}), (QStringList{"a", "b", "c", "d"}));
    // The field numbers do not follow the order of SetNames(): the first name stands in LineEdit_3
    // and the fourth in LineEdit_1.
    QCOMPARE(generate.findChild<QLineEdit*>("LineEdit_3")->text(), QStringLiteral("a"));
    QCOMPARE(generate.findChild<QLineEdit*>("LineEdit_1")->text(), QStringLiteral("d"));
    // Ten digits are as many as the largest int has, 2147483647.
    QCOMPARE(option.findChild<QLineEdit*>("LineEdit_1")->maxLength(), 10);
    QCOMPARE(option.findChild<QLineEdit*>("LineEdit_2")->maxLength(), 10);
    // Only the options dialog sets a caption.
    QCOMPARE(rotate.windowTitle(), QString());
    QCOMPARE(generate.windowTitle(), QString());
    QCOMPARE(option.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(rotate.GetAngle(), 0.0f);
    QVERIFY(!rotate.GetFlipVertical() && !rotate.GetFlipHorizontal());
}

// OK takes only names the bitmap can be generated under; otherwise the
// shown dialog says why and stays open.
void TestPixmapWnd::generateDialogRefusesNames_data()
{
    QTest::addColumn<QStringList>("names"); // variable, length, header, source
    QTest::addColumn<QString>("message");
    // An empty message marks names that are accepted. The test derives the expected result and the
    // dialog's visibility from that, so a row needs no further column.
    QTest::newRow("sound") << QStringList{"logo_data", "logo_len", "logo.h", "logo.cpp"} << QString();
    QTest::newRow("one name for both arrays")
        << QStringList{"logo", "logo", "logo.h", "logo.cpp"}
        << "The data variable and the data length variable have the same name \"logo\"";
    QTest::newRow("one file for both") << QStringList{"logo_data", "logo_len", "logo.h", "logo.h"}
                                       << "The header file name logo.h and the source file name logo.h name "
                                          "one file: one generated file would "
                                          "overwrite the other.";
    QTest::newRow("comment end")
        << QStringList{"logo_data", "logo_len", "logo.h", "art*/logo.cpp"}
        << "The source file name art*/logo.cpp holds \"*/\", which would end the comment at the top of the "
           "generated file.";
    QTest::newRow("a keyword") << QStringList{"logo_data", "int", "logo.h", "logo.cpp"}
                               << "The data length variable name \"int\" is a C++ keyword";
    QTest::newRow("empty") << QStringList{"", "logo_len", "logo.h", "logo.cpp"}
                           << "No data variable name specified";
}

void TestPixmapWnd::generateDialogRefusesNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, message);
    PixmapGenerate dialog(nullptr, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.SetNames(names[0], names[1], names[2], names[3]);
    ScriptedPrompt prompt;
    QPushButton* ok = nullptr;
    // The button is found by its text; ok stays null if no button reads "OK", which the check
    // after the loop catches.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QLatin1String("OK"))
            ok = button;
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(prompt.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    // A refusal does not finish the dialog, so its result still has QDialog's starting value 0,
    // which is Rejected. The visibility check tells this apart from a dialog that was really
    // cancelled.
    QCOMPARE(dialog.result(), int(message.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(dialog.isVisible(), !message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(prompt.requests.first().caption, QStringLiteral("Error..."));
}

// Gives, for each class, its direct base and the slots and signals it declares itself, in order of
// declaration; adding, renaming or moving one needs the same change here. Signatures are in Qt's
// normalised form, without parameter names, where const QColor& is written QColor.
void TestPixmapWnd::metaObjects_data()
{
    QTest::addColumn<const QMetaObject*>("meta");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("slotList");
    QTest::addColumn<QStringList>("signalList");
    QTest::newRow("PixmapDraw") << &PixmapDraw::staticMetaObject << "QFrame"
                                << QStringList{"ZoomIn()",
                                               "ZoomOut()",
                                               "Copy()",
                                               "Cut()",
                                               "Paste()",
                                               "ClipRegion()",
                                               "TimerEvent()",
                                               "HorScrBarChanged(int)",
                                               "VerScrBarChanged(int)"}
                                << QStringList{"Changed()", "MouseTracking(int,int,int,int)",
                                               "ZoomChanged(int)", "CPAvailable()"};
    QTest::newRow("PixmapWnd") << &PixmapWnd::staticMetaObject << "QMainWindow"
                               << QStringList{"MouseTracking(int,int,int,int)",
                                              "ColorChanged(int,QColor)",
                                              "ZoomChanged(int)",
                                              "Import()",
                                              "Export()",
                                              "Close()",
                                              "SetOptions()",
                                              "Rotate()",
                                              "ModeChange(int)",
                                              "PixelSize(int)",
                                              "LineStyles(int)",
                                              "UseGrid()",
                                              "Select()",
                                              "Deselect()",
                                              "Clip()",
                                              "Cut()",
                                              "Copy()",
                                              "CPAvailable()"}
                               << QStringList{"Closed()"};
    QTest::newRow("ColorButton") << &ColorButton::staticMetaObject << "QPushButton" << QStringList{}
                                 << QStringList{"ColorClicked(int,QWidget*)"};
    QTest::newRow("EditButton") << &EditButton::staticMetaObject << "QPushButton" << QStringList{}
                                << QStringList{"Clicked(int)"};
    QTest::newRow("ColorFrame") << &ColorFrame::staticMetaObject << "QFrame"
                                << QStringList{"ColorClicked(int,QWidget*)", "EditColor(int)"}
                                << QStringList{"ColorChanged(int,QColor)"};
    QTest::newRow("Previewer") << &Previewer::staticMetaObject << "QFrame" << QStringList{"ScrBar(int)"}
                               << QStringList{};
    // The slot is expected here and in the base's row below, so both classes have to declare it as
    // a slot.
    QTest::newRow("PixmapOption") << &PixmapOption::staticMetaObject << "PixmapOptionData"
                                  << QStringList{"ChooseNewColor()"} << QStringList{};
    QTest::newRow("PixmapOptionData") << &PixmapOptionData::staticMetaObject << "QDialog"
                                      << QStringList{"ChooseNewColor()"} << QStringList{};
    QTest::newRow("PixmapRotate") << &PixmapRotate::staticMetaObject << "PixmapRotateData" << QStringList{}
                                  << QStringList{};
    QTest::newRow("PixmapRotateData")
        << &PixmapRotateData::staticMetaObject << "QDialog" << QStringList{} << QStringList{};
    QTest::newRow("PixmapGenerate") << &PixmapGenerate::staticMetaObject << "PixmapGenerateData"
                                    << QStringList{} << QStringList{};
    QTest::newRow("PixmapGenerateData")
        << &PixmapGenerateData::staticMetaObject << "QDialog" << QStringList{} << QStringList{};
}

void TestPixmapWnd::metaObjects()
{
    QFETCH(const QMetaObject*, meta);
    QFETCH(QString, base);
    QFETCH(QStringList, slotList);
    QFETCH(QStringList, signalList);
    QCOMPARE(QString::fromLatin1(meta->superClass()->className()), base);
    QStringList slotsFound, signalsFound;
    // Starting at methodOffset() leaves out what the base classes declare, such as the many slots
    // of QWidget.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // Slots and signals go into separate lists because moc stores the signals ahead of the
        // slots. Other methods, such as Q_INVOKABLE ones, are passed over.
        if (method.methodType() == QMetaMethod::Slot)
            slotsFound << QString::fromLatin1(method.methodSignature());
        else if (method.methodType() == QMetaMethod::Signal)
            signalsFound << QString::fromLatin1(method.methodSignature());
    }
    QCOMPARE(slotsFound, slotList);
    QCOMPARE(signalsFound, signalList);
}

// Goes through the main window: a new bitmap, then one opened from a file, then the change mark in
// the object list, which drawing sets and saving clears.
void TestPixmapWnd::mainWindowOpensBitmaps()
{
    ScriptedPrompt prompt;
    QTemporaryDir dir;
    ProjectWnd main;
    main.PixmapNew();
    // The object just made stands at the end of the list; the same is relied on after
    // PixmapOpen(). The cast gives null if the last object is not a Pixmap.
    auto* created = qobject_cast<Pixmap*>(main.GetObjects().last());
    QVERIFY(created);
    QVERIFY(created->GetWindow()->isVisible());
    QVERIFY(created->GetWindow()->windowTitle().startsWith("Paneforge : Untitled-"));

    // Both the bitmap and the document naming it are put into the temporary directory, so Save()
    // below works on this copy and not on the fixture.
    QVERIFY(QFile::copy(TestSupport::fixture("pixmap/logo.bmp"), dir.path() + "/logo.bmp"));
    QVERIFY(TestSupport::writeFile(dir.path() + "/logo.pix", "Wendlet:v1.2:Pixmap:\nPixmap {\n\tFilename {" +
                                                                 dir.path().toUtf8() + "/logo.bmp}\n}\n"));
    prompt.fileAnswers << dir.path() + "/logo.pix";
    main.PixmapOpen();
    auto* opened = qobject_cast<Pixmap*>(main.GetObjects().last());
    QVERIFY(opened && opened != created);
    QVERIFY(opened->GetWindow()->isVisible());
    QCOMPARE(opened->GetWindow()->GetPixmapDraw()->GetPixmapSize(), QSize(3, 2));
    QCOMPARE(opened->GetStatus(), int(StatusShown));
    // Drawing marks its entry in the object list.
    PixmapDraw* drawn = opened->GetWindow()->GetPixmapDraw();
    // Cell (1, 1) exists in the 3 x 2 image, so the click changes a cell; a click beyond the image
    // would change nothing and set no mark.
    QTest::mouseClick(drawn, Qt::LeftButton, Qt::NoModifier, cellCentre(drawn, 1, 1));
    QCOMPARE(main.GetObjectList()->ChangedNames(), QStringList{dir.path() + "/logo.pix"});
    QVERIFY(opened->Save());
    QVERIFY(main.GetObjectList()->ChangedNames().isEmpty());
}

// A larger image than the canvas shows: both scroll bars stand along the
// canvas's right and bottom edges, 15 pixels wide, leaving the corner free.
void TestPixmapWnd::canvasScrollBarsAlongItsEdges()
{
    // 100 x 80 cells are 1000 x 800 pixels once ZoomIn() has gone from 8 to 10. Zooming and
    // switching the grid come after the resize, so the bars have to be in place after those steps
    // too.
    canvas->SetPixmapSize(QSize(100, 80));
    canvas->ZoomIn();
    window->UseGrid();
    QVERIFY(!canvas->GetHorScrollBar()->isHidden());
    QVERIFY(!canvas->GetVerScrollBar()->isHidden());
    // Each bar stops 15 pixels short of the edge where the other one runs, so the 15 x 15 square
    // at the bottom right belongs to neither.
    QCOMPARE(canvas->GetVerScrollBar()->geometry(),
             QRect(canvas->width() - 15, 0, 15, canvas->height() - 15));
    QCOMPARE(canvas->GetHorScrollBar()->geometry(),
             QRect(0, canvas->height() - 15, canvas->width() - 15, 15));
}

// Runs the tests under a QApplication. The moc output included after it holds the meta object in
// which QtTest looks up the test slots by name.
QTEST_MAIN(TestPixmapWnd)
#include "tst_pixmapwnd.moc"
