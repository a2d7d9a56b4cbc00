/*
 * Checks the behaviour that documents share through DlgObject: picking the class from a file's
 * header line, naming, project membership, removal, context menus and "Save As". Pixmap and
 * Project objects stand in as concrete documents. File and button questions go to ScriptedPrompt,
 * whose answers must be queued before the call that asks. The last test compares the slots and
 * signals of three classes with fixed lists, so a change to one of those interfaces has to be made
 * there too.
 */
#include "documents/dlgobject.h"
#include "pixmap/pixmap.h"
#include "project/project.h"
#include "scriptedprompt.h"
#include "shell/objectlist.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "testsupport.h"

#include <QMenu>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestDlgObject : public QObject
{
    Q_OBJECT

private slots:
    void createFromFile_data();
    void createFromFile();
    void extensions_data();
    void extensions();
    void setName();
    void projectMembership();
    void removeLeavesFirstProjectOnly();
    void menuFollowsStateAndMembership();
    void saveAs();
    void metaObjects_data();
    void metaObjects();

private:
    // Holds the files of createFromFile and saveAs. Its subdirectory "missing" is never created,
    // which saveAs relies on.
    QTemporaryDir dir;
};

// Rows pair the bytes of a file with the class created from them or the one message shown instead.
// The type is the third part of the header line, split at colons.
void TestDlgObject::createFromFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("className"); // empty: no document
    QTest::addColumn<QString>("message");   // empty: no message

    QTest::newRow("project") << QByteArray("Wendlet:v1.2:Project:\nProject {\n}\n") << "Project"
                             << "";
    QTest::newRow("pixmap") << QByteArray("Wendlet:v1.2:Pixmap:\n") << "Pixmap"
                            << "";
    // The version part is not compared when the class is chosen: v9 still gives a Pixmap.
    QTest::newRow("other version") << QByteArray("Wendlet:v9:Pixmap:\n") << "Pixmap"
                                   << "";
    // Empty parts between colons are skipped, so the type is still found as the third part that
    // has text.
    QTest::newRow("doubled colons") << QByteArray("::Wendlet::v1.2::Project::\n") << "Project"
                                    << "";
    // A header of an unknown type names the file and the type.
    const QString unknown =
        "Couldn't open " + dir.filePath(QStringLiteral("doc")) + ": unknown document type ";
    QTest::newRow("lower-case type") << QByteArray("Wendlet:v1.2:project:\n") << ""
                                     << unknown + "\"project\" in its header line";
    // Without a colon after it, the type runs on through the line end and no longer matches
    // "Project". The message shows that line end as a visible \n.
    QTest::newRow("type without colon keeps line end")
        << QByteArray("Wendlet:v1.2:Project\n") << "" << unknown + "\"Project\\n\" in its header line";
    QTest::newRow("unknown kind") << QByteArray("Wendlet:v1.2:Layout:\n") << ""
                                  << unknown + "\"Layout\" in its header line";
    // An empty file gets a message of its own, different from that for a first line without a
    // colon.
    QTest::newRow("empty file") << QByteArray() << ""
                                << "Please update this input file using WendletUpd";
    QTest::newRow("no colon") << QByteArray("Dialog {\n") << ""
                              << "Unknown header";
    QTest::newRow("tag only") << QByteArray("Wendlet\n") << ""
                              << "Unknown header";
    // One colon is enough to get past "Unknown header", but the line ends after the version and
    // the type is lacking.
    QTest::newRow("no type") << QByteArray("Wendlet:v1.2\n") << ""
                             << "Header mismatch, No version or type information";
}

