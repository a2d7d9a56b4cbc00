/*
 * Exercises copy, cut and paste between dialogs of a real project window. Copying writes the
 * selected widgets in the dialog file format to the window's buffer, to the system clipboard and
 * to a transfer file, and pasting reads them back through that file with the normal reader. Each
 * test builds dialogs with NewObject, places widgets through add, and then compares texts,
 * selections, signals and the dialog's status. init runs before each test and gives it a new
 * window.
 */
#include "documents/dialog.h"
#include "editor/dialogwnd.h"
#include "editor/widgetframe.h"
#include "editor/widgetlayout.h"
#include "scriptedprompt.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "stdcapture.h"
#include "testsupport.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void copyWritesSelection();
    void copyOfNothing();
    void unwritableTransferFile_data();
    void unwritableTransferFile();
    void pasteIntoOtherDialogKeepsNames();
    void pasteIntoSameDialogFreesNames();
    void cutDeletesAndMarksChanged();
    void cutOfSurfaceOnly();
    void lineEndComesBackAsBlank();
    void foreignTextDisablesPaste();
    void strayCharactersOfAPasteAreReported();

private:
    // Relies on AddWidget leaving the new widget first in the selection. Callers count on this
    // too: several tests copy or cut straight after add without selecting anything.
    static QWidget* add(Dialog* d, int type, const QRect& rect)
    {
        WidgetLayout* set = d->GetWindow()->GetWidgetLayout();
        set->AddWidget(type);
        QWidget* live = set->GetSelection().first()->widget;
        set->FindDlgWidget(live)->SetGeometry(rect);
        return live;
    }
    // Takes the expected text from the widget's own writer, so the tests need not spell out each
    // property of each widget type.
    static QString blockOf(WidgetLayout* set, QWidget* live)
    {
        QString text;
        QTextStream s(&text);
        set->FindDlgWidget(live)->SaveProperties(s, true);
        s.flush();
        return text;
    }
    std::unique_ptr<ProjectWnd> main;
    QTemporaryDir transferDir;
};

// Qt Test calls this before each test function and each data row. The new window is built before
// the old one is destroyed. The transfer file lies in a temporary directory, away from any file
// used outside the tests; the system clipboard is not reset here.
void TestClipboard::init()
{
    main = std::make_unique<ProjectWnd>();
    main->SetClipboardFile(transferDir.filePath(QStringLiteral("transfer")));
}

void TestClipboard::copyWritesSelection()
{
    auto* d = qobject_cast<Dialog*>(main->NewObject(0));
    WidgetLayout* set = d->GetWindow()->GetWidgetLayout();
    QWidget* a = add(d, PushButton, QRect(10, 20, 100, 30));
    QWidget* b = add(d, Label, QRect(150, 20, 80, 20));
    // The widgets are selected in the reverse of the order in which they were made. The expected
    // text has b before a, so the order of selection decides, not that of creation.
    set->ClearSelection();
    set->AddToSelection(b);
    set->AddToSelection(a);
    // The spies start after the setup, so they count the signals of the copy alone.
    QSignalSpy dataSet(d, &DlgObject::CPDataSet);
    QSignalSpy changed(d, &DlgObject::Changed);
    const int status = d->GetStatus();
    d->CopySelectedWidgets();
    const QString expected =
        "Wendlet:v1.2:Dialog:\nWidgetLayout {\n" + blockOf(set, b) + blockOf(set, a) + "}\n";
    QCOMPARE(main->ClipboardBuffer(), expected);
    // The expected text comes from the same writer as the copy, so one literal line makes sure
    // that the geometry is really in it.
    QVERIFY(blockOf(set, a).contains("\t\tRect {10 20 100 30}\n"));
    QCOMPARE(QApplication::clipboard()->text(), expected);
    QCOMPARE(dataSet.count(), 1);
    QCOMPARE(changed.count(), 0);
    // Copying must not mark the dialog as changed: no Changed signal, and the same status as
    // before.
    QCOMPARE(d->GetStatus(), status);
    QVERIFY(d->GetWindow()->pasteAction()->isEnabled());
}

