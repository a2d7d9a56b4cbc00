#include "layouttest.h"
#include "scriptedprompt.h"

#include "documents/dialog.h"
#include "layout/layoutwnd.h"
#include "shell/prompt.h"
#include "testsupport.h"

#include <QAction>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

// Layout items nested as deep as a dialog may hold them (1000 levels) are
// read, laid out, shown, saved and generated, in the editor and with -g; an
// item one level deeper stops the reading with a message naming the file,
// and the dialog counts as read in part.
class TestLayoutDepth : public QObject
{
    Q_OBJECT

    static QString path(int depth) { return "1" + QString(".1").repeated(depth - 1); }

    // The layout item blocks of a chain depth levels deep that ends in an
    // item placing the push button Deep: "boxes" nests boxes; "widgets" has
    // boxes alternate with items holding the frames F1, F2, ..., each frame
    // carrying the next box; "grids" has grids alternate with their rows
    // below a box.
    // widgets receives the widget blocks the chain names.
    static QString chain(const QString& kind, int depth, QString& widgets)
    {
        using namespace Block;
        widgets = widgetBlock("PushButton", "Deep");
        QString items;
        for (int level = 1; level < depth; ++level) {
            const bool odd = (depth - level) % 2 == 1;
            if (kind == "boxes" || (kind == "widgets" && odd)) {
                items += box(path(level), "TopToBottom", 0, 0);
            } else if (kind == "widgets") {
                const QString frame = "F" + QString::number(level);
                widgets += widgetBlock("Frame", frame);
                items += widget(path(level), frame, 1, 0);
            } else if (level == 1) {
                items += box(path(level), "TopToBottom", 0, 0);
            } else if (odd) {
                items += row(path(level));
            } else {
                items += grid(path(level), {"5 1"}, 0, 0);
            }
        }
        return items + widget(path(depth), "Deep", 1, 0);
    }

    static QByteArray dialogFile(const QString& widgets, const QString& items)
    {
        return ("Wendlet:v1.2:Dialog:\nDialog {\n\tClassHeader {deep.h}\n\tClassSource {deep.cpp}\n"
                "\tClassName {Deep}\n\tDataHeader {deepdata.h}\n\tDataSource {deepdata.cpp}\n"
                "\tDataName {DeepData}\n\tWindowBaseClass {QDialog}\n\tIsModal {TRUE}\n\tWindowFlags "
                "{0}\n}\n" +
                widgetSet(widgets, items, "400 300"))
            .toUtf8();
    }

    // The deepest chain, and one with a box more below its last item.
    static QByteArray deepest(const QString& kind)
    {
        QString widgets;
        const QString items = chain(kind, MaxLayoutDepth, widgets);
        return dialogFile(widgets, items);
    }
    static QByteArray deeper(const QString& kind)
    {
        QString widgets;
        const QString items = chain(kind, MaxLayoutDepth, widgets) + Block::box(path(MaxLayoutDepth + 1));
        return dialogFile(widgets, items);
    }

    // The layout item blocks of a dialog file, which every chain starts with a box.
    static QByteArray layoutBlocks(const QByteArray& file) { return file.mid(file.indexOf("Box_Layout-1{")); }

    // How the deepest item places the push button in generated code.
    static QByteArray placed(const QString& kind)
    {
        return kind == "grids" ? "->addWidget( paneforge_Deep, 0, 0, 0 );\n"
                               : "->addWidget( paneforge_Deep, 1, 0 );\n";
    }

