/*
 * Checks that the static Prompt calls get their answers without a user, from a ScriptedPrompt that
 * acts as the handler while it lives or from batch mode. A test queues answers, makes the calls,
 * then compares the results and the recorded requests. Handler and batch mode are shared by the
 * tests, so whatever one test changes must be put back before the next.
 */
#include "scriptedprompt.h"
#include "shell/prompt.h"

#include <QDialog>
#include <QtTest>

class TestPrompt : public QObject
{
    Q_OBJECT

private slots:
    void batchLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << "Cannot write"
                               << ""
                               << "Cannot write";
        QTest::newRow("file prefix") << "Please update this input file using WendletUpd"
                                     << "empty.dlg"
                                     << "empty.dlg: Please update this input file using WendletUpd";
        // The pair "\r\n" must give one space, not two, while a lone "\n" or "\r" gives one as
        // well.
        QTest::newRow("line ends") << "one\ntwo\r\nthree\rfour"
                                   << ""
                                   << "one two three four";
    }

    void batchLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, file);
        QFETCH(QString, line);
        PromptRequest request;
        request.text = text;
        request.file = file;
        QCOMPARE(Prompt::batchLine(request), line);
    }

    void scriptedAnswersAndDefaults()
    {
        ScriptedPrompt script;
        // The first question uses up this answer; the second finds none left and returns the
        // default 0 passed to it.
        script.buttonAnswers << 1;
        QCOMPARE(Prompt::question(nullptr, "Q", "first", {"Yes", "No"}, 0), 1);
        QCOMPARE(Prompt::question(nullptr, "Q", "second", {"Yes", "No"}, 0), 0);
        QCOMPARE(Prompt::warning(nullptr, "Warning", "third"), 0);
        QCOMPARE(Prompt::getSaveFileName(nullptr, "Save", "", "*.dlg"), QString());
        script.fileAnswers << "a.dlg";
        QCOMPARE(Prompt::getOpenFileName(nullptr, "Open", "", "*.dlg"), QString("a.dlg"));
        QCOMPARE(script.messageTexts(), QStringList({"first", "second", "third"}));
        QCOMPARE(script.requests.size(), 5);
        // Requests are kept in call order: two questions, the warning, then the save request at
        // index 3.
        QCOMPARE(script.requests.at(3).filter, QString("*.dlg"));
    }

    void scriptedExecRunsTheGivenAnswer()
    {
        ScriptedPrompt script;
        QDialog dialog;
        dialog.setWindowTitle("Grid");
        script.dialogAnswers << [](QDialog* d) { return d->windowTitle() == "Grid" ? 1 : 0; };
        QCOMPARE(Prompt::exec(&dialog), 1);
        // The single answer is spent, so the same dialog now ends as rejected.
        QCOMPARE(Prompt::exec(&dialog), int(QDialog::Rejected));
        QCOMPARE(script.requests.at(0).kind, PromptRequest::Exec);
    }

    void handlerIsRestored()
    {
        PromptHandler* before = Prompt::handler();
        {
            // The inner block ends the script's life before the last check, since its destruction
            // is what brings the former handler back.
            ScriptedPrompt script;
            QVERIFY(Prompt::handler() == &script);
        }
        QVERIFY(Prompt::handler() == before);
    }

    void batchModeTakesDefaultsWithoutShowing()
    {
        Prompt::setBatchMode(true);
        QDialog dialog;
        QCOMPARE(Prompt::exec(&dialog), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        // The default is 1 here, so a result that merely named the first button would fail.
        QCOMPARE(Prompt::question(nullptr, "Q", "batch question", {"Yes", "No"}, 1), 1);
        QCOMPARE(Prompt::getOpenFileName(nullptr, "Open", "", "*"), QString());
        Prompt::setBatchMode(false);
    }
};

QTEST_MAIN(TestPrompt)
#include "tst_prompt.moc"
