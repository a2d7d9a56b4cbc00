// At a font DPI of 144 Qt paints every window at 1.5 device pixels per
// pixel. Every frame of every window and dialog must show whole there, as it
// does at 96 dpi: a line that falls between two device pixels must not be
// lost (it was for the lists and text areas drawn in the style's plain
// frame); and every page is as usable as at 96 dpi.
#include "dialogchecks.h"
#include "scriptedprompt.h"

#include "codegen/generatedialog.h"
#include "config/appconf.h"
#include "documents/dialog.h"
#include "editor/dialogwnd.h"
#include "editor/griddialog.h"
#include "editor/widgetlayout.h"
#include "layout/layouthelper.h"
#include "layout/layoutwnd.h"
#include "pixmap/pixmap.h"
#include "pixmap/pixmapgenerate.h"
#include "pixmap/pixmapoption.h"
#include "pixmap/pixmaprotate.h"
#include "pixmap/pixmapwnd.h"
#include "project/makeedit.h"
#include "project/projectdialog.h"
#include "project/tmakedialog.h"
#include "properties/dialogpropdialog.h"
#include "properties/propertysetup.h"
#include "properties/widgetpropdialog.h"
#include "selectors/colorselectdialog.h"
#include "selectors/fontselectdialog.h"
#include "selectors/signalselectdialog.h"
#include "shell/preferencesdialog.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "shell/tabdialog.h"
#include "testsupport.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

// The setup and cleanup functions move the home folder, the configuration and the current folder
// into one temporary folder for the whole run, so the tests may name files such as a.h freely
// without touching the user's. Each window is made on the stack of its test and handed to check().
class TestFontDpi : public QObject
{
    Q_OBJECT

    QTemporaryDir work;
    // Filled by initTestCase() before it changes anything, so that cleanupTestCase() can go back
    // to it.
    QString oldCurrent;
    QByteArray oldHome;