void TestClipboard::unwritableTransferFile_data()
{
    QTest::addColumn<bool>("cut");
    QTest::newRow("copy") << false;
    QTest::newRow("cut") << true;
}

// Paste reads the widgets back through the transfer file: when it cannot be
// written, cut and copy say so at once, and a paste says it again and reads
// nothing.
void TestClipboard::unwritableTransferFile()
{
    QFETCH(bool, cut);
    // The directory "gone" is never created, so the file cannot be opened, and the system's reason
    // for that is part of the expected message.
    const QString transfer = transferDir.filePath(QStringLiteral("gone/transfer"));
    main->SetClipboardFile(transfer);
    auto* from = qobject_cast<Dialog*>(main->NewObject(0));
    auto* to = qobject_cast<Dialog*>(main->NewObject(0));
    add(from, PushButton, QRect(10, 20, 100, 30));
    ScriptedPrompt prompt;
    const QString message = "Couldn't write the clipboard transfer file " + transfer +
                            ": No such file or directory\nWidgets cannot be pasted until it can be written.";
    if (cut)
        from->CutSelectedWidgets();
    else
        from->CopySelectedWidgets();
    QCOMPARE(prompt.messageTexts(), QStringList{message});
    QCOMPARE(prompt.requests.first().caption, QStringLiteral("Error..."));
    // The system clipboard has the widgets all the same.
    QVERIFY(QApplication::clipboard()->text().contains(QLatin1String("PushButton {")));

    // The paste adds a second, identical message to the list and leaves the target dialog empty.
    to->PasteSelectedWidgets();
    QCOMPARE(prompt.messageTexts(), (QStringList{message, message}));
    QCOMPARE(to->GetWindow()->GetWidgetLayout()->WidgetCount(), 0);

    // Once it can be written, the copy puts the widgets there.
    main->SetClipboardFile(transferDir.filePath(QStringLiteral("transfer")));
    from->CopySelectedWidgets();
    // Still two messages: this copy succeeded without a word. In the cut row the widget has
    // already left the dialog, so the file is compared with the buffer and not with fixed text. It
    // holds the buffer plus one more line end.
    QCOMPARE(prompt.messageTexts().size(), 2);
    QCOMPARE(QString::fromUtf8(TestSupport::readFile(transferDir.filePath(QStringLiteral("transfer")))),
             main->ClipboardBuffer() + QLatin1Char('\n'));
}

void TestClipboard::copyOfNothing()
{
    auto* d = qobject_cast<Dialog*>(main->NewObject(0));
    d->CopySelectedWidgets();
    // With nothing selected the text is the header line alone, without a WidgetLayout block.
    // Pasting it adds nothing, as the count below shows.
    QCOMPARE(main->ClipboardBuffer(), QStringLiteral("Wendlet:v1.2:Dialog:\n"));
    auto* other = qobject_cast<Dialog*>(main->NewObject(0));
    other->PasteSelectedWidgets();
    QCOMPARE(other->GetWindow()->GetWidgetLayout()->WidgetCount(), 0);
}

