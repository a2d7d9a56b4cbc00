/*
 * Checks three Qt dialogs, one for a project name, one for tmake parameters and one that edits a
 * Makefile, by building them directly and driving their child widgets. Static tables hold the
 * expected children, and makeForm turns the form name of a data row into a dialog, so the same
 * layout checks run over the three forms. The behaviour tests find buttons and fields by object
 * name or class, click or type, and then read the dialog result, the fields or the file on disk.
 * Where a dialog asks for a file or reports an error, a ScriptedPrompt made beforehand supplies
 * the answer and records the request.
 */
#include "project/makeedit.h"
#include "project/projectdialog.h"
#include "project/tmakedialog.h"
#include "scriptedprompt.h"
#include "shell/prompt.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// One expected child: object name, exact class name, geometry at the unscaled form size, and
// visible text. The pointers refer to string literals, so the tables own nothing.
struct Child
{
    const char* name;
    const char* className;
    QRect geometry;
    const char* text;
};

// The forms' children as the forms place them, in creation order.
const Child projectDialogChildren[] = {{"GroupBox_1", "QGroupBox", {10, 10, 220, 40}, ""},
                                       {"PushButton_1", "QPushButton", {10, 60, 100, 20}, "OK"},
                                       {"PushButton_2", "QPushButton", {130, 60, 100, 20}, "Cancel"},
                                       {"Label_1", "QLabel", {15, 15, 60, 30}, "Name:"},
                                       {"LineEdit_1", "QLineEdit", {80, 20, 100, 20}, ""}};
// The numbers follow creation, not position: LineEdit_1 is the template field at y 60, while
// LineEdit_2 is the Makefile field above it at y 20. The Browse buttons differ only in their
// object name, which is how tmakeDialogBrowse() tells them apart.
const Child tmakeDialogChildren[] = {{"PushButton_1", "QPushButton", {10, 130, 100, 30}, "OK"},
                                     {"PushButton_2", "QPushButton", {130, 130, 100, 30}, "Cancel"},
                                     {"Label_1", "QLabel", {10, 60, 80, 30}, "Template file:"},
                                     {"LineEdit_1", "QLineEdit", {90, 60, 230, 30}, "app"},
                                     {"PushButton_3", "QPushButton", {330, 60, 60, 30}, "Browse..."},
                                     {"Label_2", "QLabel", {10, 20, 80, 30}, "Makefile:"},
                                     {"LineEdit_2", "QLineEdit", {90, 20, 230, 30}, ""},
                                     {"PushButton_4", "QPushButton", {330, 20, 60, 30}, "Browse..."}};
// The editor is a QPlainTextEdit under the object name MultiLineEdit_1. It lies inside the group
// box by geometry only; both are direct children of the dialog.
const Child makeEditChildren[] = {{"GroupBox_1", "QGroupBox", {10, 10, 400, 290}, "Makefile"},
                                  {"MultiLineEdit_1", "QPlainTextEdit", {20, 30, 380, 260}, ""},
                                  {"PushButton_1", "QPushButton", {20, 310, 100, 30}, "OK"},
                                  {"PushButton_2", "QPushButton", {160, 310, 100, 30}, "Cancel"}};

// QWidget has no common accessor for its text, so the classes are tried in turn. A class not
// handled here, such as QPlainTextEdit, gives a null string, which compares equal to the empty
// text in the tables.
QString textOf(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return QString();
}

// Any name other than the first two falls through to MakeEdit. The makefile argument has no effect
// on ProjectDialog, and its default is a null name, with which the layout tests build the other
// two. The caller owns the dialog.
std::unique_ptr<QDialog> makeForm(const QString& form, const QString& makefile = QString())
{
    if (form == QLatin1String("ProjectDialog"))
        return std::make_unique<ProjectDialog>();
    if (form == QLatin1String("TMakeDialog"))
        return std::make_unique<TMakeDialog>(makefile);
    return std::make_unique<MakeEdit>(makefile);
}

// Starting at methodOffset() skips what the base classes declare, so a slot is listed only under a
// class that declares it itself. The names come in declaration order, and metaObjects() compares
// them in that order.
QStringList ownSlots(const QMetaObject* meta)
{
    QStringList names;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            names << QString::fromLatin1(meta->method(i).methodSignature());
    return names;
}

