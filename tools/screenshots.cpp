// Writes a PNG of every window, dialog and page of the program into the
// folder named on the command line, for a look by eye:
//
//     paneforge_screenshots DIR [--points N]
//
// at the program's font (helvetica 12), or at N points. It checks nothing;
// the tests do that.

#include "codegen/generatedialog.h"
#include "config/appconf.h"
#include "documents/dialog.h"
#include "editor/dialogwnd.h"
#include "editor/griddialog.h"
#include "editor/selectionrecord.h"
#include "editor/widgetlayout.h"
#include "layout/layouthelper.h"
#include "layout/layoutwnd.h"
#include "pixmap/pixmap.h"
#include "pixmap/pixmapdraw.h"
#include "pixmap/pixmapgenerate.h"
#include "pixmap/pixmapoption.h"
#include "pixmap/pixmaprotate.h"
#include "pixmap/pixmapwnd.h"
#include "project/makeedit.h"
#include "project/project.h"
#include "project/projectdialog.h"
#include "project/tmakedialog.h"
#include "properties/dialogpropdialog.h"
#include "properties/propertysetup.h"
#include "properties/widgetpropdialog.h"
#include "scriptedprompt.h"
#include "selectors/colorselectdialog.h"
#include "selectors/fontselectdialog.h"
#include "selectors/signalselectdialog.h"
#include "shell/preferencesdialog.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "shell/safefile.h"
#include "shell/tabdialog.h"
#include "widgets/dlgwidget.h"
#include "widgets/signalconnection.h"
#include "widgets/widgettype.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstdio>
#include <memory>

namespace {

// Writes the pictures and counts the results. A failed picture is reported and counted but doesn't
// stop the run, and main turns the count into the exit code.
class Shots
{
public:
    explicit Shots(const QString& folder) : folder(folder) {}

    // Shows the window and writes it as it is; a tab dialog once for each page.
    void Take(QWidget* window, const QString& name)
    {
        window->show();
        // A window that isn't exposed in time only causes a message; the picture is still tried,
        // since grab renders the widget itself and doesn't copy the screen.
        if (!QTest::qWaitForWindowExposed(window))
            std::fprintf(stderr, "%s was never shown\n", qPrintable(name));
        auto* tabs = qobject_cast<TabDialog*>(window);
        if (!tabs) {
            Write(window, name);
            return;
        }
        // Each page has to be made current before it is written, because only the current one is
        // drawn. A tab 1 titled "Line Edit" in a window named x is passed on as x-1-Line Edit.
        for (int i = 0; i < tabs->GetTabWidget()->count(); ++i) {
            tabs->GetTabWidget()->setCurrentIndex(i);
            Write(window, QStringLiteral("%1-%2-%3").arg(name).arg(i).arg(tabs->GetTabWidget()->tabText(i)));
        }
    }

    // Writes the widget as it shows now.
    void Write(QWidget* widget, const QString& name)
    {
        QString base = name;
        // Tab and item texts end up in file names, so everything but letters, digits, underscores
        // and hyphens is dropped: x-1-Line Edit becomes x-1-LineEdit. Names that differ only in
        // dropped characters would overwrite each other, which is why callers with free text also
        // put an index in.
        base.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")));
        const QString file = QDir(folder).filePath(base + QStringLiteral(".png"));
        // The picture is encoded in memory first, so a failed encoding never reaches the file.
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        // Preset for the case where save fails: the condition below then stops before
        // SafeFile::Write, which would otherwise supply the reason.
        QString error = QStringLiteral("the image could not be made");
        if (widget->grab().save(&png, "PNG") && SafeFile::Write(file, png.data(), &error)) {
            ++written;
        } else {
            ++failed;
            std::fprintf(stderr, "Couldn't write %s: %s\n", qPrintable(file), qPrintable(error));
        }
    }

