/*
 * Triggers the entries of a document's context menu and compares them with the expected list for
 * four states: inside or outside a project, shown or hidden. A recording subclass overrides the
 * slots, so triggering an entry only notes the slot's name instead of touching files or windows.
 * The project is entered and the status set before the menu is fetched, since both decide which
 * entries appear.
 */
#include "documents/dlgobject.h"
#include "project/project.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

namespace {

// A document that records which of its slots the menu entries reach.
class RecordingDocument : public DlgObject
{
public:
    RecordingDocument() : DlgObject(nullptr, QString()) { BuildMenus(); }

    QString TypeName() const override { return QStringLiteral("Recording"); }
    int Type() const override { return 0; }

    bool Load() override { return record("Load"); }
    bool Save() override { return record("Save"); }
    bool SaveAs() override { return record("SaveAs"); }
    bool Generate(bool) override { return record("Generate"); }
    void Hide() override { record("Hide"); }
    void Show() override { record("Show"); }
    void Raise() override { record("Raise"); }
    bool Remove() override { return record("Remove"); }
    void CPAvailable(bool) override { record("CPAvailable"); }

    QStringList calls;

private:
    // Returns true so that whoever calls an overridden slot sees it succeed.
    bool record(const char* slot)
    {
        calls << QString::fromLatin1(slot);
        return true;
    }
};

} // namespace

// The context menus of the dialog and pixmap documents: each state's entries
// in order, and the slot each entry reaches.
class TestDocumentMenus : public QObject
{
    Q_OBJECT

private slots:
    // An expected entry is written as "text:slot", and "-" stands for a separator. Close therefore
    // appears as "Close:Hide", because that entry reaches Hide.
    void entries_data()
    {
        QTest::addColumn<bool>("inProject");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("outside, shown")
            << false << false
            << QStringList{"Save:Save", "Save As...:SaveAs", "Close:Hide", "-", "Raise:Raise"};
        QTest::newRow("outside, hidden") << false << true << QStringList{"Show:Show"};
        QTest::newRow("in a project, shown")
            << true << false
            << QStringList{"Save:Save", "Save As...:SaveAs", "-", "Raise:Raise", "-", "Remove:Remove"};
        QTest::newRow("in a project, hidden")
            << true << true << QStringList{"Show:Show", "-", "Remove:Remove"};
    }

    void entries()
    {
        QFETCH(bool, inProject);
        QFETCH(bool, hidden);
        QFETCH(QStringList, entries);
        RecordingDocument document;
        Project project(nullptr, QString());
        if (inProject)
            QVERIFY(document.EnterProject(&project));
        document.SetStatus(hidden ? StatusHidden : StatusShown);

        QStringList found;
        for (QAction* action : document.GetMenu()->actions()) {
            if (action->isSeparator()) {
                found << QStringLiteral("-");
                continue;
            }
            // Drops what setting up the state or an earlier entry recorded, so the list holds this
            // entry's calls alone. If an entry reached two slots, both names would be joined by a
            // comma and the comparison would fail.
            document.calls.clear();
            action->trigger();
            found << action->text() + QLatin1Char(':') + document.calls.join(QLatin1Char(','));
        }
        QCOMPARE(found, entries);
        // The project is declared after the document and so is destroyed first; leaving it here
        // parts the two before that happens.
        if (inProject)
            QVERIFY(document.LeaveProject(&project));
    }
};

QTEST_MAIN(TestDocumentMenus)
#include "tst_documentmenus.moc"
