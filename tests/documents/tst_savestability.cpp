#include "documents/dialog.h"
#include "editor/dialogwnd.h"
#include "scriptedprompt.h"
#include "shell/prompt.h"
#include "stdcapture.h"
#include "testsupport.h"

#include <QAbstractEventDispatcher>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

// A dialog file opened and saved once saves to the same bytes when it is
// opened and saved again, however long the document lived in between.
class TestSaveStability : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // However long the document lives before it is saved: every timer that
    // its live widgets (or Qt inside them) started has fired, and the events
    // posted to them are delivered. False when a timer keeps running.
    static bool settle(const Dialog& dialog)
    {
        const QWidget* window = dialog.GetWindow();
        if (!window)
            return true;
        const auto idle = [window] {
            QCoreApplication::sendPostedEvents();
            for (QObject* object : window->findChildren<QObject*>())
                if (!QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty())
                    return false;
            return true;
        };
        return QTest::qWaitFor(idle, 5000);
    }

    QByteArray openAndSave(const QByteArray& text, const QString& name)
    {
        const QString file = dir.filePath(name);
        if (!TestSupport::writeFile(file, text))
            return QByteArray();
        Dialog dialog(nullptr, QString());
        dialog.SetName(file, false);
        if (!dialog.Load())
            return QByteArray();
        if (!settle(dialog))
            return QByteArray();
        // Saving over a file read only in part asks; the answer here is "Replace".
        ScriptedPrompt answers;
        if (!dialog.LoadedCompletely())
            answers.buttonAnswers << 0;
        if (!dialog.Save())
            return QByteArray();
        return TestSupport::readFile(file);
    }

private slots:
    void secondSaveIsTheFirst_data()
    {
        QTest::addColumn<QByteArray>("text");
        QDirIterator fixtures(TestSupport::fixture(QString()), {"*.dlg"}, QDir::Files,
                              QDirIterator::Subdirectories);
        while (fixtures.hasNext()) {
            const QString file = fixtures.next();
            QTest::newRow(qPrintable(QDir(TestSupport::fixture(QString())).relativeFilePath(file)))
                << TestSupport::readFile(file);
        }
        const QByteArray head = "Wendlet:v1.2:Dialog:\nWidgetLayout {\n";
        QTest::newRow("crossed limits") << head + "Label {\nRect {0 0 50 20}\nMaximumSize {1 1}\n"
                                                  "MinimumSize {30 30}\nMaximumSize {10 40}\n}\n}\n";
        QTest::newRow("empty limits") << head + "Frame {\nMinimumSize {}\nMaximumSize {}\n}\n}\n";
        QTest::newRow("combo box resized by a timer")
            << head + "ComboBox {\nAutoResize {TRUE}\nItem {x}\nItem {a long entry here}\n"
                      "Rect {0 0 30 25}\n}\n}\n";
        QTest::newRow("label auto-resize")
            << head + "Label {\nText {some text}\nAutoResize {TRUE}\nRect {0 0 300 25}\n}\n}\n";
        // A second layout block takes the frame out of the first one's layout,
        // which gave it no size: a free widget keeps at least a pixel.
        QTest::newRow("widget left a layout that gave it no size")
            << head + "Frame {\nName {Frame_2}\n}\nBox_Layout-1{\n}\nLayout_Widget-1.1{\nWidget "
                      "{Frame_2}\n}\n}\n"
                      "WidgetLayout {\nBox_Layout-1{\n}\n}\n";
        // A "Rect" after the layouts lays them out at its size; "Size" holds.
        QTest::newRow("layout laid out at a size the file does not keep")
            << head + "Size {200 105}\nFrame {\nName {Frame_1}\n}\nBox_Layout-1{\n}\n"
                      "Layout_Widget-1.1{\nWidget {Frame_1}\n}\nRect {10 40 260 50}\n}\n";
        // A box holding a grid on a surface too low for it: the label is laid
        // out without height, and Qt would measure it without its margins
        // from then on.
        QTest::newRow("framed label squeezed by a box holding a grid")
            << head + "Size {260 2}\nLabel {\nRect {10 10 100 30}\nName {Label_1}\nText {Label_1}\n"
                      "FrameMargin {1}\n}\nPushButton {\nName {PushButton_1}\nText {OK}\n}\n"
                      "Box_Layout-1{\n}\nGrid_Layout-1.1{\nColumnInfo {5 1}\nColumnInfo {5 1}\n}\n"
                      "Grid_Row-1.1.1{\n}\nLayout_Widget-1.1.1.1{\nWidget {Label_1}\n}\n"
                      "Layout_Widget-1.1.1.2{\nWidget {PushButton_1}\n}\n}\n";
        // The older "Rect" key sizes the surface before the layout is built;
        // the "Size" read before it is applied after.
        QTest::newRow("layout after an older rect")
            << head + "Size {200 100}\nRect {0 0 50 40}\nFrame {\nName {Frame_1}\n}\nBox_Layout-1{\n}\n"
                      "Layout_Widget-1.1{\nWidget {Frame_1}\n}\n}\n";
    }

    void secondSaveIsTheFirst()
    {
        QFETCH(QByteArray, text);
        ScriptedPrompt prompt;
        OutputCapture quiet;
        const QByteArray first = openAndSave(text, "first.dlg");
        QVERIFY(!first.isEmpty());
        const QByteArray second = openAndSave(first, "second.dlg");
        quiet.finish();
        QCOMPARE(QString::fromUtf8(second), QString::fromUtf8(first));
    }

    // Crossing limits: the one read last holds, the other gives way.
    void lastLimitHolds()
    {
        ScriptedPrompt prompt;
        OutputCapture quiet;
        const QByteArray saved = openAndSave(
            TestSupport::readFile(TestSupport::fixture("documents/unstable/limits.dlg")), "limits.dlg");
        quiet.finish();
        QVERIFY(saved.contains("\t\tRect {10 10 1 1}\n"));
        QVERIFY(saved.contains("\t\tMinimumSize {0 0}\n\t\tMaximumSize {1 1}\n"));
        // An empty maximum leaves the limit as it was.
        QVERIFY(saved.contains("\t\tRect {10 40 80 30}\n"));
        QVERIFY(saved.contains("\t\tMinimumSize {20 20}\n\t\tMaximumSize {32767 32767}\n"));
        // One number changes only the width.
        QVERIFY(saved.contains("\t\tMinimumSize {40 40}\n\t\tMaximumSize {40 32767}\n"));
    }

    void comboBoxKeepsItsRect()
    {
        ScriptedPrompt prompt;
        const QByteArray saved = openAndSave(
            TestSupport::readFile(TestSupport::fixture("documents/unstable/autoresize.dlg")), "combo.dlg");
        QVERIFY(saved.contains("\t\tRect {10 10 120 25}\n"));
    }
};

QTEST_MAIN(TestSaveStability)
#include "tst_savestability.moc"