// The search goes by class and object name and gives null if nothing matches, so the tests depend
// on the PushButton names in the tables above.
QPushButton* button(QDialog* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
}

QPlainTextEdit* editorOf(QDialog* dialog)
{
    return dialog->findChild<QPlainTextEdit*>(QStringLiteral("MultiLineEdit_1"));
}

} // namespace

// The project name dialog, the tmake parameter dialog and the Makefile editor.
class TestProjectDialogs : public QObject
{
    Q_OBJECT

private slots:
    void forms_data();
    void forms();
    void formsFitLargeFonts_data();
    void formsFitLargeFonts();
    void metaObjects();
    void projectDialogButtons();
    void projectDialogTakesTypedName_data();
    void projectDialogTakesTypedName();
    void tmakeDialogPresetAndButtons();
    void tmakeDialogBrowse_data();
    void tmakeDialogBrowse();
    void makeEditLoad_data();
    void makeEditLoad();
    void makeEditSavesEditedText();
    void makeEditCancelKeepsTheFile();
    void makeEditOnAMissingFile();
    void makeEditWriteFailure_data();
    void makeEditWriteFailure();
};

// The column first is an index into the array of tables in forms(), so the numbers 0, 1 and 2 must
// keep to the order of that array. The column exact is false for the tmake dialog alone, which the
// style may scale. The counts come from the tables, so a child added there needs no change here.
void TestProjectDialogs::forms_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("exact");
    QTest::newRow("project name") << "ProjectDialog" << QSize(245, 95) << 0
                                  << int(std::size(projectDialogChildren)) << true;
    QTest::newRow("tmake parameter") << "TMakeDialog" << QSize(400, 170) << 1
                                     << int(std::size(tmakeDialogChildren)) << false;
    QTest::newRow("Makefile editor") << "MakeEdit" << QSize(420, 350) << 2 << int(std::size(makeEditChildren))
                                     << true;
}

void TestProjectDialogs::forms()
{
    // At a font as small as the old toolkit's the geometry is as placed, or
    // scaled in proportion where the style wants more room for a button
    // (the tmake dialog's 60 pixel Browse buttons: push buttons with a text
    // are at least 80 pixels wide in Qt's styles).
    QFETCH(QString, form);
    QFETCH(QSize, size);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(bool, exact);
    const Child* tables[] = {projectDialogChildren, tmakeDialogChildren, makeEditChildren};
    const QFont appFont = QApplication::font();
    QFont small = appFont;
    small.setPixelSize(10);
    QApplication::setFont(small);
    std::unique_ptr<QDialog> dialog = makeForm(form);
    // The application font is shared by the whole process. It is put back directly after
    // construction, before the checks, because a failed QVERIFY or QCOMPARE returns from the test
    // at once.
    QApplication::setFont(appFont);
    QVERIFY(dialog->isModal());
    if (exact)
        QCOMPARE(dialog->size(), size);
    // The width sets the scale and the height must agree with it to within a pixel. If the 400 by
    // 170 dialog came out 500 wide, the scale would be 1.25 and the height would have to lie
    // between 211.5 and 213.5.
    const qreal scale = qreal(dialog->width()) / size.width();
    QVERIFY(qAbs(dialog->height() - size.height() * scale) <= 1.0);
    // Position and size may each be off by one pixel after scaling, which leaves room for rounding
    // to whole pixels. At a scale of 1.25 the button placed at x 330 belongs at 412.5, so both 412
    // and 413 pass.
    auto near = [scale](const QRect& actual, const QRect& placed) {
        const qreal values[] = {actual.x() - placed.x() * scale, actual.y() - placed.y() * scale,
                                actual.width() - placed.width() * scale,
                                actual.height() - placed.height() * scale};
        for (qreal v : values)
            if (qAbs(v) > 1)
                return false;
        return true;
    };
    // Direct children only, since a QPlainTextEdit has a viewport and scroll bars of its own that
    // would upset the count. The list is in creation order as long as no child is raised or
    // lowered, and the loop pairs it with the table by index.
    const QList<QWidget*> children = dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(children.size(), count);
    for (int i = 0; i < count; ++i) {
        const Child& expected = tables[first][i];
        QWidget* child = children.at(i);
        QCOMPARE(child->objectName(), QString::fromLatin1(expected.name));
        QCOMPARE(child->metaObject()->className(), expected.className);
        if (exact)
            QCOMPARE(child->geometry(), expected.geometry);
        QVERIFY2(near(child->geometry(), expected.geometry), expected.name);
        QCOMPARE(textOf(child), QString::fromLatin1(expected.text));
        // Qt's default maximum is 16777215 in both directions, so this value is there only if the
        // form sets it on the child.
        QCOMPARE(child->maximumSize(), QSize(32767, 32767));
    }
    // OK is the auto-default button of the two forms that have one.
    if (form != QLatin1String("ProjectDialog"))
        QVERIFY(button(dialog.get(), "PushButton_1")->autoDefault());
    // A push button in a QDialog starts out auto-default, so Cancel passes only if the form turns
    // that off.
    QVERIFY(!button(dialog.get(), "PushButton_2")->autoDefault());
}