    int written = 0;
    // Public because documentWindows also raises it when there is nothing to take a picture of.
    int failed = 0;

private:
    QString folder;
};

// Writes the input documents the windows are opened on. Relative names land in the current folder,
// which main has set to the temporary one by then.
bool writeFile(const QString& path, const QByteArray& text)
{
    QString error;
    if (SafeFile::Write(path, text, &error))
        return true;
    std::fprintf(stderr, "Couldn't write %s: %s\n", qPrintable(path), qPrintable(error));
    return false;
}

// Holds no widgets, because insertEveryType adds them. Its size of 600 by 400 is what the grid of
// positions there has to fit.
const QByteArray emptyDialog = "Wendlet:v1.2:Dialog:\nDialog {\n\tClassName {Widgets}\n}\n"
                               "WidgetLayout {\nInitialPos {-1 -1}\nSize {600 400}\nMinSize {0 0}\n"
                               "MaxSize {32767 32767}\nGrid {10}\n}\n";

// One widget of every type, inserted as the editor inserts them, in type order.
QList<DlgWidget*> insertEveryType(WidgetLayout* set)
{
    QList<DlgWidget*> widgets;
    for (int type = 0; type < WidgetTypeCount; ++type) {
        set->AddWidget(type);
        // The new widget is found through the selection, so this relies on AddWidget leaving it
        // selected. With nothing selected there is no widget to place, and the type is skipped.
        if (set->GetSelection().isEmpty())
            continue;
        DlgWidget* widget = set->FindDlgWidget(set->GetSelection().first()->widget);
        // Four columns 145 apart and rows 65 apart leave gaps of 10 between widgets of 135 by 55.
        // Type 21 lands in column 1, row 5, at 155,335, and ends at 390, inside the dialog's
        // height of 400.
        widget->SetGeometry(QRect(10 + (type % 4) * 145, 10 + (type / 4) * 65, 135, 55));
        widgets << widget;
    }
    return widgets;
}

// A dialog laid out with every kind of layout item.
const QByteArray layoutDialog = "Wendlet:v1.2:Dialog:\nDialog {\n\tClassName {Laid}\n}\n"
                                "WidgetLayout {\nInitialPos {-1 -1}\nSize {300 220}\nMinSize {0 0}\n"
                                "MaxSize {32767 32767}\nGrid {10}\n"
                                "Label {\n\t\tRect {0 0 100 30}\n\t\tName {Label_1}\n\t\tText {Name:}\n}\n"
                                "LineEdit {\n\t\tRect {0 40 100 30}\n\t\tName {LineEdit_1}\n}\n"
                                "PushButton {\n\t\tRect {0 80 100 30}\n\t\tName {PushButton_1}\n"
                                "\t\tText {OK}\n}\n"
                                "Box_Layout-1{\n\tDirection {TopToBottom}\n\tBorder {5}\n\tAutoBorder {5}\n"
                                "\tName {}\n\tStrut {0}\n\tStretch {1}\n}\n"
                                "Grid_Layout-1.1{\n\tBorder {5}\n\tAutoBorder {5}\n\tName {cells}\n"
                                "\tColumnInfo {5 1}\n\tColumnInfo {5 1}\n\tBoxStretch {1}\n}\n"
                                "Grid_Row-1.1.1{\n\tStretch {1}\n\tSpacing {0}\n}\n"
                                "Layout_Widget-1.1.1.1{\n\tWidget {Label_1}\n\tBoxStretch {1}\n"
                                "\tAlignment {36}\n}\n"
                                "Layout_Widget-1.1.1.2{\n\tWidget {LineEdit_1}\n\tBoxStretch {1}\n"
                                "\tAlignment {36}\n}\n"
                                "Grid_Row-1.1.2{\n\tStretch {1}\n\tSpacing {0}\n}\n"
                                "Grid_Spacer-1.1.2.1{\n}\n"
                                "Box_Spacing-1.2{\n\tSpacing {15}\n}\n"
                                "Box_Stretch-1.3{\n\tStretch {1}\n}\n"
                                "Layout_Widget-1.4{\n\tWidget {PushButton_1}\n\tBoxStretch {1}\n"
                                "\tAlignment {36}\n}\n}\n";

// The main window with a project of both kinds of document, the editing
// windows, every widget's property dialog, Window Properties and the layout
// window with each item's page.
void documentWindows(Shots& shots)
{
    // In an indexed image setPixel takes a position in the colour table, so the table has to be
    // set first. 0 is the white ground, 1 red and 2 blue.
    QImage logo(24, 20, QImage::Format_Indexed8);
    logo.setColorTable({qRgb(255, 255, 255), qRgb(200, 0, 0), qRgb(0, 0, 200)});
    logo.fill(0);
    // Draws a cross: red runs from 2,2 to 17,17 and blue from 19,2 to 4,17, both inside the 24 by
    // 20 image.
    for (int i = 2; i < 18; ++i) {
        logo.setPixel(i, i, 1);
        logo.setPixel(21 - i, i, 2);
    }
    QBuffer bmp;
    bmp.open(QIODevice::WriteOnly);
    logo.save(&bmp, "BMP");
    // All the files are written before the project is opened, since demo.prj names the three
    // documents and logo.pix in turn names logo.bmp.
    writeFile(QStringLiteral("logo.bmp"), bmp.data());
    writeFile(QStringLiteral("widgets.dlg"), emptyDialog);
    writeFile(QStringLiteral("laid.dlg"), layoutDialog);
    writeFile(QStringLiteral("logo.pix"), "Wendlet:v1.2:Pixmap:\nPixmap {\n\tFilename {logo.bmp}\n}\n");
    writeFile(QStringLiteral("demo.prj"), "Wendlet:v1.2:Project:\nProject {\nName {demo}\n"
                                          "Dialog {widgets.dlg}\nDialog {laid.dlg}\nPixmap {logo.pix}\n}\n");

    ProjectWnd main;
    auto* project = qobject_cast<Project*>(main.OpenObject(QStringLiteral("demo.prj"), nullptr));
    // The cast gives null both when nothing was opened and when it isn't a project. Fewer than
    // three members would make the fixed indexes below run past the end.
    if (!project || project->GetMembers().size() != 3) {
        std::fprintf(stderr, "The project of the screenshots could not be opened\n");
        // Counted by hand, because no picture is attempted on this path and the program would
        // otherwise report success.
        ++shots.failed;
        return;
    }
    shots.Take(&main, QStringLiteral("mainwindow"));

    // The members are taken by position, in the order demo.prj lists them: the two dialogs, then
    // the pixmap.
    auto* widgets = qobject_cast<Dialog*>(project->GetMembers().at(0));
    auto* laid = qobject_cast<Dialog*>(project->GetMembers().at(1));
    auto* logoDocument = qobject_cast<Pixmap*>(project->GetMembers().at(2));
    if (widgets && widgets->GetWindow()) {
        // The widgets go in before the window's picture is taken, and the returned list then
        // drives the property dialogs.
        const QList<DlgWidget*> placed = insertEveryType(widgets->GetWidgetSet());
        shots.Take(widgets->GetWindow(), QStringLiteral("dialogwindow"));
        for (DlgWidget* widget : placed) {
            // The label's Bitmap page shows every setting filled in.
            if (widget->GetType() == Label)
                widget->SetBitmapSettings(true, false, false, true, QStringLiteral("logo_data"),
                                          QStringLiteral("logo_len"), QStringLiteral("logo.bmp"));
            // One dialog per widget, gone before the next is made. The label's bitmap settings are
            // put in above it, so that they are there when its dialog is built.
            WidgetPropDialog dialog(widget, nullptr, "Properties");
            shots.Take(&dialog, QStringLiteral("widget-") + WidgetTypes::TypeName(widget->GetType()));
        }
        DialogPropDialog properties(widgets);
        shots.Take(&properties, QStringLiteral("windowproperties"));
    }
    if (laid && laid->GetWindow()) {
        shots.Take(laid->GetWindow(), QStringLiteral("dialogwindow-layout"));
        // A reference to the window that the layout helper holds, so it isn't deleted here.
        LayoutWnd& layouts = laid->GetWidgetSet()->GetLayoutHelper().GetLayoutWnd();
        layouts.show();
        int index = 0;
        // Walks the whole tree, nested items included. The running index keeps the files of items
        // with the same text apart.
        for (QTreeWidgetItemIterator item(layouts.GetTreeView()); *item; ++item, ++index) {
            // Making the item current is what brings up its page, so it has to come before the
            // picture.
            layouts.GetTreeView()->setCurrentItem(*item);
            shots.Take(&layouts, QStringLiteral("layoutwindow-%1-%2").arg(index).arg((*item)->text(0)));
        }
    }
    if (logoDocument && logoDocument->GetWindow())
        shots.Take(logoDocument->GetWindow(), QStringLiteral("bitmapeditor-logo"));
}

// One image pixel covers zoom by zoom pixels on the canvas. At a zoom of 8, cell 5,5 gives 44,44,
// well away from the borders to its neighbours.
QPoint cellCentre(PixmapDraw* canvas, int x, int y)
{
    const int zoom = canvas->GetZoom();
    return QPoint(x * zoom + zoom / 2, y * zoom + zoom / 2);
}

// All three points are image cells. The move in between gives the tool a position while the button
// is held, as a real drag would, and the release comes at the end point.
void drag(PixmapDraw* canvas, QPoint from, QPoint via, QPoint to)
{
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(canvas, from.x(), from.y()));
    QTest::mouseMove(canvas, cellCentre(canvas, via.x(), via.y()));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(canvas, to.x(), to.y()));
}

