/*
 * Drives the preferences dialog from outside: a test loads a known settings text with configure(),
 * builds the dialog, acts on its widgets by object name, then compares the settings file byte for
 * byte. Every test calls configure() before it builds a dialog or window, because the global store
 * and the one temporary directory are shared and keep what an earlier test left. File choices and
 * the modal run are answered by a ScriptedPrompt, whose answers have to be queued before the click
 * or trigger that uses them. The slots ending in _data supply rows to the test of the same name.
 */
#include "config/appconf.h"
#include "dialogchecks.h"
#include "documents/dialog.h"
#include "editor/widgetframe.h"
#include "editor/widgetlayout.h"
#include "scriptedprompt.h"
#include "shell/preferencesdialog.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using TestSupport::readFile;
using TestSupport::writeFile;

// The preferences dialog works on the program's own store, re-pointed at a
// temporary HOME; what it writes is read back from the user's file.
class TestPreferences : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and deleted with the test object. It has to outlive every use of the
    // store, since HOME points into it from initTestCase() on.
    QTemporaryDir m_dir;

    QString userFile() const { return m_dir.filePath(".Paneforge"); }

    // Starts the store from this user's file (a null text: no file).
    void configure(const QByteArray& file)
    {
        // The old file goes first, as a null text writes nothing and the previous test's settings
        // would otherwise be loaded. An empty but non-null text still creates an empty file.
        QFile::remove(userFile());
        if (!file.isNull())
            writeFile(userFile(), file);
        // Reload comes last, so that the store takes up the file just written. The path passed
        // lies in the temporary directory, and nothing here creates it.
        globalConfig.Reload(m_dir.filePath("etc"));
    }

    // These lookups search the whole dialog by object name and give null when nothing matches, so
    // renaming a widget in the dialog means renaming it here too.
    static QTreeWidget* list(QDialog& dialog) { return dialog.findChild<QTreeWidget*>("moduleList"); }
    static QLineEdit* gridEdit(QDialog& dialog) { return dialog.findChild<QLineEdit*>("LineEdit_1"); }
    static QPushButton* button(QDialog& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Renders the list as text, so that one comparison covers order, paths and check marks: a
    // checked /m/b.so becomes "[x] /m/b.so".
    static QStringList items(QDialog& dialog)
    {
        QStringList texts;
        QTreeWidget* modules = list(dialog);
        for (int i = 0; i < modules->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = modules->topLevelItem(i);
            texts.append((item->checkState(0) == Qt::Checked ? "[x] " : "[ ] ") + item->text(0));
        }
        return texts;
    }
    // Sets the state through the item instead of a mouse click, which needs no shown window. The
    // row must exist, because topLevelItem() gives null outside the list.
    static void check(QDialog& dialog, int row, bool on = true)
    {
        list(dialog)->topLevelItem(row)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    static void select(QDialog& dialog, int row)
    {
        list(dialog)->setCurrentItem(list(dialog)->topLevelItem(row));
    }

private slots:
    void initTestCase()
    {
        // A failure here keeps QTest from running any test, so none runs without a valid
        // directory. HOME must be set before the first configure().
        QVERIFY(m_dir.isValid());
        qputenv("HOME", m_dir.path().toLocal8Bit());
    }

    // Leaves the store unchanged, so that its flush at exit writes nothing.
    void cleanupTestCase() { configure(QByteArray()); }

    void layoutOfTheDialog()
    {
        configure("QAppModule = 1\n[WidgetModules]\n0 = /usr/lib/paneforge/libdials.so\n"
                  "1 = /usr/lib/paneforge/libcharts.so\n");
        PreferencesDialog dialog;
        QCOMPARE(dialog.objectName(), QString("Preferences"));
        QCOMPARE(dialog.windowTitle(), QString("Paneforge - Preferences"));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.GetTabWidget()->count(), 2);
        QCOMPARE(dialog.GetTabWidget()->tabText(0), QString("Widget Modules"));
        QCOMPARE(dialog.GetTabWidget()->tabText(1), QString("Grid"));
        // Comparing class names through the meta object avoids including the page headers; both
        // arguments are C strings, which QCOMPARE compares by content.
        QCOMPARE(dialog.GetTabWidget()->widget(0)->metaObject()->className(), "ModulesPrefPage");
        QCOMPARE(dialog.GetTabWidget()->widget(1)->metaObject()->className(), "GridPrefPage");
        QCOMPARE(dialog.GetApplyButton()->text(), QString("Apply"));
        QCOMPARE(dialog.GetCancelButton()->text(), QString("Cancel"));
        QCOMPARE(button(dialog, "addModule")->text(), QString("Add ..."));
        QCOMPARE(button(dialog, "updateModule")->text(), QString("Update ..."));
        QCOMPARE(button(dialog, "removeModule")->text(), QString("Remove"));
        QCOMPARE(list(dialog)->headerItem()->text(0), QString("Modules"));

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    // The page children's own limits: the module page's buttons and note
    // have only their height fixed (the grid label's fixed width follows the
    // font); the labels have no frame at all (frame style 0).
    void childLimits_data()
    {
        // In the numeric columns -1 means "not checked". The grid label has -1 for both sizes, so
        // only its frame style is compared.
        QTest::addColumn<QString>("child");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("maxHeight");
        QTest::addColumn<int>("frameStyle");
        // Qt's own default maximum, so a width equal to it has not been restricted.
        const int noLimit = QWIDGETSIZE_MAX;
        QTest::newRow("add") << "addModule" << noLimit << 30 << -1;
        QTest::newRow("update") << "updateModule" << noLimit << 30 << -1;
        QTest::newRow("remove") << "removeModule" << noLimit << 30 << -1;
        QTest::newRow("module note") << "Label_1" << noLimit << 30 << 0;
        // 32767 is smaller than Qt's default maximum, so this row expects a limit that was set
        // explicitly.
        QTest::newRow("module list") << "moduleList" << 32767 << 32767 << -1;
        // The prefix selects the second tab, since both pages have a child named Label_1.
        // "Grid/Label_1" gives page 1 and, after the slash, the name Label_1; a name without a
        // slash is used whole on page 0.
        QTest::newRow("grid label") << "Grid/Label_1" << -1 << -1 << 0;
    }
    void childLimits()
    {
        QFETCH(QString, child);
        QFETCH(int, maxWidth);
        QFETCH(int, maxHeight);
        QFETCH(int, frameStyle);
        configure(QByteArray());
        PreferencesDialog dialog;
        QWidget* page = dialog.GetTabWidget()->widget(child.startsWith("Grid/") ? 1 : 0);
        // Only direct children count, so a widget of the same name deeper in the page cannot be
        // picked up.
        auto* widget = page->findChild<QWidget*>(child.section('/', -1), Qt::FindDirectChildrenOnly);
        QVERIFY(widget);
        if (maxWidth >= 0)
            QCOMPARE(widget->maximumSize(), QSize(maxWidth, maxHeight));
        // A new QFrame already has a plain shadow in its style, which makes the value nonzero; 0
        // therefore needs both shape and shadow cleared.
        if (frameStyle >= 0)
            QCOMPARE(qobject_cast<QFrame*>(widget)->frameStyle(), frameStyle);
    }

    // Shown, at the default font and at 18 points, every page is usable;
    // the focus starts on the module page's first control and Tab runs
    // through each page's controls before the buttons.
    void keyboardAndFit_data()
    {
        QTest::addColumn<int>("points");
        // 0 leaves the application font untouched.
        QTest::newRow("default font") << 0;
        QTest::newRow("18 points") << 18;
    }
    void keyboardAndFit()
    {
        QFETCH(int, points);
        // One module is needed: with an empty list Update and Remove are disabled, and Tab skips
        // disabled widgets, so the expected walk would not match.
        configure("[WidgetModules]\n0 = /m/a.so\n");
        const QFont before = QApplication::font();
        if (points) {
            QFont font = before;
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        {
            // The inner block destroys the dialog before the application-wide font is put back, so
            // it is never laid out again in the other font.
            PreferencesDialog dialog;
            dialog.show();
            // focusWidget() reports nothing until a window of the application is active, hence the
            // activation and the wait before the focus check.
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QCOMPARE(QApplication::focusWidget(), button(dialog, "addModule"));
            const QStringList orders[] = {{"addModule", "updateModule", "removeModule", "moduleList"},
                                          {"LineEdit_1"}};
            for (int i = 0; i < 2; ++i) {
                const QStringList walk = DialogChecks::TabWalk(&dialog, i);
                const QStringList buttons = {"OK", "Apply", "Cancel"};
                // For page 0 the full walk is addModule, updateModule, removeModule, moduleList,
                // OK, Apply, Cancel; for page 1 it is LineEdit_1 and the same three buttons.
                QCOMPARE(walk, orders[i] + buttons);
                QCOMPARE(DialogChecks::PlacementProblems(dialog.GetTabWidget()->widget(i)), QStringList());
            }
        }
        QApplication::setFont(before);
    }

    void emptyConfiguration()
    {
        configure(QByteArray());
        PreferencesDialog dialog;
        QCOMPARE(gridEdit(dialog)->text(), QString("10"));
        QCOMPARE(items(dialog), QStringList());
        QVERIFY(!button(dialog, "updateModule")->isEnabled());
        QVERIFY(!button(dialog, "removeModule")->isEnabled());
        QVERIFY(button(dialog, "addModule")->isEnabled());

        // Applying the defaults writes the grid size and no module entries.
        QTest::mouseClick(dialog.GetApplyButton(), Qt::LeftButton);
        // Neither QAppModule nor an empty [WidgetModules] heading may appear when there are no
        // modules.
        QCOMPARE(readFile(userFile()), QByteArray("GridSize = 10\n"));
    }

    void readsTheStore()
    {
        // The keys 3 and 7 have a gap on purpose. QAppModule = 1 matches neither of them, so the
        // check on /m/b.so shows that it counts positions from 0.
        configure("GridSize = 4\nQAppModule = 1\n[WidgetModules]\n3 = /m/a.so\n7 = /m/b.so\n");
        PreferencesDialog dialog;
        QCOMPARE(gridEdit(dialog)->text(), QString("4"));
        QCOMPARE(items(dialog), (QStringList{"[ ] /m/a.so", "[x] /m/b.so"}));
        QVERIFY(button(dialog, "updateModule")->isEnabled());
        QVERIFY(button(dialog, "removeModule")->isEnabled());
        // Reading the module group must leave the store back at its root, or later reads of
        // top-level keys would look in the wrong group.
        QCOMPARE(globalConfig.GetPath(), QString());

        // Entries are renumbered by list position; QAppModule is a position.
        QTest::mouseClick(dialog.GetApplyButton(), Qt::LeftButton);
        QCOMPARE(readFile(userFile()),
                 QByteArray("GridSize = 4\nQAppModule = 1\n[WidgetModules]\n0 = /m/a.so\n1 = /m/b.so\n"));
    }

    void editAndApply_data()
    {
        // "added" holds the answers to the file prompts, one for each click on Add; "checked"
        // holds row numbers in the list as it stands after those additions.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<QByteArray>("written");
        // Starting without a file, QAppModule is expected above GridSize. Where the file already
        // has both keys, as in a later row, they keep their places.
        QTest::newRow("three modules, second checked")
            << QByteArray() << "12" << QStringList{"/m/a.so", "/m/b.so", "/m/c.so"} << QList<int>{1}
            << QByteArray("QAppModule = 1\nGridSize = 12\n[WidgetModules]\n0 = /m/a.so\n1 = /m/b.so\n"
                          "2 = /m/c.so\n");
        // Row 2 is checked before row 1, yet 1 is the value expected, so being checked earliest
        // does not decide it.
        QTest::newRow("first checked in list order wins")
            << QByteArray() << "10" << QStringList{"/m/a.so", "/m/b.so", "/m/c.so"} << QList<int>{2, 1}
            << QByteArray("QAppModule = 1\nGridSize = 10\n[WidgetModules]\n0 = /m/a.so\n1 = /m/b.so\n"
                          "2 = /m/c.so\n");
        QTest::newRow("grid size not a number")
            << QByteArray() << "abc" << QStringList() << QList<int>() << QByteArray("GridSize = 0\n");
        // Clearing the field stores 0; it neither keeps the old 8 nor falls back to the default of
        // 10.
        QTest::newRow("empty grid size") << QByteArray("GridSize = 8\n") << "" << QStringList()
                                         << QList<int>() << QByteArray("GridSize = 0\n");
        // The module entries are made anew, so their comments go; the others' stay.
        QTest::newRow("added after the listed ones")
            << QByteArray("# mine\nGridSize = 8\nQAppModule = 0\n[WidgetModules] # libs\n0 = /m/a.so\n")
            << "8" << QStringList{"/m/new.so"} << QList<int>{1}
            << QByteArray("# mine\nGridSize = 8\nQAppModule = 1\n[WidgetModules]\n0 = /m/a.so\n"
                          "1 = /m/new.so\n");
        // The file starts with module 0 checked. Once that check is cleared the key has to vanish,
        // not stay at 0.
        QTest::newRow("no check deletes QAppModule")
            << QByteArray("GridSize = 8\nQAppModule = 0\n[WidgetModules]\n0 = /m/a.so\n") << "8"
            << QStringList() << QList<int>() << QByteArray("GridSize = 8\n[WidgetModules]\n0 = /m/a.so\n");
    }

    void editAndApply()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, grid);
        QFETCH(QStringList, added);
        QFETCH(QList<int>, checked);
        QFETCH(QByteArray, written);
        configure(file);
        ScriptedPrompt script;
        // Queued ahead of the clicks below, which take one path each: three paths, three clicks on
        // Add.
        script.fileAnswers = added;
        PreferencesDialog dialog;
        for (int i = 0; i < added.size(); ++i)
            QTest::mouseClick(button(dialog, "addModule"), Qt::LeftButton);
        // Clears whatever the file or the additions checked, so that the "checked" column alone
        // decides the outcome.
        for (int i = 0; i < list(dialog)->topLevelItemCount(); ++i)
            check(dialog, i, false);
        for (int row : checked)
            if (row >= 0)
                check(dialog, row);
        // setText() is not subject to a validator, so "abc" reaches the dialog even if typing it
        // would be refused.
        gridEdit(dialog)->setText(grid);
        QTest::mouseClick(dialog.GetApplyButton(), Qt::LeftButton);
        QCOMPARE(readFile(userFile()), written);
        // Applying again rewrites the same settings.
        QFile::remove(userFile());
        // With the file deleted, the second result can only come from the store in memory,
        // including the "# mine" comment in the row that has one.
        QTest::mouseClick(dialog.GetApplyButton(), Qt::LeftButton);
        QCOMPARE(readFile(userFile()), written);
        QCOMPARE(globalConfig.GetPath(), QString());
    }

    void addUpdateRemove()
    {
        configure(QByteArray("GridSize = 3\nQAppModule = 0\n[WidgetModules]\n0 = /m/a.so\n"));
        // No answer is queued yet, which makes the first file prompt act as cancelled.
        ScriptedPrompt script;
        PreferencesDialog dialog;

        // A cancelled file dialog changes nothing.
        QTest::mouseClick(button(dialog, "addModule"), Qt::LeftButton);
        QCOMPARE(script.requests.size(), 1);
        QCOMPARE(script.requests.at(0).kind, PromptRequest::OpenFile);
        QCOMPARE(script.requests.at(0).directory, QString());
        QCOMPARE(items(dialog), QStringList{"[x] /m/a.so"});

        // Update without a current item asks nothing.
        list(dialog)->setCurrentItem(nullptr);
        // The request count staying at 1 is what shows that no prompt was opened.
        QTest::mouseClick(button(dialog, "updateModule"), Qt::LeftButton);
        QCOMPARE(script.requests.size(), 1);

        // Update starts at the module's file and keeps its check.
        select(dialog, 0);
        script.fileAnswers << "/m/z.so";
        QTest::mouseClick(button(dialog, "updateModule"), Qt::LeftButton);
        QCOMPARE(script.requests.size(), 2);
        // Index 1 is the Update request, as the cancelled Add took index 0. Add started with an
        // empty directory, while Update passes the module's present path.
        QCOMPARE(script.requests.at(1).directory, QString("/m/a.so"));
        QCOMPARE(items(dialog), QStringList{"[x] /m/z.so"});

        // Removing the last item disables Update and Remove; Apply removes every module entry.
        select(dialog, 0);
        QTest::mouseClick(button(dialog, "removeModule"), Qt::LeftButton);
        QCOMPARE(items(dialog), QStringList());
        QVERIFY(!button(dialog, "updateModule")->isEnabled());
        QVERIFY(!button(dialog, "removeModule")->isEnabled());
        QVERIFY(button(dialog, "addModule")->isEnabled());
        QTest::mouseClick(dialog.GetApplyButton(), Qt::LeftButton);
        // QAppModule goes as well, since the module it pointed to was the one removed.
        QCOMPARE(readFile(userFile()), QByteArray("GridSize = 3\n"));
    }

    void okAppliesCancelDoesNot()
    {
        const QByteArray file("GridSize = 5\n");
        configure(file);
        {
            // This dialog is gone before the next one is built, so the second starts from the
            // stored 5 and not from the discarded 9.
            PreferencesDialog dialog;
            gridEdit(dialog)->setText("9");
            dialog.show();
            QTest::mouseClick(dialog.GetCancelButton(), Qt::LeftButton);
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        QCOMPARE(readFile(userFile()), file);
        PreferencesDialog dialog;
        gridEdit(dialog)->setText("9");
        dialog.show();
        QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(readFile(userFile()), QByteArray("GridSize = 9\n"));
        // The store in memory must agree with the file; the fallback of 10 would show up if the
        // key were absent. The 9L matches the long that is returned, as QCOMPARE wants equal
        // types.
        QCOMPARE(globalConfig.ReadEntry("GridSize", 10), 9L);
    }

    // A grid size applied reaches the dialogs opened afterwards.
    void gridReachesNewDialogs()
    {
        // No file means a grid of 10, so the 7 found in the new document below can only come from
        // the Apply.
        configure(QByteArray());
        {
            PreferencesDialog dialog;
            gridEdit(dialog)->setText("7");
            QTest::mouseClick(dialog.GetApplyButton(), Qt::LeftButton);
        }
        QCOMPARE(readFile(userFile()), QByteArray("GridSize = 7\n"));
        Dialog document(nullptr, QString());
        QCOMPARE(document.GetWidgetSet()->GetFrame()->Grid(), 7);
    }

    // The main window's Edit menu runs the dialog modally through the prompt seam.
    void fromTheMainWindow()
    {
        configure(QByteArray("GridSize = 5\n"));
        ProjectWnd window;
        QAction* preferences = nullptr;
        // Menu bar entries without a submenu are skipped. The text has to match exactly, ampersand
        // included.
        for (QAction* menu : window.menuBar()->actions())
            if (menu->menu())
                for (QAction* action : menu->menu()->actions())
                    if (action->text() == "&Preferences")
                        preferences = action;
        QVERIFY(preferences);

        ScriptedPrompt script;
        QString title;
        // Runs while trigger() is still in progress, standing in for the user. The title is copied
        // out because it is compared after the run, and it is captured by reference, so it must
        // outlive the trigger. The returned value is the dialog's own result after OK was clicked.
        script.dialogAnswers << [&title](QDialog* dialog) {
            title = dialog->windowTitle();
            dialog->findChild<QLineEdit*>("LineEdit_1")->setText("15");
            // The static_cast relies on this action opening a PreferencesDialog, as nothing checks
            // the type at run time.
            QTest::mouseClick(static_cast<PreferencesDialog*>(dialog)->GetOkButton(), Qt::LeftButton);
            return dialog->result();
        };
        preferences->trigger();
        // The title is still empty if the scripted answer never ran, so this also proves that the
        // menu action reached the prompt.
        QCOMPARE(title, QString("Paneforge - Preferences"));
        QCOMPARE(readFile(userFile()), QByteArray("GridSize = 15\n"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