void TestDlgObject::createFromFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, className);
    QFETCH(QString, message);
    // All rows write to the same name, each replacing the previous content. It has to stay equal
    // to the name used in the data function, where it is part of the expected messages.
    const QString file = dir.filePath(QStringLiteral("doc"));
    QVERIFY(TestSupport::writeFile(file, contents));
    ScriptedPrompt prompt;
    DlgObject* object = DlgObject::CreateFromFile(nullptr, file);
    if (className.isEmpty()) {
        QVERIFY(!object);
    } else {
        QVERIFY(object);
        // The object is only known as a DlgObject here; its meta object reveals which class was
        // really created.
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
        // Creation looks at the header to choose the class but neither names nor loads the object.
        // Both are left to the caller.
        QVERIFY(object->GetName().isEmpty());
        QCOMPARE(object->GetStatus(), int(StatusNone));
    }
    if (message.isEmpty()) {
        QVERIFY(prompt.messageTexts().isEmpty());
    } else {
        // The comparison with a one-element list also rules out a second message.
        QCOMPARE(prompt.messageTexts(), QStringList{message});
        QCOMPARE(prompt.requests.first().caption, QStringLiteral("Error..."));
        QCOMPARE(prompt.requests.first().file, file);
    }
    // The test owns the created object. In the failure rows the pointer is null, and deleting that
    // does nothing.
    delete object;
}

// Extensions come without a dot. Numbers on either side of the range 0 to 2 give an empty string.
void TestDlgObject::extensions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("extension");
    QTest::newRow("dialog") << 0 << "dlg";
    QTest::newRow("project") << 1 << "prj";
    QTest::newRow("pixmap") << 2 << "pix";
    QTest::newRow("3") << 3 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestDlgObject::extensions()
{
    QFETCH(int, type);
    QFETCH(QString, extension);
    QCOMPARE(DlgObject::GetExtension(type), extension);
}

// Both calls store the name, but only the one with true as second argument sends Changed. The
// status becomes StatusChanged even for the silent call.
void TestDlgObject::setName()
{
    Pixmap pixmap(nullptr, QString());
    QSignalSpy changed(&pixmap, &DlgObject::Changed);
    pixmap.SetName(QStringLiteral("a.pix"), false);
    QCOMPARE(pixmap.GetName(), QStringLiteral("a.pix"));
    QCOMPARE(pixmap.GetStatus(), int(StatusChanged));
    QCOMPARE(changed.count(), 0);
    pixmap.SetName(QStringLiteral("b.pix"), true);
    QCOMPARE(changed.count(), 1);
    // The signal carries the base class pointer; the cast gives the comparison the same type on
    // both sides.
    QCOMPARE(changed.first().first().value<DlgObject*>(), static_cast<DlgObject*>(&pixmap));
    QCOMPARE(pixmap.FileExtension(), QStringLiteral("pix"));
}

// Membership behaves like a set: a second entry into the same project returns false and adds
// nothing, and leaving a project that was never entered returns false. InProject without an
// argument asks about membership in any project.
void TestDlgObject::projectMembership()
{
    Pixmap pixmap(nullptr, QString());
    Project a(nullptr, QString());
    Project b(nullptr, QString());
    QVERIFY(!pixmap.InProject());
    QVERIFY(pixmap.EnterProject(&a));
    QVERIFY(!pixmap.EnterProject(&a));
    QCOMPARE(pixmap.GetProjects().size(), 1);
    QVERIFY(pixmap.InProject());
    QVERIFY(pixmap.InProject(&a));
    QVERIFY(!pixmap.InProject(&b));
    QVERIFY(!pixmap.LeaveProject(&b));
    QVERIFY(pixmap.LeaveProject(&a));
    QVERIFY(!pixmap.InProject());
}