// The bitmap editor drawn on with its tools, a selection, its tool menu, and
// a larger image scrolled with the grid on.
void bitmapEditor(Shots& shots)
{
    // Made without a file, so the name is set by hand.
    Pixmap document(nullptr, QString());
    document.SetName(QStringLiteral("art.pix"), false);
    PixmapWnd* window = document.GetWindow();
    PixmapDraw* canvas = window->GetPixmapDraw();
    document.Show();
    if (!QTest::qWaitForWindowExposed(window))
        return;
    // All the cells used below have to lie inside 24 by 20; the farthest is 22,18.
    canvas->SetPixmapSize(QSize(24, 20));
    canvas->SetLeftColor(Qt::red);
    // The tool is chosen before the drag, since the same mouse events mean something else to each
    // tool.
    window->ModeChange(DrawRectangle);
    drag(canvas, {2, 2}, {6, 6}, {12, 10});
    canvas->SetLeftColor(Qt::blue);
    window->ModeChange(DrawFill);
    // Cell 5,5 lies within the rectangle drawn from 2,2 to 12,10, so the blue fill starts inside
    // it.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(canvas, 5, 5));
    window->ModeChange(DrawCircle);
    canvas->SetLeftColor(Qt::darkGreen);
    drag(canvas, {14, 8}, {18, 12}, {22, 18});
    window->Select();
    drag(canvas, {1, 12}, {5, 14}, {9, 17});
    // The marquee doesn't appear at once, so the picture waits for it, two seconds at most. If it
    // stays away, the picture is still written without it.
    if (!QTest::qWaitFor([canvas] { return canvas->IsMarqueeShown(); }, 2000))
        std::fputs("The selection's marquee never showed\n", stderr);
    // Gives the window the last cell of the selection drag and its distance from the start at
    // 1,12: 9 - 1 = 8 and 17 - 12 = 5.
    window->MouseTracking(9, 17, 8, 5);
    shots.Write(window, QStringLiteral("bitmapeditor"));
    shots.Write(canvas, QStringLiteral("bitmapeditor-canvas"));
    // popup returns at once, where exec would wait for a choice, so the open menu can be written
    // and then hidden.
    window->GetToolMenu()->popup(window->mapToGlobal(QPoint(0, 0)));
    shots.Write(window->GetToolMenu(), QStringLiteral("bitmapeditor-toolmenu"));
    window->GetToolMenu()->hide();

    window->Deselect();
    canvas->SetPixmapSize(QSize(100, 80));
    canvas->ZoomIn();
    window->UseGrid();
    // A scroll bar clamps its value to its range, so the image is first made larger and zoomed in
    // to leave something to scroll.
    canvas->GetHorScrollBar()->setValue(3);
    shots.Write(window, QStringLiteral("bitmapeditor-scrolled"));
}

