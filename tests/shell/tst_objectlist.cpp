/*
 * Exercises the object list inside a real, shown main window, using mouse events sent to the
 * list's viewport. Each test gets a fresh window from init, builds documents with pixmap and
 * project, and hands them to the window through ConnectObject. It then folds, drags, changes or
 * removes them and reads the list back: rows turns the entries into names with a member flag, and
 * COMPARE_ROWS compares those with the expected text. Row numbers in the tests refer to the list
 * as it stands at that moment, so they shift after a drag or a fold.
 */
#include "documents/dlgobject.h"
#include "pixmap/pixmap.h"
#include "project/project.h"
#include "shell/icontable.h"
#include "shell/objectlist.h"
#include "shell/objectlistitem.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

// The object list of a shown main window: entries, marks, folding, dragging.
class TestObjectList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function, and for displayNames around each
    // data row, so no entries carry over.
    void init();
    void cleanup();
    void displayNames_data();
    void displayNames();
    void projectMembersFollowTheirProject();
    void foldingIsPerProject();
    void changedAndSavedMarks();
    void nameExists();
    void dragMemberToAnotherProject();
    void dragMemberBelowTheLastEntry();
    void dragTopLevelOntoProjectAndBack();
    void removedMemberStaysCovered();
    void dragsThatChangeNothing();
    void rightClickShowsTheDocumentsMenu();
    void membersAreIndentedWhenPainted();

private:
    struct Row
    {
        QString name;
        bool member;
    };
    QList<Row> rows() const;
    Project* project(const QString& name, const QList<DlgObject*>& members);
    Pixmap* pixmap(const QString& name);
    QPoint centreOf(int row) const;
    QPoint belowLastEntry() const;
    void drag(int fromRow, const QPoint& to);

    ProjectWnd* window = nullptr;
    ObjectList* list = nullptr;
};

void TestObjectList::init()
{
    window = new ProjectWnd();
    window->resize(300, 400);
    window->show();
    // The drags and clicks take their positions from the laid-out entries, so the window has to be
    // on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The pointer belongs to the window just made and is fetched again for each new one.
    list = window->GetObjectList();
}

void TestObjectList::cleanup()
{
    delete window;
    window = nullptr;
}

QList<TestObjectList::Row> TestObjectList::rows() const
{
    QList<Row> result;
    // Walks the entries in display order. Members of a folded project have no entry and so do not
    // turn up here.
    for (int i = 0; i < list->count(); ++i)
        result.append({list->EntryAt(i)->DisplayName(), list->EntryAt(i)->object->InProject()});
    return result;
}

// A project listed with its members, as after opening it from its file.
Project* TestObjectList::project(const QString& name, const QList<DlgObject*>& members)
{
    // The project has to be complete before ConnectObject, because the list makes the member
    // entries while it adds the project. Members are not passed to ConnectObject themselves, which
    // would list them as top-level documents.
    Project* p = new Project(window, QString());
    p->SetName(name, false);
    // Membership is recorded on both sides: the document knows its project and the project holds
    // the document. Setting just one would leave the two disagreeing.
    for (DlgObject* member : members) {
        member->EnterProject(p);
        p->GetMembers().append(member);
    }
    window->ConnectObject(p);
    return p;
}

Pixmap* TestObjectList::pixmap(const QString& name)
{
    // Gives a document that no list knows yet. The caller either connects it to the window or
    // passes it to project as a member.
    Pixmap* p = new Pixmap(window, QString());
    p->SetName(name, false);
    return p;
}

QPoint TestObjectList::centreOf(int row) const
{
    // The rectangle is in viewport coordinates, which is why the mouse events go to the viewport
    // and not to the list itself.
    return list->visualItemRect(list->item(row)).center();
}

QPoint TestObjectList::belowLastEntry() const
{
    // Needs at least one entry, since the point is taken 30 pixels under the last one. The 400
    // pixel high window leaves empty space there for the short lists used here.
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    return QPoint(last.center().x(), last.bottom() + 30);
}