// An object can be in several projects, and Remove takes it out of the first one entered only. The
// project side and the object side must agree afterwards.
void TestDlgObject::removeLeavesFirstProjectOnly()
{
    Pixmap pixmap(nullptr, QString());
    Project a(nullptr, QString());
    Project b(nullptr, QString());
    QSignalSpy changedA(&a, &DlgObject::Changed);
    QSignalSpy changedPixmap(&pixmap, &DlgObject::Changed);
    // Outside any project there is nothing to leave, so the call reports false and sends no signal
    // from a project.
    QVERIFY(!pixmap.Remove());
    QCOMPARE(changedA.count(), 0);

    // The link has two ends, the pixmap's list of projects and the project's list of members. Both
    // are set up here and both are checked after the removal.
    for (Project* project : {&a, &b}) {
        pixmap.EnterProject(project);
        project->AddToProject(&pixmap);
    }
    // Shown first, so that the hidden status checked below must be a result of the removal.
    pixmap.Show();
    // Drops the signals caused by the set-up, so the count of 1 below belongs to Remove alone.
    changedA.clear();
    QVERIFY(pixmap.Remove());
    // The projects were entered in the order a, b, so a is left and b remains.
    QCOMPARE(pixmap.GetProjects(), QList<Project*>{&b});
    QVERIFY(a.GetMembers().isEmpty());
    QCOMPARE(b.GetMembers(), QList<DlgObject*>{&pixmap});
    QCOMPARE(changedA.count(), 1);
    QCOMPARE(a.GetStatus(), int(StatusChanged));
    QCOMPARE(pixmap.GetStatus(), int(StatusHidden)); // the project hid it
    // Removal alters the project, not the document: a reports the change, while the pixmap sends
    // no Changed signal from set-up to end.
    QCOMPARE(changedPixmap.count(), 0);
}

// Goes through the combinations of hidden or not and in a project or not, using the status as the
// deciding value rather than the window.
void TestDlgObject::menuFollowsStateAndMembership()
{
    // Separators become "-", so one list comparison covers grouping as well as entries.
    auto texts = [](QMenu* menu) {
        QStringList list;
        for (QAction* action : menu->actions())
            list.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    };
    Pixmap pixmap(nullptr, QString());
    Project project(nullptr, QString());
    QCOMPARE(texts(pixmap.GetMenu()), (QStringList{"Save", "Save As...", "Close", "-", "Raise"}));
    pixmap.Hide();
    QCOMPARE(texts(pixmap.GetMenu()), QStringList{"Show"});
    pixmap.EnterProject(&project);
    QCOMPARE(texts(pixmap.GetMenu()), (QStringList{"Show", "-", "Remove"}));
    pixmap.Show();
    QCOMPARE(texts(pixmap.GetMenu()), (QStringList{"Save", "Save As...", "-", "Raise", "-", "Remove"}));
    // Saved after hiding: the status is no longer hidden, so the visible menu.
    pixmap.Hide();
    pixmap.SetStatus(StatusSaved);
    QCOMPARE(texts(pixmap.GetMenu()), (QStringList{"Save", "Save As...", "-", "Raise", "-", "Remove"}));
    // A project has a menu of its own, with entries for its members and no "Raise" or "Remove".
    QCOMPARE(texts(project.GetMenu()),
             (QStringList{"Rename Project", "-", "Save Project", "Save Project As...", "Close Project", "-",
                          "Add Object...", "Generate Objects"}));
}

// Runs three attempts on one project: cancelled, not writable, and successful. Each takes one
// queued file answer, and the spies count across all three.
void TestDlgObject::saveAs()
{
    ScriptedPrompt prompt;
    Project project(nullptr, QString());
    project.SetName(QStringLiteral("old.prj"), false);
    // Created after the first naming, so the counts start with the attempts themselves.
    QSignalSpy changed(&project, &DlgObject::Changed);
    QSignalSpy saved(&project, &DlgObject::Saved);

    // Cancelled: nothing changes.
    prompt.fileAnswers << QString();
    QVERIFY(!project.SaveAs());
    QCOMPARE(project.GetName(), QStringLiteral("old.prj"));
    QCOMPARE(prompt.requests.last().kind, PromptRequest::SaveFile);
    // The filter follows from the document's own extension, here prj.
    QCOMPARE(prompt.requests.last().filter, QStringLiteral("*.prj"));
    QCOMPARE(changed.count(), 0);

    // A name that cannot be written: the new name stays, the status is changed.
    const QString bad = dir.filePath(QStringLiteral("missing/x.prj"));
    prompt.fileAnswers << bad;
    QVERIFY(!project.SaveAs());
    QCOMPARE(project.GetName(), bad);
    QCOMPARE(project.GetStatus(), int(StatusChanged));
    // The new name is announced once although writing then fails, and no Saved signal follows.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(saved.count(), 0);

    const QString good = dir.filePath(QStringLiteral("x.prj"));
    prompt.fileAnswers << good;
    QVERIFY(project.SaveAs());
    QCOMPARE(project.GetStatus(), int(StatusSaved));
    // The total over all attempts is 1, so the two earlier ones sent nothing.
    QCOMPARE(saved.count(), 1);
    // The Name entry stays empty: choosing x.prj as the file does not give the project a name.
    QCOMPARE(TestSupport::readFile(good), QByteArray("Wendlet:v1.2:Project:\nProject {\nName {}\n}\n"));
}