// The dialogs that stand alone: selectors, code generation, grid,
// preferences, projects and bitmaps.
void dialogs(Shots& shots)
{
    // The dialogs are shown and never executed, so none of them waits for an answer. They all stay
    // alive until the function ends.
    ColorSelectDialog colour(QColor(40, 120, 200));
    shots.Take(&colour, QStringLiteral("colorselect"));
    FontSelectDialog font(DlgFont(QStringLiteral("Times"), 14, DlgFont::Bold, true));
    shots.Take(&font, QStringLiteral("fontselect"));
    QWidget surface;
    std::unique_ptr<DlgWidget> button(CreateDlgWidget(&surface, PushButton));
    QStringList signalList;
    button->GetSignals(signalList);
    // The dialog is given a pointer to the list, so the list is declared before it and outlives
    // it.
    SignalSelectDialog signal(&signalList);
    // toggled with a bool is among the signals a push button offers, so the connection shown fits
    // the list.
    signal.SetConnection(SignalConnection(Protected, "toggled", "OnToggle", "bool"));
    shots.Take(&signal, QStringLiteral("signalselect"));

    GenerateDialog generate(QStringLiteral("forms/settings.dlg"), QStringLiteral("Settings"),
                            QStringLiteral("settings.h"), QStringLiteral("settings.cpp"),
                            QStringLiteral("settingsdata.h"), QStringLiteral("settingsdata.cpp"));
    // One box is off and the other on, so the picture shows both states.
    generate.SetClassFilesChecked(false);
    generate.SetDataFilesChecked(true);
    shots.Take(&generate, QStringLiteral("generatedialog"));
    GridDialog grid(nullptr, "GridDialog", 10);
    shots.Take(&grid, QStringLiteral("griddialog"));
    PreferencesDialog preferences;
    shots.Take(&preferences, QStringLiteral("preferences"));

    // Written before the two dialogs below that are opened on it by name.
    writeFile(QStringLiteral("Makefile"), "all: demo\n\ndemo: demo.o\n\t$(CXX) -o $@ $^\n");
    ProjectDialog project;
    project.SetName(QStringLiteral("demo"));
    shots.Take(&project, QStringLiteral("projectdialog"));
    TMakeDialog tmake(QStringLiteral("Makefile"));
    shots.Take(&tmake, QStringLiteral("tmakedialog"));
    MakeEdit makefile(QStringLiteral("Makefile"));
    shots.Take(&makefile, QStringLiteral("makeedit"));

    PixmapGenerate pixmapGenerate(nullptr, nullptr);
    pixmapGenerate.SetNames(QStringLiteral("logo_data"), QStringLiteral("logo_len"), QStringLiteral("logo.h"),
                            QStringLiteral("logo.cpp"));
    shots.Take(&pixmapGenerate, QStringLiteral("pixmapgenerate"));
    PixmapOption option(Qt::white, QSize(32, 32), nullptr, nullptr);
    shots.Take(&option, QStringLiteral("pixmapoption"));
    PixmapRotate rotate(nullptr, nullptr);
    shots.Take(&rotate, QStringLiteral("pixmaprotate"));
}