void TestObjectList::drag(int fromRow, const QPoint& to)
{
    // Plays a whole drag in order: press on the entry, a small move of 3 pixels, a move to the
    // target, release there. The events are delivered before each call returns, so the caller can
    // check the list straight away.
    QWidget* viewport = list->viewport();
    const QPoint from = centreOf(fromRow);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    // A move event names no button that caused it but states the left one as held, which is what
    // tells a drag from plain hovering.
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(0, 3)), QPointF(viewport->mapToGlobal(from)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QMouseEvent move2(QEvent::MouseMove, QPointF(to), QPointF(viewport->mapToGlobal(to)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move2);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
}

// Being a macro, it lets a failed QCOMPARE report the caller's line and leave the calling test.
// Members are shown with two leading spaces, so "  a.pix" and "a.pix" differ. Lists written in
// braces need an extra pair of parentheses, or the preprocessor would split them at the commas.
#define COMPARE_ROWS(expected)                                                                               \
    do {                                                                                                     \
        QStringList actual;                                                                                  \
        for (const Row& row : rows())                                                                        \
            actual.append((row.member ? QStringLiteral("  ") : QString()) + row.name);                       \
        QCOMPARE(actual, QStringList(expected));                                                             \
    } while (false)

void TestObjectList::displayNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    // A document without a file name still needs something to show and gets a fixed text.
    QTest::newRow("empty") << ""
                           << "NoName";
    QTest::newRow("plain") << "a.dlg"
                           << "a.dlg";
    QTest::newRow("directories") << "/home/u/a.dlg"
                                 << "a.dlg";
    QTest::newRow("relative") << "forms/x/b.pix"
                              << "b.pix";
}

void TestObjectList::displayNames()
{
    QFETCH(QString, file);
    QFETCH(QString, shown);
    Pixmap* p = pixmap(file);
    window->ConnectObject(p);
    QCOMPARE(list->EntryAt(0)->DisplayName(), shown);
    QCOMPARE(list->EntryAt(0)->text(), shown);
    // The tool tip holds the full path that the entry shortens. With an empty name it falls back
    // to the shown text.
    QCOMPARE(list->EntryAt(0)->toolTip(), file.isEmpty() ? shown : file);
    // Renaming shows at once.
    p->SetName(QStringLiteral("/elsewhere/renamed.pix"), true);
    QCOMPARE(list->EntryAt(0)->text(), QStringLiteral("renamed.pix"));
}

void TestObjectList::projectMembersFollowTheirProject()
{
    Pixmap* top = pixmap(QStringLiteral("top.pix"));
    window->ConnectObject(top);
    Pixmap* a = pixmap(QStringLiteral("a.pix"));
    Pixmap* b = pixmap(QStringLiteral("/x/b.pix"));
    Project* p = project(QStringLiteral("/x/p.prj"), {a, b});
    COMPARE_ROWS((QStringList{"top.pix", "p.prj", "  a.pix", "  b.pix"}));
    // FindItem gives a row number: top.pix was connected first and holds row 0, so the project is
    // at 1 and its members follow at 2 and 3.
    QCOMPARE(list->FindItem(p), 1);
    QCOMPARE(list->FindObjectItem(b, p), list->EntryAt(3));
    // With a null project the search is not tied to one project and finds the member all the same.
    QCOMPARE(list->FindObjectItem(b, nullptr), list->EntryAt(3));
    // Naming a project limits the search to its members, so a top-level document is not found.
    QVERIFY(!list->FindObjectItem(top, p));
}

void TestObjectList::foldingIsPerProject()
{
    Pixmap* a = pixmap(QStringLiteral("a.pix"));
    Pixmap* b = pixmap(QStringLiteral("b.pix"));
    Pixmap* c = pixmap(QStringLiteral("c.pix"));
    Project* p = project(QStringLiteral("p.prj"), {a, b});
    Project* q = project(QStringLiteral("q.prj"), {c});
    COMPARE_ROWS((QStringList{"p.prj", "  a.pix", "  b.pix", "q.prj", "  c.pix"}));

    // Folding takes the two member rows away, which moves q.prj from row 3 to row 1. The checks
    // below use the new numbers.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(0));
    COMPARE_ROWS((QStringList{"p.prj", "q.prj", "  c.pix"}));
    QVERIFY(!list->EntryAt(0)->openMark);
    QVERIFY(list->EntryAt(1)->openMark);
    // The folded project stays the current entry although rows were removed from the list.
    QCOMPARE(list->currentRow(), 0);

    window->GetObjectList()->ToggleView(q);
    COMPARE_ROWS((QStringList{"p.prj", "q.prj"}));
    // Unfolding p must leave q folded, so the fold state is kept for each project. With a and b
    // back, q.prj is at row 3 again.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(0));
    COMPARE_ROWS((QStringList{"p.prj", "  a.pix", "  b.pix", "q.prj"}));
    QVERIFY(list->EntryAt(0)->openMark);
    QVERIFY(!list->EntryAt(3)->openMark);
    Q_UNUSED(p);

    // A double click on a member does not fold anything.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(1));
    COMPARE_ROWS((QStringList{"p.prj", "  a.pix", "  b.pix", "q.prj"}));
}