void TestClipboard::pasteIntoOtherDialogKeepsNames()
{
    auto* from = qobject_cast<Dialog*>(main->NewObject(0));
    auto* to = qobject_cast<Dialog*>(main->NewObject(0));
    QWidget* a = add(from, PushButton, QRect(10, 20, 100, 30));
    from->GetWindow()->GetWidgetLayout()->FindDlgWidget(a)->SetVariable(QStringLiteral("okButton"));
    const QString name = a->objectName();
    from->CopySelectedWidgets();
    // Added after the copy, so it is not part of what gets pasted. It is left selected, which is
    // why the selection holds two widgets at the end, this one first.
    QWidget* existing = add(to, Label, QRect(200, 200, 50, 20));
    QSignalSpy changed(to, &DlgObject::Changed);
    to->PasteSelectedWidgets();
    WidgetLayout* set = to->GetWindow()->GetWidgetLayout();
    QCOMPARE(set->WidgetCount(), 2);
    // The name and the variable are free in the target dialog, so the pasted widget keeps both,
    // together with its geometry.
    DlgWidget* pasted = set->FindWidget(name);
    QVERIFY(pasted);
    QCOMPARE(pasted->GetWidget()->geometry(), QRect(10, 20, 100, 30));
    QCOMPARE(pasted->GetVariable(), QStringLiteral("okButton"));
    // The pasted widget joins the selection.
    QCOMPARE(set->GetSelection().count(), 2);
    QCOMPARE(set->GetSelection().first()->widget, existing);
    QCOMPARE(set->GetSelection().at(1)->widget, pasted->GetWidget());
    // At least one signal is required; the test does not depend on how many a paste sends.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(to->GetStatus(), int(StatusChanged));
}

void TestClipboard::pasteIntoSameDialogFreesNames()
{
    auto* d = qobject_cast<Dialog*>(main->NewObject(0));
    WidgetLayout* set = d->GetWindow()->GetWidgetLayout();
    QWidget* a = add(d, PushButton, QRect(10, 20, 100, 30));
    set->FindDlgWidget(a)->SetVariable(QStringLiteral("okButton"));
    const QString name = a->objectName();
    d->CopySelectedWidgets();
    d->PasteSelectedWidgets();
    // The second paste has to avoid the names of the original and also those of the first pasted
    // widget.
    d->PasteSelectedWidgets();
    QCOMPARE(set->WidgetCount(), 3);
    // Duplicates collapse in a set, so a size of 3 for three widgets proves that the names and the
    // variables are all different.
    QSet<QString> names, variables;
    for (DlgWidget* w : set->GetZOrder()) {
        names.insert(w->GetName());
        variables.insert(w->GetVariable());
        // Pasted widgets are not shifted: all three lie exactly on top of each other.
        QCOMPARE(w->GetWidget()->geometry(), QRect(10, 20, 100, 30));
    }
    QCOMPARE(names.size(), 3);
    QCOMPARE(variables.size(), 3);
    QVERIFY(variables.contains("okButton"));
    // The original keeps its name, and it is the pasted widgets that give way.
    QCOMPARE(set->FindWidget(name)->GetWidget(), a);
    QCOMPARE(set->GetSelection().count(), 3);
}

void TestClipboard::cutDeletesAndMarksChanged()
{
    auto* d = qobject_cast<Dialog*>(main->NewObject(0));
    WidgetLayout* set = d->GetWindow()->GetWidgetLayout();
    QWidget* a = add(d, CheckBox, QRect(10, 20, 100, 30));
    // The text is taken before the cut, because the widget is no longer in the dialog afterwards.
    const QString block = blockOf(set, a);
    QSignalSpy changed(d, &DlgObject::Changed);
    d->CutSelectedWidgets();
    QCOMPARE(main->ClipboardBuffer(), "Wendlet:v1.2:Dialog:\nWidgetLayout {\n" + block + "}\n");
    QCOMPARE(set->WidgetCount(), 0);
    QVERIFY(changed.count() >= 1);
    QCOMPARE(d->GetStatus(), int(StatusChanged));
    // Nothing is left selected, so there is nothing more to cut.
    QVERIFY(!d->GetWindow()->cutAction()->isEnabled());
}

void TestClipboard::cutOfSurfaceOnly()
{
    auto* d = qobject_cast<Dialog*>(main->NewObject(0));
    WidgetLayout* set = d->GetWindow()->GetWidgetLayout();
    add(d, PushButton, QRect(10, 20, 100, 30));
    set->ClearSelection();
    // Selects the dialog's surface instead of a widget. The surface has no block of its own, so
    // the text is an empty WidgetLayout block, unlike the bare header of a copy with no selection.
    set->AddToSelection(set->GetFrame());
    QSignalSpy changed(d, &DlgObject::Changed);
    d->CutSelectedWidgets();
    QCOMPARE(main->ClipboardBuffer(), QStringLiteral("Wendlet:v1.2:Dialog:\nWidgetLayout {\n}\n"));
    // The button was not selected and stays. The cut still empties the selection and reports a
    // change.
    QCOMPARE(set->WidgetCount(), 1);
    QVERIFY(set->GetSelection().isEmpty());
    QVERIFY(changed.count() >= 1);
}

