/*
 * Opens a dialog fixture whose reading stops at an unknown widget type and checks what each way of
 * saving asks, writes and leaves marked as changed. A scripted prompt stands in for the user: it
 * hands out queued answers and records the requests, which the tests then filter and count. Each
 * test works on its own file in one temporary directory, which is the current directory for the
 * whole run, and compares the bytes on disk with the fixture to prove that a refused save wrote
 * nothing.
 */
#include "documents/dialog.h"
#include "editor/dialogwnd.h"
#include "editor/widgetlayout.h"
#include "scriptedprompt.h"
#include "shell/objectlist.h"
#include "shell/objectlistitem.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "testsupport.h"
#include "widgets/widgettype.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// A dialog whose file stopped reading early (here a module's widget while
// the module is not loaded) is never saved over that file unasked: every way
// of saving asks first, "Cancel" being the answer taken by default. Save As
// to another file is free, and leaves the document whole there.
class TestReadInPart : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString oldCurrent;

    // The data rows of a test share one file name, so whatever the row before left there, replaced
    // or not, gives way to a fresh copy of the fixture.
    QString copyOfMixer(const QString& name)
    {
        const QString file = dir.filePath(name);
        QFile::remove(file);
        TestSupport::writeFile(file, fixtureText());
        return file;
    }

    static QByteArray fixtureText()
    {
        return TestSupport::readFile(TestSupport::fixture("modules/mixer.dlg"));
    }

    // Compared word for word with the prompt, file path included, so the path must be spelled as
    // it was when the document was opened.
    static QString question(const QString& file)
    {
        return "The dialog file " + file +
               " was read only in part: the widgets from the unknown widget type TestWidgets::Dial on were "
               "not read.\nSaving now replaces the file with the dialog shown in the editor, and what was "
               "not read is lost.";
    }

    // The questions about replacing a file read in part, in order.
    static QList<PromptRequest> replaceQuestions(const ScriptedPrompt& prompt)
    {
        // The message from opening and the exit warning land in the same request list; filtering
        // by kind and opening words keeps them out of the counts.
        QList<PromptRequest> found;
        for (const PromptRequest& request : prompt.requests)
            if (request.kind == PromptRequest::Question && request.text.startsWith("The dialog file "))
                found << request;
        return found;
    }

    // Gives null when no dialog came back and also when the messages differ from this single one,
    // so the prompt must be fresh: a message recorded earlier would make the comparison fail.
    static Dialog* open(ProjectWnd& window, const QString& file, ScriptedPrompt& prompt)
    {
        Dialog* dialog = qobject_cast<Dialog*>(window.OpenObject(file, nullptr));
        if (dialog && prompt.messageTexts() !=
                          QStringList{"Unknown widget type TestWidgets::Dial: the widgets from there on were "
                                      "not read."})
            return nullptr;
        return dialog;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
    }

    // The directory is left before the test object, and dir with it, is destroyed, since some
    // systems refuse to remove the current directory.
    void cleanupTestCase() { QDir::setCurrent(oldCurrent); }

    void everySaveAsksFirst_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QList<int>>("answers"); // to the exit warning, then to the question
        QTest::addColumn<bool>("replaced");
        for (const char* way : {"Ctrl+S", "Save button", "Save All", "exit warning"}) {
            // The exit warning comes before the question and uses up the first answer. "Cancel"
            // thus queues {0, 1} for the exit and {1} for the other ways; "by default" queues {0}
            // or nothing, so the question itself finds no answer and its default button counts.
            const QList<int> exit = QString(way) == "exit warning" ? QList<int>{0} : QList<int>{};
            QTest::addRow("%s, by default", way) << way << exit << false;
            QTest::addRow("%s, Cancel", way) << way << exit + QList<int>{1} << false;
            QTest::addRow("%s, Replace", way) << way << exit + QList<int>{0} << true;
        }
    }

    void everySaveAsksFirst()
    {
        QFETCH(QString, way);
        QFETCH(QList<int>, answers);
        QFETCH(bool, replaced);
        const QString file = copyOfMixer("mixer.dlg");
        ProjectWnd window;
        ScriptedPrompt prompt;
        Dialog* dialog = open(window, file, prompt);
        QVERIFY(dialog);
        QVERIFY(!dialog->LoadedCompletely());
        ObjectList* list = window.GetObjectList();

        // Unchanged, it holds nothing up: the exit asks nothing.
        if (way == "exit warning") {
            QVERIFY(TestSupport::endsProgram([&] { window.quit(); }));
            // The one request is the message from opening the file, so quitting added none.
            QCOMPARE(prompt.requests.size(), 1);
        }

        dialog->GetWidgetSet()->AddWidget(Label);
        QCOMPARE(list->ChangedNames(), QStringList{file});
        // Queued only after opening and the first quit, so the answers meet just the prompts of
        // the save under test.
        prompt.buttonAnswers = answers;
        bool ended = false;
        if (way == "Ctrl+S") {
            DialogWnd* editor = dialog->GetWindow();
            QVERIFY(editor->isVisible());
            // Qt matches a window's shortcuts only while that window is active, so the key press
            // has to wait for the activation.
            QApplication::setActiveWindow(editor);
            QVERIFY(QTest::qWaitForWindowActive(editor));
            QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        } else if (way == "Save button") {
            QToolButton* save = nullptr;
            // The button is found by its tooltip; if that wording changes, the check below fails
            // instead of a null pointer being clicked.
            for (QToolButton* button : dialog->GetWindow()->findChildren<QToolButton*>())
                if (button->toolTip() == "Save Dialog (Ctrl+S)")
                    save = button;
            QVERIFY(save);
            save->click();
        } else if (way == "Save All") {
            window.ObjectSave();
        } else {
            ended = TestSupport::endsProgram([&] { window.quit(); });
        }

        const QList<PromptRequest> asked = replaceQuestions(prompt);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().text, question(file));
        QCOMPARE(asked.first().caption, QString("Warning"));
        QCOMPARE(asked.first().buttons, (QStringList{"Replace", "Cancel"}));
        // Both values are indexes into the button list above: 1 is "Cancel", so neither Enter nor
        // Escape replaces the file.
        QCOMPARE(asked.first().defaultButton, 1);
        QCOMPARE(asked.first().escapeButton, 1);
        const QByteArray text = TestSupport::readFile(file);
        if (replaced) {
            // What was read (no widget came before the Dial) and the edit.
            QVERIFY(!text.contains("TestWidgets::Dial") && !text.contains("PushButton"));
            QVERIFY(text.contains("WindowCaption {Mixer}\n"));
            QVERIFY(text.contains("\nLabel {\n"));
            QVERIFY(list->ChangedNames().isEmpty());
            QVERIFY(dialog->LoadedCompletely());
        } else {
            QCOMPARE(text, fixtureText());
            QCOMPARE(list->ChangedNames(), QStringList{file});
            QVERIFY(!dialog->LoadedCompletely());
        }
        // The exit waits while the document keeps its changes.
        if (way == "exit warning")
            QCOMPARE(ended, replaced);

        // Once replaced, the file holds what the document shows: no more questions.
        if (replaced) {
            dialog->GetWidgetSet()->AddWidget(Label);
            QVERIFY(dialog->Save());
            // Requests pile up over the whole test, so a count still at 1 means that the second
            // save asked nothing.
            QCOMPARE(replaceQuestions(prompt).size(), 1);
        }
    }

    void saveAsToAnotherFileIsFree()
    {
        const QString file = copyOfMixer("saveas.dlg");
        const QString other = dir.filePath("other.dlg");
        QFile::remove(other);
        ProjectWnd window;
        ScriptedPrompt prompt;
        Dialog* dialog = open(window, file, prompt);
        QVERIFY(dialog);

        // The same file under another spelling is still that file.
        prompt.fileAnswers << "./saveas.dlg";
        // The relative name resolves to the opened file because the current directory is dir. No
        // button answer is queued, so the question falls back to "Cancel" and SaveAs reports
        // failure.
        QVERIFY(!dialog->SaveAs());
        QCOMPARE(replaceQuestions(prompt).size(), 1);
        QCOMPARE(TestSupport::readFile(file), fixtureText());

        prompt.fileAnswers << other;
        QVERIFY(dialog->SaveAs());
        // Still the one question from the refused attempt above; the new name added none.
        QCOMPARE(replaceQuestions(prompt).size(), 1);
        QCOMPARE(TestSupport::readFile(file), fixtureText());
        const QByteArray saved = TestSupport::readFile(other);
        QVERIFY(saved.contains("WindowCaption {Mixer}\n"));
        QVERIFY(!saved.contains("TestWidgets::Dial") && !saved.contains("PushButton"));
        // Whole there: saving again asks nothing.
        QVERIFY(dialog->LoadedCompletely());
        dialog->GetWidgetSet()->AddWidget(Label);
        QVERIFY(dialog->Save());
        QCOMPARE(replaceQuestions(prompt).size(), 1);
        QCOMPARE(TestSupport::readFile(file), fixtureText());
    }

    void wholeFilesAskNothing()
    {
        QByteArray text = fixtureText();
        const int dial = int(text.indexOf("TestWidgets::Dial {"));
        // Cuts from the start of the Dial block up to the PushButton that follows it: with the two
        // at 500 and 800, 300 bytes go and the PushButton stays. Nothing unknown is left to stop
        // the reading.
        text.remove(dial, text.indexOf("PushButton {") - dial);
        const QString file = dir.filePath("whole.dlg");
        QVERIFY(TestSupport::writeFile(file, text));
        ProjectWnd window;
        ScriptedPrompt prompt;
        Dialog* dialog = qobject_cast<Dialog*>(window.OpenObject(file, nullptr));
        QVERIFY(dialog);
        QVERIFY(dialog->LoadedCompletely());
        QVERIFY(dialog->Save());
        // Counts requests of every kind, so opening must have been silent as well as saving.
        QCOMPARE(prompt.requests.size(), 0);
    }
};

// Widgets need a QApplication, which this macro sets up before running the slots. The moc output
// is included after it because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestReadInPart)
#include "tst_readinpart.moc"