void TestObjectList::changedAndSavedMarks()
{
    Pixmap* a = pixmap(QStringLiteral("a.pix"));
    Project* p = project(QStringLiteral("p.prj"), {a});
    Pixmap* top = pixmap(QStringLiteral("top.pix"));
    window->ConnectObject(top);
    // Members report through the project's own connections.
    QObject::connect(a, &DlgObject::Changed, list, &ObjectList::Update);
    QObject::connect(a, &DlgObject::Saved, list, &ObjectList::Saved);

    // top.pix is at row 2, behind the project and its member. A change both marks the entry and
    // makes it the current one.
    top->PixmapChanged();
    QVERIFY(list->EntryAt(2)->changedMark);
    QCOMPARE(list->currentRow(), 2);
    // The signal is enough to clear the mark; nothing is written to a file here.
    emit top->Saved(top);
    QVERIFY(!list->EntryAt(2)->changedMark);
    top->PixmapChanged();
    QVERIFY(list->EntryAt(2)->changedMark);

    // A member changed while its project is folded keeps its mark when shown again.
    list->ToggleView(p);
    a->PixmapChanged();
    list->ToggleView(p);
    QCOMPARE(list->EntryAt(1)->object, static_cast<DlgObject*>(a));
    QVERIFY(list->EntryAt(1)->changedMark);
    // top.pix is expected first, although a.pix stands above it in the list.
    QCOMPARE(list->ChangedNames(), (QStringList{"top.pix", "a.pix"}));
}

void TestObjectList::nameExists()
{
    // The lookup compares the shown name, not the path. It has to match exactly: a path, a missing
    // extension or a different case is not a hit.
    window->ConnectObject(pixmap(QStringLiteral("/x/Untitled-1.dlg")));
    QVERIFY(list->NameExists(QStringLiteral("Untitled-1.dlg")));
    QVERIFY(!list->NameExists(QStringLiteral("/x/Untitled-1.dlg")));
    QVERIFY(!list->NameExists(QStringLiteral("Untitled-1")));
    QVERIFY(!list->NameExists(QStringLiteral("untitled-1.dlg")));
}

void TestObjectList::dragMemberToAnotherProject()
{
    Pixmap* a = pixmap(QStringLiteral("a.pix"));
    Pixmap* b = pixmap(QStringLiteral("b.pix"));
    Pixmap* c = pixmap(QStringLiteral("c.pix"));
    Project* p = project(QStringLiteral("p.prj"), {a, b});
    Project* q = project(QStringLiteral("q.prj"), {c});
    // Shown first, so that the hidden status checked after the drag must come from the move.
    a->Show();
    // The spies start after the set-up, so they count just what the drag causes.
    QSignalSpy changedP(p, &DlgObject::Changed);
    QSignalSpy changedQ(q, &DlgObject::Changed);

    // Row 1 is a.pix and row 3 is q.prj. Afterwards p has one row less, so q.prj is at row 2,
    // which the mark checks below rely on.
    drag(1, centreOf(3));
    COMPARE_ROWS((QStringList{"p.prj", "  b.pix", "q.prj", "  c.pix", "  a.pix"}));
    QCOMPARE(a->GetProjects(), QList<Project*>{q});
    QCOMPARE(p->GetMembers(), QList<DlgObject*>{b});
    // A moved document goes to the end of the new project's members, behind c.
    QCOMPARE(q->GetMembers(), (QList<DlgObject*>{c, a}));
    QCOMPARE(a->GetStatus(), int(StatusHidden));
    // Both projects have changed, the one that lost the member and the one that gained it, and
    // each reports it exactly once.
    QCOMPARE(changedP.size(), 1);
    QCOMPARE(changedQ.size(), 1);
    QVERIFY(list->EntryAt(0)->changedMark);
    QVERIFY(list->EntryAt(2)->changedMark);
    // The drag state and the drag cursor must both be gone once the button is released.
    QVERIFY(!list->IsDragging());
    QCOMPARE(list->cursor().shape(), Qt::ArrowCursor);
}