void TestClipboard::lineEndComesBackAsBlank()
{
    auto* from = qobject_cast<Dialog*>(main->NewObject(0));
    auto* to = qobject_cast<Dialog*>(main->NewObject(0));
    QWidget* live = add(from, Label, QRect(10, 20, 100, 30));
    WidgetLayout* fromSet = from->GetWindow()->GetWidgetLayout();
    QString key = QStringLiteral("Text");
    QString value = QStringLiteral("two\nlines");
    // Puts a real line end into the label's text. It travels through the transfer file, where the
    // reader turns it into a blank, so "two\nlines" arrives as "two lines".
    fromSet->FindDlgWidget(live)->RestoreKeyValue(key, value, true);
    from->CopySelectedWidgets();
    to->PasteSelectedWidgets();
    DlgWidget* pasted = to->GetWindow()->GetWidgetLayout()->FindWidget(live->objectName());
    QVERIFY(pasted);
    QCOMPARE(qobject_cast<QLabel*>(pasted->GetWidget())->text(), QStringLiteral("two lines"));
}

void TestClipboard::foreignTextDisablesPaste()
{
    auto* d = qobject_cast<Dialog*>(main->NewObject(0));
    QApplication::clipboard()->setText(QStringLiteral("Wendlet and more"));
    // Text that merely begins with "Wendlet" is enough to enable pasting. QTRY_VERIFY keeps
    // processing events until the condition holds, which leaves time for the clipboard's change to
    // reach the action.
    QTRY_VERIFY(d->GetWindow()->pasteAction()->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("plain text"));
    QTRY_VERIFY(!d->GetWindow()->pasteAction()->isEnabled());
    // Pasting text of the right kind but a wrong header shows the reader's message.
    QApplication::clipboard()->setText(QStringLiteral("Wendletx:v1.2:Dialog:\n"));
    QTRY_VERIFY(d->GetWindow()->pasteAction()->isEnabled());
    ScriptedPrompt prompt;
    d->PasteSelectedWidgets();
    // "Wendletx" passes the test for the action but not the reader's check of the header, so the
    // paste ends with a message and no widget.
    QCOMPARE(prompt.messageTexts(), QStringList{QStringLiteral("Unknown header")});
    QCOMPARE(d->GetWindow()->GetWidgetLayout()->WidgetCount(), 0);
}

// The transfer file is read like any other file of the format: what no rule
// takes is reported on standard error, never echoed to standard output.
void TestClipboard::strayCharactersOfAPasteAreReported()
{
    auto* d = qobject_cast<Dialog*>(main->NewObject(0));
    QApplication::clipboard()->setText(
        QStringLiteral("Wendlet:v1.2:Dialog:\nWidgetLayout {\nLabel {\n\t\tName {Label_9}\n}\n} 12\n"));
    QTRY_VERIFY(d->GetWindow()->pasteAction()->isEnabled());
    // Capturing starts right before the paste and is finished before the results are read, so both
    // outputs belong to the paste.
    OutputCapture capture;
    d->PasteSelectedWidgets();
    capture.finish();
    // Stray text after the block does not stop the paste: the label arrives all the same.
    QVERIFY(d->GetWindow()->GetWidgetLayout()->FindWidget(QStringLiteral("Label_9")));
    QCOMPARE(capture.out, QByteArray());
    QCOMPARE(capture.err, transferDir.filePath(QStringLiteral("transfer")).toUtf8() +
                              ": 2 characters that are no part of the file format were skipped, the first in "
                              "line 6\n");
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