void TestProjectDialogs::formsFitLargeFonts_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("project name") << "ProjectDialog";
    QTest::newRow("tmake parameter") << "TMakeDialog";
    QTest::newRow("Makefile editor") << "MakeEdit";
}

// Labels and buttons must be at least as wide as their size hint, so that no text is cut off, and
// the direct children must lie inside the dialog. Heights are not compared with the hint; they
// count only through the second check.
void TestProjectDialogs::formsFitLargeFonts()
{
    QFETCH(QString, form);
    const QFont appFont = QApplication::font();
    QFont large = appFont;
    large.setPixelSize(22);
    QApplication::setFont(large);
    std::unique_ptr<QDialog> dialog = makeForm(form);
    QApplication::setFont(appFont);
    for (QWidget* w : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))
            QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(w->objectName()));
        QVERIFY2(dialog->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }
}

// Compares the runtime type data of the form classes and their bases: class name, direct base
// class and slots. The last check in the loop counts whatever methods a class declares itself, so
// a signal or an invokable method would make the count larger than the slot list.
void TestProjectDialogs::metaObjects()
{
    struct Record
    {
        const QMetaObject* meta;
        const char* className;
        const char* base;
        QStringList slotNames;
    };
    // The order inside a slot list matters. TMakeDialogData and TMakeDialog declare the same two
    // slots in opposite order, and the lists say so.
    const Record records[] = {
        {&ProjectDialogData::staticMetaObject, "ProjectDialogData", "QDialog", {}},
        {&ProjectDialog::staticMetaObject, "ProjectDialog", "ProjectDialogData", {}},
        {&TMakeDialogData::staticMetaObject,
         "TMakeDialogData",
         "QDialog",
         {"BrowseMakeFiles()", "BrowseTemplateFiles()"}},
        {&TMakeDialog::staticMetaObject,
         "TMakeDialog",
         "TMakeDialogData",
         {"BrowseTemplateFiles()", "BrowseMakeFiles()"}},
        {&MakeEditData::staticMetaObject, "MakeEditData", "QDialog", {"SaveMakefile()"}},
        {&MakeEdit::staticMetaObject, "MakeEdit", "MakeEditData", {"SaveMakefile()"}}};
    for (const Record& r : records) {
        QCOMPARE(r.meta->className(), r.className);
        QCOMPARE(r.meta->superClass()->className(), r.base);
        QCOMPARE(ownSlots(r.meta), r.slotNames);
        QCOMPARE(r.meta->methodCount() - r.meta->methodOffset(), int(r.slotNames.size())); // no signals
    }
}