    // Shows the window and checks it; a tab dialog on every page.
    static void check(QWidget* window, const QString& name)
    {
        window->show();
        // A failing QVERIFY2 normally leaves only check(), not the test that called it, so the
        // remaining windows of that test are still shown and reported. The name tells which window
        // failed.
        QVERIFY2(QTest::qWaitForWindowExposed(window), qPrintable(name));
        auto* tabs = qobject_cast<TabDialog*>(window);
        // A window that is no TabDialog gets one pass with i = 0 and no page check. A tab dialog
        // with three pages gets three passes, and the frames of the whole window are checked again
        // in each, because other pages are hidden while one is current.
        for (int i = 0; i < (tabs ? tabs->GetTabWidget()->count() : 1); ++i) {
            QString shown = name;
            QStringList problems;
            if (tabs) {
                tabs->GetTabWidget()->setCurrentIndex(i);
                shown += ", " + tabs->GetTabWidget()->tabText(i);
                // Changing the page may only post layout requests. They are delivered here, so
                // that the placement check reads settled geometry.
                QCoreApplication::sendPostedEvents();
                problems << DialogChecks::PlacementProblems(tabs->GetTabWidget()->widget(i));
            }
            problems << DialogChecks::FrameProblems(window);
            // Problems of placement and of frames are reported together, under the window's name
            // and the tab's text.
            QVERIFY2(problems.isEmpty(), qPrintable(shown + ": " + problems.join("; ")));
        }
    }

private slots:
    void initTestCase()
    {
        // 144 / 96 = 1.5. At any other ratio the frames would not fall between device pixels as
        // intended, and the tests below would pass without showing anything.
        QCOMPARE(qApp->devicePixelRatio(), 1.5);
        QVERIFY(work.isValid());
        // Nothing of the user's configuration is read or written.
        oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(work.path()));
        globalConfig.Reload(work.path());
        oldCurrent = QDir::currentPath();
        // Relative names given to the dialogs now resolve inside the temporary folder.
        QVERIFY(QDir::setCurrent(work.path()));
        // The program's own font.
        QFont font(QStringLiteral("helvetica"), 12);
        font.setStyleHint(QFont::Helvetica);
        QApplication::setFont(font);
        // Done once here, before the first property dialog is made.
        PropertySetup::Install();
    }

    // The temporary folder is left before its QTemporaryDir is destroyed, which removes it with
    // its contents.
    void cleanupTestCase()
    {
        QDir::setCurrent(oldCurrent);
        qputenv("HOME", oldHome);
    }

    void widgetProperties_data()
    {
        QTest::addColumn<int>("type");
        // The rows run over the type numbers from 0 to WidgetTypeCount - 1, so a type added below
        // the count is tested without a change here.
        for (int type = 0; type < WidgetTypeCount; ++type)
            QTest::newRow(qPrintable(WidgetTypes::TypeName(type))) << type;
    }

    void widgetProperties()
    {
        QFETCH(int, type);
        QWidget surface;
        // Destruction runs in reverse: the dialog goes before the widget it was given, and the
        // widget before the surface it was made on. Keep the declarations in this order.
        std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&surface, type));
        WidgetPropDialog dialog(widget.get(), nullptr, "Properties");
        check(&dialog, QStringLiteral("Widget Properties"));
    }

    void dialogs()
    {
        // Messages go to this object while it is in scope, so the test does not stop at a message
        // box.
        ScriptedPrompt prompt;
        Dialog document(nullptr, QString());
        DialogPropDialog properties(&document, nullptr, nullptr);
        check(&properties, QStringLiteral("Window Properties"));
        ColorSelectDialog colour(QColor(40, 120, 200));
        check(&colour, QStringLiteral("colour"));
        FontSelectDialog font(DlgFont(QStringLiteral("Times"), 14, DlgFont::Bold, true));
        check(&font, QStringLiteral("font"));
        const QStringList signalList{QStringLiteral("clicked()"), QStringLiteral("toggled(bool)")};
        // The list is passed by address, hence a named variable declared before the dialog, which
        // outlives it.
        SignalSelectDialog signal(&signalList);
        check(&signal, QStringLiteral("signal"));
        GenerateDialog generate(QStringLiteral("a.dlg"), QStringLiteral("A"), QStringLiteral("a.h"),
                                QStringLiteral("a.cpp"), QStringLiteral("adata.h"),
                                QStringLiteral("adata.cpp"));
        check(&generate, QStringLiteral("generate"));
        GridDialog grid(nullptr, "GridDialog", 10);
        check(&grid, QStringLiteral("grid"));
        PreferencesDialog preferences;
        check(&preferences, QStringLiteral("preferences"));
        ProjectDialog project;
        check(&project, QStringLiteral("project"));
        // Written before the next two dialogs are made, as both are given its path.
        QVERIFY(TestSupport::writeFile(work.filePath("Makefile"), "all:\n\techo made\n"));
        TMakeDialog tmake(work.filePath("Makefile"));
        check(&tmake, QStringLiteral("tmake"));
        MakeEdit makefile(work.filePath("Makefile"));
        check(&makefile, QStringLiteral("Makefile"));
        PixmapGenerate pixmapGenerate(nullptr, nullptr);
        check(&pixmapGenerate, QStringLiteral("bitmap generate"));
        PixmapOption option(Qt::white, QSize(32, 32), nullptr, nullptr);
        check(&option, QStringLiteral("bitmap options"));
        PixmapRotate rotate(nullptr, nullptr);
        check(&rotate, QStringLiteral("bitmap rotate"));
    }

    void windows()
    {
        ScriptedPrompt prompt;
        ProjectWnd main;
        main.NewObject(1);
        // The argument selects the kind of document: the casts expect a Dialog for 0 and a Pixmap
        // for 2.
        auto* dialog = qobject_cast<Dialog*>(main.NewObject(0));
        auto* pixmap = qobject_cast<Pixmap*>(main.NewObject(2));
        // Both pointers are used below, so a wrong kind has to end the test here.
        QVERIFY(dialog && pixmap);
        check(&main, QStringLiteral("main window"));
        check(dialog->GetWindow(), QStringLiteral("editing window"));
        check(pixmap->GetWindow(), QStringLiteral("bitmap editor"));

        // The layout window with a page for each kind of item.
        WidgetLayout* set = dialog->GetWidgetSet();
        set->AddWidget(PushButton);
        LayoutWnd& layouts = set->GetLayoutHelper().GetLayoutWnd();
        layouts.show();
        layouts.NewRootItem(1);
        layouts.InsertGridLayout();
        layouts.InsertGridRow();
        layouts.InsertLayoutWidget();
        int index = 0;
        // The iterator visits nested items too. Each one is made current and the same window is
        // checked again, as what it shows depends on the current item.
        for (QTreeWidgetItemIterator item(layouts.GetTreeView()); *item; ++item, ++index) {
            layouts.GetTreeView()->setCurrentItem(*item);
            check(&layouts, QStringLiteral("layout window, item %1").arg(index));
        }
        // On an empty tree the loop would check nothing and pass. More than one item shows that
        // the insertions above reached the tree.
        QVERIFY(index > 1);
    }
};

// Written out instead of using QTEST_MAIN, which would construct the application with no place
// before it to set the variable. initTestCase() checks that the setting took effect.
int main(int argc, char** argv)
{
    // Qt reads the font DPI as it starts.
    qputenv("QT_FONT_DPI", "144");
    QApplication app(argc, argv);
    TestFontDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontdpi.moc"