void TestObjectList::dragMemberBelowTheLastEntry()
{
    Pixmap* a = pixmap(QStringLiteral("a.pix"));
    Pixmap* b = pixmap(QStringLiteral("b.pix"));
    Project* p = project(QStringLiteral("p.prj"), {a, b});
    // Empty space stands for no project: the member leaves p and becomes a top-level entry at the
    // end of the list.
    drag(1, belowLastEntry());
    COMPARE_ROWS((QStringList{"p.prj", "  b.pix", "a.pix"}));
    QVERIFY(!a->InProject());
    QCOMPARE(p->GetMembers(), QList<DlgObject*>{b});
    // Out of the project, Save All and Generate All still reach it.
    QVERIFY(window->GetObjects().contains(a));
}

void TestObjectList::dragTopLevelOntoProjectAndBack()
{
    Pixmap* top = pixmap(QStringLiteral("top.pix"));
    window->ConnectObject(top);
    Pixmap* other = pixmap(QStringLiteral("other.pix"));
    window->ConnectObject(other);
    Project* p = project(QStringLiteral("p.prj"), {});
    // The rows are top.pix 0, other.pix 1 and p.prj 2, so the drop lands on the project. The
    // dropped document then becomes its member at row 2.
    drag(0, centreOf(2));
    COMPARE_ROWS((QStringList{"other.pix", "p.prj", "  top.pix"}));
    QCOMPARE(p->GetMembers(), QList<DlgObject*>{top});
    // A top-level document dragged onto empty space moves to the end.
    drag(0, belowLastEntry());
    COMPARE_ROWS((QStringList{"p.prj", "  top.pix", "other.pix"}));
}

void TestObjectList::removedMemberStaysCovered()
{
    Pixmap* a = pixmap(QStringLiteral("a.pix"));
    Pixmap* b = pixmap(QStringLiteral("b.pix"));
    Project* p = project(QStringLiteral("p.prj"), {a, b});
    Project* q = project(QStringLiteral("q.prj"), {});
    // Puts a into a second project by hand. q is already listed, so InsertMember has to add the
    // one new row; this gives a document with two entries.
    a->EnterProject(q);
    q->GetMembers().append(a);
    list->InsertMember(q, a);
    COMPARE_ROWS((QStringList{"p.prj", "  a.pix", "  b.pix", "q.prj", "  a.pix"}));
    QSignalSpy changedP(p, &DlgObject::Changed);

    // The member's "Remove" leaves its first project only.
    QVERIFY(a->Remove());
    // a still belongs to q, so its entry there stays, and being a member it is not in the window's
    // own list.
    COMPARE_ROWS((QStringList{"p.prj", "  b.pix", "q.prj", "  a.pix"}));
    QCOMPARE(changedP.size(), 1);
    QVERIFY(!window->GetObjects().contains(a));
    // This leaves the last project. The document then becomes a top-level entry, and the window's
    // own list takes it over.
    QVERIFY(a->Remove());
    COMPARE_ROWS((QStringList{"p.prj", "  b.pix", "q.prj", "a.pix"}));
    QVERIFY(window->GetObjects().contains(a));
    // A document in no project has nothing to leave, and Remove reports that by returning false.
    QVERIFY(!a->Remove());
}

