/*
 * Plays one editing session from start to end and compares each result with stored files. The
 * dialog starts as the fixture cut off before its layouts, and the tree is then built by inserting
 * items, selecting them and typing into their pages. Selecting another item applies the page being
 * left, so the order of the select() calls matters. The result is saved, loaded into a second
 * Dialog, saved again and finally turned into source by a batch run.
 */
#include "codegentest.h"
#include "documents/dialog.h"
#include "editor/dialogwnd.h"
#include "editor/widgetlayout.h"
#include "layout/layouthelper.h"
#include "layout/layoutitem.h"
#include "layout/layoutitemproppage.h"
#include "layout/layoutpropframe.h"
#include "layout/layoutwnd.h"
#include "testsupport.h"
#include "widgets/dlgwidget.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

// A user's session: a dialog without layouts opened, its layout built in the
// layout window alone, saved, reopened and generated with `paneforge -g`.
class TestLayoutSession : public QObject
{
    Q_OBJECT

    static LayoutItem* at(LayoutWnd& w, const QList<int>& path)
    {
        // Path numbers count from 1, as in the file, while ChildItem() counts from 0. An empty
        // path gives the root.
        LayoutItem* item = w.GetRootItem();
        for (int n : path)
            item = item->ChildItem(n - 1);
        return item;
    }

    static void select(LayoutWnd& w, const QList<int>& path) { w.GetTreeView()->setCurrentItem(at(w, path)); }

    static void type(LayoutWnd& w, const char* field, const QString& text)
    {
        // The field is looked up on the page now showing, so the item must be selected first. A
        // failing QVERIFY here returns from this helper only, not from the calling test.
        auto* edit = w.GetPropFrame()->GetPage()->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        edit->setText(text);
    }

private slots:
    void buildSaveReopenGenerate()
    {
        const QByteArray fixture = TestSupport::readFile(TestSupport::fixture("layout/layouts.dlg"));
        const int items = fixture.indexOf("Box_Layout-1{");
        QTemporaryDir dir;
        const QString file = dir.filePath("layouts.dlg");
        // Everything from the first layout block on is cut away, and the added brace closes the
        // block left open by the cut.
        QVERIFY(TestSupport::writeFile(file, fixture.left(items) + "}\n"));

        Dialog dialog(nullptr, QString());
        dialog.SetName(file, false);
        QVERIFY(dialog.Load());
        QSignalSpy changed(&dialog, &DlgObject::Changed);
        dialog.GetWindow()->layoutManagerAction()->trigger();
        LayoutHelper& helper = dialog.GetWidgetSet()->GetLayoutHelper();
        LayoutWnd& w = helper.GetLayoutWnd();
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), "Paneforge Layout: " + file);

        w.InsertBoxLayout();
        QVERIFY(helper.GetLiveLayout());
        w.InsertLayoutWidget();
        w.InsertLayoutWidget();
        w.InsertBoxSpacing();
        select(w, {1}); // offers the first free widget, which leaving the page places
        select(w, {2});
        QVERIFY(dialog.GetWidgetSet()->FindWidget("Frame_1")->IsInLayout());
        // The grid goes below the current item, the second widget item. Selecting the grid next
        // leaves that item's page, which places Frame_2.
        w.InsertGridLayout();
        select(w, {2, 1});
        QVERIFY(dialog.GetWidgetSet()->FindWidget("Frame_2")->IsInLayout());
        type(w, "LineEdit_8", "cells");
        w.InsertGridRow();
        // Moving on to the row applies the name typed on the grid's page, and the item's text
        // shows it.
        select(w, {2, 1, 1});
        QCOMPARE(at(w, {2, 1})->text(0), QString("Grid Layout (cells)"));
        w.InsertLayoutWidget();
        select(w, {2, 1, 1, 1});
        select(w, {3});
        type(w, "LineEdit_1", "15");
        // The spacing of 15 takes effect only when its page is left, so the root is selected
        // before anything is checked.
        select(w, {});
        QVERIFY(changed.count() > 0);
        // The preview already stands as the generated dialog will.
        QCOMPARE(dialog.GetWidgetSet()->FindWidget("Frame_1")->GetWidget()->geometry(),
                 QRect(50, 9, 100, 30));
        QCOMPARE(dialog.GetWidgetSet()->FindWidget("Frame_3")->GetWidget()->geometry(),
                 QRect(40, 10, 20, 10));

        QVERIFY(dialog.Save());
        const QByteArray saved = TestSupport::readFile(file);
        // The layouts built by hand must match, byte for byte, the part of the fixture that was
        // cut off.
        QVERIFY(saved.endsWith(fixture.mid(items)));

        Dialog reopened(nullptr, QString());
        reopened.SetName(file, false);
        QVERIFY(reopened.Load());
        QCOMPARE(reopened.GetWidgetSet()->GetLayoutHelper().GetRootItem()->childCount(), 3);
        QVERIFY(reopened.Save());
        // Loading and saving again must change nothing, otherwise a file would drift each time it
        // is opened.
        QCOMPARE(TestSupport::readFile(file), saved);

        const TestSupport::BatchRun run = TestSupport::runBatch(dir.path(), {"-g", "layouts.dlg"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        // Only the generated text is masked here, so the golden file has to hold the masked form.
        QCOMPARE(CodegenTest::masked(TestSupport::readFile(dir.filePath("layoutsdata.cpp"))),
                 TestSupport::readFile(TestSupport::fixture("layout/layouts_data_source.golden")));
    }
};

QTEST_MAIN(TestLayoutSession)
#include "tst_layoutsession.moc"