// The name keeps its outer blanks on the way in and out, so neither SetName nor GetName trims. The
// clicks run their handlers before click() returns, which is why the result can be read without
// running the dialog.
void TestProjectDialogs::projectDialogButtons()
{
    ProjectDialog dialog;
    dialog.SetName(QStringLiteral(" a name "));
    QCOMPARE(dialog.findChild<QLineEdit*>()->text(), QStringLiteral(" a name "));
    QCOMPARE(dialog.GetName(), QStringLiteral(" a name "));
    QCOMPARE(dialog.windowTitle(), QString());
    button(&dialog, "PushButton_1")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Accepted is 1 and Rejected is 0, so with -1 set here the value read next must come from the
    // Cancel click.
    dialog.setResult(-1);
    button(&dialog, "PushButton_2")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Shown, the dialog waits in the name field with its text chosen: what the
// user types replaces it, and Return accepts.
void TestProjectDialogs::projectDialogTakesTypedName_data()
{
    QTest::addColumn<QString>("preset");
    QTest::newRow("never named") << QString();
    QTest::newRow("renamed") << QStringLiteral("old name");
}

void TestProjectDialogs::projectDialogTakesTypedName()
{
    QFETCH(QString, preset);
    ProjectDialog dialog;
    dialog.SetName(preset);
    dialog.show();
    // Key events are sent to the focus widget, and there is none in this dialog until its window
    // is active. The wait below runs the event loop until that happens and fails on a timeout.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.findChild<QLineEdit*>(QStringLiteral("LineEdit_1")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Demo"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // With the preset "old name", typing without a selection would leave both texts in the field;
    // plain "Demo" shows that the old one was selected.
    QCOMPARE(dialog.GetName(), QStringLiteral("Demo"));
}

void TestProjectDialogs::tmakeDialogPresetAndButtons()
{
    TMakeDialog dialog(QStringLiteral("GNUmakefile"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("TMake Parameter"));
    QCOMPARE(dialog.makefileEdit->text(), QStringLiteral("GNUmakefile"));
    QCOMPARE(dialog.templateEdit->text(), QStringLiteral("app"));
    QCOMPARE(dialog.makefileEdit->objectName(), QStringLiteral("LineEdit_2"));
    QCOMPARE(dialog.templateEdit->objectName(), QStringLiteral("LineEdit_1"));
    button(&dialog, "PushButton_1")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    button(&dialog, "PushButton_2")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The braces are needed: with round brackets the line would declare a function. A null name
    // leaves the Makefile field empty.
    TMakeDialog fresh{QString()};
    QCOMPARE(fresh.makefileEdit->text(), QString());
}

// The column templateField says which field the button fills. The cancelled rows script an empty
// answer, and the field is then expected to be empty, not to keep its preset.
void TestProjectDialogs::tmakeDialogBrowse_data()
{
    QTest::addColumn<QString>("browseButton");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("templateField");
    QTest::newRow("template") << "PushButton_3"
                              << "/usr/lib/tmake/app.t"
                              << "*.t" << true;
    QTest::newRow("template cancelled") << "PushButton_3"
                                        << ""
                                        << "*.t" << true;
    QTest::newRow("Makefile") << "PushButton_4"
                              << "build/Makefile"
                              << "" << false;
    QTest::newRow("Makefile cancelled") << "PushButton_4"
                                        << ""
                                        << "" << false;
}

void TestProjectDialogs::tmakeDialogBrowse()
{
    QFETCH(QString, browseButton);
    QFETCH(QString, answer);
    QFETCH(QString, filter);
    QFETCH(bool, templateField);
    ScriptedPrompt prompt;
    // Queued before the click, because the file is asked for while click() runs.
    prompt.fileAnswers << answer;
    TMakeDialog dialog(QStringLiteral("Makefile"));
    button(&dialog, browseButton.toLatin1().constData())->click();
    QCOMPARE(prompt.requests.size(), 1);
    QCOMPARE(prompt.requests.first().kind, PromptRequest::OpenFile);
    QCOMPARE(prompt.requests.first().filter, filter);
    QCOMPARE(prompt.requests.first().directory, QString());
    QCOMPARE(prompt.requests.first().parent, &dialog);
    // The answer replaces the field as it comes, directory included.
    QCOMPARE((templateField ? dialog.templateEdit : dialog.makefileEdit)->text(), answer);
    // The field that was not browsed for keeps its start value: "Makefile" from the constructor,
    // or the template's default "app".
    QCOMPARE((templateField ? dialog.makefileEdit : dialog.templateEdit)->text(),
             templateField ? QStringLiteral("Makefile") : QStringLiteral("app"));
}

// One empty line comes before the file's text, and a final line end is not shown. So "a\nb\nc\n"
// and "a\nb\nc" both appear as "\na\nb\nc", and a file of one line feed appears as "\n". CR LF is
// shown as a plain line end.
void TestProjectDialogs::makeEditLoad_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");
    QTest::newRow("three lines") << QByteArray("a\nb\nc\n") << "\na\nb\nc";
    QTest::newRow("no line end at the end") << QByteArray("a\nb\nc") << "\na\nb\nc";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("one empty line") << QByteArray("\n") << "\n";
    QTest::newRow("tabs and CR LF") << QByteArray("all:\r\n\ttrue\r\n") << "\nall:\n\ttrue";
}

void TestProjectDialogs::makeEditLoad()
{
    // The form's empty line, then the file's lines. OK without edits leaves
    // the file exactly as it was.
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Makefile"));
    QVERIFY(TestSupport::writeFile(name, file));
    ScriptedPrompt prompt;
    MakeEdit dialog(name);
    QCOMPARE(dialog.windowTitle(), QString());
    QCOMPARE(editorOf(&dialog)->toPlainText(), shown);
    // Two of the rows show the same text but differ in their bytes, so the editor's text alone
    // could not restore the file. Without edits the bytes must survive, including CR LF and a
    // missing final line end.
    button(&dialog, "PushButton_1")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(TestSupport::readFile(name), file);
    QCOMPARE(prompt.requests.size(), 0);
}

void TestProjectDialogs::makeEditSavesEditedText()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Makefile"));
    QVERIFY(TestSupport::writeFile(name, "a\nb\nc\n"));
    MakeEdit dialog(name);
    QPlainTextEdit* editor = editorOf(&dialog);
    QTextCursor cursor(editor->document());
    cursor.movePosition(QTextCursor::End);
    // Moving a QTextCursor made on the document does not move the editor's own cursor; it has to
    // be set. Without this the new line would go in at the top.
    editor->setTextCursor(cursor);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_D);
    button(&dialog, "PushButton_1")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The lines separated by single line feeds, nothing added.
    QCOMPARE(TestSupport::readFile(name), QByteArray("\na\nb\nc\nd"));
    // Hidden files are listed too, so a temporary or backup file left by saving would show up
    // here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Makefile"});
}