// The offscreen platform's remarks on what it cannot do say nothing about the program.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Matches only the beginning of the text, so other messages still get through. An installed
    // handler replaces Qt's own output, which is why the rest has to be printed here.
    if (text.startsWith(QLatin1String("This plugin does not support")) ||
        text.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

// Returns 2 for wrong arguments, 1 when a folder or a picture fails and 0 otherwise. The order of
// the setup matters: platform and message handler before QApplication; folder, configuration and
// font before the first window.
int main(int argc, char** argv)
{
    // QApplication reads this variable as it is constructed, so it is set beforehand. A platform
    // chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    // Asks QApplication instead of argv, because Qt has already removed the options it understands
    // itself. The first entry is the program's name.
    QStringList arguments = QApplication::arguments().mid(1);
    int points = 12;
    const int pointsAt = arguments.indexOf(QStringLiteral("--points"));
    // When --points comes last, after the folder, it has no value and stays in the list. The list
    // then has two entries and the usage text follows.
    if (pointsAt >= 0 && pointsAt + 1 < arguments.size()) {
        // toInt gives 0 for text that isn't a number, and the check below refuses it together with
        // zero and negative sizes.
        points = arguments.at(pointsAt + 1).toInt();
        arguments.remove(pointsAt, 2);
    }
    if (arguments.size() != 1 || points < 1) {
        std::fputs("usage: paneforge_screenshots DIR [--points N]\n", stderr);
        return 2;
    }
    // Made absolute while the caller's folder is still current; after setCurrent below, a relative
    // name would point into the temporary folder.
    const QString folder = QDir(arguments.first()).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "Couldn't make the folder %s\n", qPrintable(folder));
        return 1;
    }

    // The documents and the configuration live in a folder of their own, so
    // that nothing of the user's is read or written.
    QTemporaryDir work;
    // The folder is deleted with everything in it when work goes out of scope at the end of main.
    if (!work.isValid())
        return 1;
    // HOME is changed before the configuration is reloaded, so that whatever looks it up from here
    // on finds the temporary folder.
    qputenv("HOME", QFile::encodeName(work.path()));
    globalConfig.Reload(work.path());
    QDir::setCurrent(work.path());

    QFont font(QStringLiteral("helvetica"), points);
    // The hint steers Qt to a similar font where no helvetica is installed, so pictures from
    // different machines can still differ.
    font.setStyleHint(QFont::Helvetica);
    QApplication::setFont(font);
    PropertySetup::Install();
    // Whatever a window would ask gets its default answer.
    ScriptedPrompt prompt;

    Shots shots(folder);
    dialogs(shots);
    documentWindows(shots);
    bitmapEditor(shots);
    // Prints what the windows asked during the run, apart from requests of the kind Exec. These
    // lines are only information and don't change the exit code.
    for (const PromptRequest& request : prompt.requests)
        if (request.kind != PromptRequest::Exec)
            std::fprintf(stderr, "%s\n", qPrintable(Prompt::batchLine(request)));

    std::printf("%d screenshots in %s\n", shots.written, qPrintable(folder));
    return shots.failed == 0 ? 0 : 1;
}