// Each row lists the slots and signals a class declares itself, in declaration order. Inherited
// ones are not repeated; the base class has its own column.
void TestDlgObject::metaObjects_data()
{
    QTest::addColumn<const QMetaObject*>("meta");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("slotList");
    QTest::addColumn<QStringList>("signalList");
    // Generate() is in the list although the test skips clones, so it is a separate overload and
    // not the short form of Generate(bool). InProject() is such a short form and therefore absent.
    QTest::newRow("DlgObject") << &DlgObject::staticMetaObject << "QObject"
                               << QStringList{"Load()",
                                              "Save()",
                                              "SaveAs()",
                                              "Generate(bool)",
                                              "Generate()",
                                              "Hide()",
                                              "Show()",
                                              "Raise()",
                                              "EnterProject(const Project*)",
                                              "LeaveProject(const Project*)",
                                              "Remove()",
                                              "InProject(const Project*)",
                                              "CPAvailable(bool)"}
                               << QStringList{"Changed(DlgObject*)", "Closed(DlgObject*)",
                                              "Saved(DlgObject*)", "CPDataSet(DlgObject*)"};
    QTest::newRow("ObjectList") << &ObjectList::staticMetaObject << "QListWidget"
                                << QStringList{"Update(DlgObject*)", "Saved(DlgObject*)",
                                               "ToggleView(Project*)"}
                                << QStringList{};
    QTest::newRow("ProjectWnd") << &ProjectWnd::staticMetaObject << "QMainWindow"
                                << QStringList{"NewCPBuffer(DlgObject*)",
                                               "ObjectSave()",
                                               "ObjectGenerate()",
                                               "DialogNew()",
                                               "DialogOpen()",
                                               "PixmapNew()",
                                               "PixmapOpen()",
                                               "ProjectNew()",
                                               "ProjectOpen()",
                                               "EditPreferences()",
                                               "ClipBoardChanged()",
                                               "Closed(DlgObject*)",
                                               "quit()"}
                                << QStringList{"CPBufferAvailable(bool)"};
}

// Sorts a class's own methods into slots and signals and compares both lists, so a missing, extra
// or reordered entry fails. Methods that are neither are passed over.
void TestDlgObject::metaObjects()
{
    QFETCH(const QMetaObject*, meta);
    QFETCH(QString, base);
    QFETCH(QStringList, slotList);
    QFETCH(QStringList, signalList);
    QCOMPARE(QString::fromLatin1(meta->superClass()->className()), base);
    QStringList slotsFound;
    QStringList signalsFound;
    // The offset is the number of inherited methods, so the loop begins with the first one the
    // class declares itself.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QString signature = QString::fromLatin1(method.methodSignature());
        // A default argument adds a clone without it; InProject() is such a clone.
        if (method.attributes() & QMetaMethod::Cloned)
            continue;
        if (method.methodType() == QMetaMethod::Slot)
            slotsFound.append(signature);
        else if (method.methodType() == QMetaMethod::Signal)
            signalsFound.append(signature);
    }
    QCOMPARE(slotsFound, slotList);
    QCOMPARE(signalsFound, signalList);
}

// Generates main() for the tests. The include after it brings in the moc code, needed here because
// the Q_OBJECT class lives in this source file.
QTEST_MAIN(TestDlgObject)
#include "tst_dlgobject.moc"