void TestObjectList::dragsThatChangeNothing()
{
    Pixmap* a = pixmap(QStringLiteral("a.pix"));
    Project* p = project(QStringLiteral("p.prj"), {a});
    Pixmap* top = pixmap(QStringLiteral("top.pix"));
    window->ConnectObject(top);
    Project* q = project(QStringLiteral("q.prj"), {});
    // The list comparisons cannot show a project that was marked as changed for nothing, so its
    // signal is counted as well.
    QSignalSpy changedP(p, &DlgObject::Changed);
    const QStringList before{"p.prj", "  a.pix", "top.pix", "q.prj"};

    drag(0, centreOf(3)); // a project cannot be dragged
    COMPARE_ROWS(before);
    QVERIFY(!list->IsDragging());
    // The rows stay p.prj 0, a.pix 1, top.pix 2 and q.prj 3 throughout, because none of these
    // drags may alter them.
    drag(2, centreOf(1)); // onto a document entry
    COMPARE_ROWS(before);
    drag(1, centreOf(0)); // onto the project it already belongs to
    COMPARE_ROWS(before);
    QCOMPARE(changedP.size(), 0);
    QVERIFY(q->GetMembers().isEmpty());
    QVERIFY(!list->IsDragging());
}

void TestObjectList::rightClickShowsTheDocumentsMenu()
{
    Pixmap* top = pixmap(QStringLiteral("top.pix"));
    window->ConnectObject(top);
    QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, centreOf(0));
    QMenu* menu = top->GetMenu();
    // Polls for a while instead of checking once, so the menu may also appear a moment after the
    // click.
    QTRY_VERIFY(menu->isVisible());
    // An open menu would take the next click, so it has to be closed before the empty space is
    // tried.
    menu->close();
    // Nothing under the pointer: nothing pops up.
    QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, belowLastEntry());
    QVERIFY(!QApplication::activePopupWidget());
}

void TestObjectList::membersAreIndentedWhenPainted()
{
    Pixmap* top = pixmap(QStringLiteral("top.pix"));
    window->ConnectObject(top);
    Pixmap* a = pixmap(QStringLiteral("a.pix"));
    project(QStringLiteral("p.prj"), {a});
    a->PixmapChanged();
    QObject::connect(a, &DlgObject::Changed, list, &ObjectList::Update);
    // Repeated now that the signal reaches the list's Update, so that the entry has a mark to
    // measure below.
    a->PixmapChanged();
    // A highlighted row would be painted in another colour and spoil the search for the first
    // pixel that differs from the background.
    list->clearSelection();
    list->setCurrentRow(-1);
    const QImage image = list->viewport()->grab().toImage();
    // The height follows icon 23 even for an entry that shows no icon: 16 pixels high gives rows
    // of 18.
    QCOMPARE(list->visualItemRect(list->item(0)).height(), GetPixmap(23)->height() + 2);

    // Left-most painted pixel of each entry: the name of a top-level document
    // starts at 20, a project's icon at 20 and its name at 40, a member's name
    // at 50; a changed mark sits at 0.
    auto firstInk = [&](int row, int fromX) {
        // Goes column by column from fromX and returns the first one with a pixel unlike the
        // background, which is sampled at the right edge of the same row. An entry with nothing
        // painted gives -1, which fails the range checks below.
        const QRect rect = list->visualItemRect(list->item(row));
        const QRgb background = image.pixel(image.width() - 1, rect.top());
        for (int x = fromX; x < image.width(); ++x)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                if (image.pixel(x, y) != background)
                    return x;
        return -1;
    };
    // The three extra pixels allow for the blank space some letters have on their left side.
    const int topName = firstInk(0, 0);
    QVERIFY2(topName >= 20 && topName <= 23, qPrintable(QString::number(topName)));
    const int projectIcon = firstInk(1, 0);
    QVERIFY2(projectIcon >= 20 && projectIcon <= 23, qPrintable(QString::number(projectIcon)));
    // Starts at 37 to get past the icon, which begins at 20; otherwise the icon would be found
    // again instead of the name.
    const int projectName = firstInk(1, 37);
    QVERIFY2(projectName >= 40 && projectName <= 43, qPrintable(QString::number(projectName)));
    const int markX = firstInk(2, 0);
    QVERIFY2(markX >= 0 && markX < 16, qPrintable(QString::number(markX)));
    // Starts at 16, right of the changed mark, so that the member's indented name is what is
    // found.
    const int memberName = firstInk(2, 16);
    QVERIFY2(memberName >= 50 && memberName <= 53, qPrintable(QString::number(memberName)));
}

QTEST_MAIN(TestObjectList)
#include "tst_objectlist.moc"