    static void addKinds()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"boxes", "widgets", "grids"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    static int deepestLevel(const LayoutItem* item)
    {
        int depth = 0;
        while (item) {
            ++depth;
            item = item->childCount() ? item->ChildItem(item->childCount() - 1) : nullptr;
        }
        return depth;
    }

private slots:
    void deepestInTheEditor_data() { addKinds(); }
    void deepestInTheEditor()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString file = dir.filePath("deep.dlg");
        const QByteArray text = deepest(kind);
        QVERIFY(TestSupport::writeFile(file, text));
        const QString oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ScriptedPrompt prompt;
        {
            Dialog dialog(nullptr, QString());
            dialog.SetName(file, false);
            QVERIFY(dialog.Load());
            QVERIFY(dialog.LoadedCompletely());
            LayoutHelper& helper = dialog.GetWidgetSet()->GetLayoutHelper();
            QCOMPARE(deepestLevel(helper.GetRootItem()), MaxLayoutDepth);
            QVERIFY(helper.GetLiveLayout());
            dialog.Show();
            dialog.GetWindow()->layoutManagerAction()->trigger();
            LayoutWnd& w = helper.GetLayoutWnd();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.GetWindow()));
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(!dialog.GetWindow()->grab().isNull());
            QVERIFY(!w.grab().isNull());
            // Nothing goes below the deepest item, whose page the window shows.
            LayoutItem* bottom = helper.GetRootItem();
            while (bottom->childCount())
                bottom = bottom->ChildItem(0);
            w.GetTreeView()->setCurrentItem(bottom);
            for (int i = 0; i < 7; ++i)
                QVERIFY(!w.GetInsertButton(i)->isEnabled());
            QVERIFY(dialog.Save());
            QVERIFY(dialog.Generate(true));
        }
        QDir::setCurrent(oldDir);
        QCOMPARE(prompt.messageTexts(), QStringList());
        QCOMPARE(layoutBlocks(TestSupport::readFile(file)), layoutBlocks(text));
        QVERIFY(TestSupport::readFile(dir.filePath("deepdata.cpp")).contains(placed(kind)));
    }

    // An item that would move the deepest chain one level down stays.
    void moveRightKeepsTheDepth()
    {
        using namespace Block;
        const int depth = MaxLayoutDepth;
        QString items;
        for (int level = 1; level < depth - 1; ++level)
            items += box(path(level));
        // Below the box at depth - 2: an empty box, and a box holding a widget item.
        const QString parent = path(depth - 2);
        items += box(parent + ".1") + box(parent + ".2") + widget(parent + ".2.1", "Deep");
        LayoutDialog d;
        QCOMPARE(d.restore(widgetSet(widgetBlock("PushButton", "Deep"), items)), QByteArray());
        LayoutWnd& w = d.helper.GetLayoutWnd();
        LayoutItem* holder = d.root();
        for (int level = 1; level < depth - 2; ++level)
            holder = holder->ChildItem(0);
        w.GetTreeView()->setCurrentItem(holder->ChildItem(1));
        QVERIFY(w.GetMoveButton(LayoutWnd::MoveLeft)->isEnabled());
        QVERIFY(!w.GetMoveButton(LayoutWnd::MoveRight)->isEnabled());
        w.MoveItemRight();
        QCOMPARE(holder->childCount(), 2);
        // The empty box may go into its sibling: it ends at the deepest level.
        w.GetTreeView()->setCurrentItem(holder->ChildItem(0));
        w.MoveItemDown();
        QVERIFY(w.GetMoveButton(LayoutWnd::MoveRight)->isEnabled());
    }

    void deeperInTheEditor()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("deep.dlg");
        QVERIFY(TestSupport::writeFile(file, deeper("boxes")));
        ScriptedPrompt prompt;
        Dialog dialog(nullptr, QString());
        dialog.SetName(file, false);
        QVERIFY(dialog.Load());
        QVERIFY(!dialog.LoadedCompletely());
        QCOMPARE(prompt.messageTexts(),
                 QStringList({"A layout item is nested more than 1000 levels deep: the "
                              "layout items from there on were not read."}));
        QCOMPARE(prompt.requests.first().file, file);
        QCOMPARE(deepestLevel(dialog.GetWidgetSet()->GetLayoutHelper().GetRootItem()), MaxLayoutDepth);
        dialog.Show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.GetWindow()));
        // What was read is laid out, and saving over the file asks first.
        QVERIFY(dialog.GetWidgetSet()->FindWidget("Deep")->IsInLayout());
        prompt.buttonAnswers = {1};
        QVERIFY(!dialog.Save());
        QVERIFY(prompt.requests.last().text.contains(
            " was read only in part: the layout items from the one nested "
            "more than 1000 levels deep on were not read."));
    }

    void withoutAWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("deeper");
        for (const char* kind : {"boxes", "widgets", "grids"}) {
            QTest::addRow("%s, deepest", kind) << QString::fromLatin1(kind) << false;
            QTest::addRow("%s, deeper", kind) << QString::fromLatin1(kind) << true;
        }
    }
    void withoutAWindow()
    {
        QFETCH(QString, kind);
        QFETCH(bool, deeper);
        QTemporaryDir dir;
        QVERIFY(
            TestSupport::writeFile(dir.filePath("deep.dlg"), deeper ? this->deeper(kind) : deepest(kind)));
        const TestSupport::BatchRun run = TestSupport::runBatch(dir.path(), {"-g", "deep.dlg"});
        QVERIFY(run.finished);
        if (!deeper) {
            QCOMPARE(run.errorLines(), QStringList());
            QCOMPARE(run.exitCode, 0);
            QVERIFY(TestSupport::readFile(dir.filePath("deepdata.cpp")).contains(placed(kind)));
            return;
        }
        QCOMPARE(
            run.errorLines(),
            QStringList({"deep.dlg: A layout item is nested more than 1000 levels deep: the layout items "
                         "from there on were not read.",
                         "deep.dlg: Nothing generated: deep.dlg was read only in part (the layout items "
                         "from the one nested more than 1000 levels deep on were not read), so its "
                         "generated files are kept as they are."}));
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!QFile::exists(dir.filePath("deepdata.cpp")));
    }
};

QTEST_MAIN(TestLayoutDepth)
#include "tst_layoutdepth.moc"