// The editor's text differs from the file when Cancel is clicked, so a save on this path would
// change the bytes compared at the end.
void TestProjectDialogs::makeEditCancelKeepsTheFile()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Makefile"));
    QVERIFY(TestSupport::writeFile(name, "a\n"));
    MakeEdit dialog(name);
    editorOf(&dialog)->setPlainText(QStringLiteral("changed"));
    button(&dialog, "PushButton_2")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(TestSupport::readFile(name), QByteArray("a\n"));
}

void TestProjectDialogs::makeEditOnAMissingFile()
{
    // Nothing to read: the editor holds its one empty line, OK creates the file.
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Makefile"));
    MakeEdit dialog(name);
    QCOMPARE(editorOf(&dialog)->toPlainText(), QString());
    button(&dialog, "PushButton_1")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(QFile::exists(name));
    // The single empty line holds no line feed, so the new file has zero bytes.
    QCOMPARE(TestSupport::readFile(name), QByteArray());
}

// Neither name can be opened for writing: the first lacks its parent directory, the second is made
// as a directory by the test. This holds for root as well, which file permissions would not stop.
void TestProjectDialogs::makeEditWriteFailure_data()
{
    QTest::addColumn<QString>("name"); // relative to a fresh directory
    QTest::newRow("missing directory") << "nodir/Makefile";
    QTest::newRow("a directory") << "sub";
}

void TestProjectDialogs::makeEditWriteFailure()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString current = QDir::currentPath();
    // The names in the rows are relative, so the save resolves them against the current directory
    // and the message holds the bare name, without the temporary path.
    QDir::setCurrent(dir.path());
    ScriptedPrompt prompt;
    {
        MakeEdit dialog(name);
        editorOf(&dialog)->setPlainText(QStringLiteral("all:"));
        button(&dialog, "PushButton_1")->click();
        // A failed save gives Rejected although OK was clicked, so the result tells a caller that
        // nothing was saved.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QDir::setCurrent(current);
    QCOMPARE(prompt.messageTexts(), QStringList{"Unable to write to " + name});
    QCOMPARE(prompt.requests.first().caption, QStringLiteral("Error..."));
    QCOMPARE(prompt.requests.first().kind, PromptRequest::Critical);
    // The directory in the way must not have been replaced by a file.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("sub"))).isDir());
}

// The generated main() makes the QApplication that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestProjectDialogs)
#include "tst_projectdialogs.moc"
