#include "documents/dialog.h"
#include "editor/dialogwnd.h"
#include "editor/handlelayer.h"
#include "editor/selectedwidgetborder.h"
#include "editor/widgetframe.h"
#include "editor/widgetlayout.h"
#include "propdialogsupport.h"
#include "scriptedprompt.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "testsupport.h"
#include "widgets/dlgwidget.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// Widgets that a layout places, edited in the shown editor of a dialog that
// was opened from its file and not saved. The file holds the Rects the
// widgets had before the layout placed them; the dialog surface is 400 x 300
// with grid 10. Its top box (border 5, spacing 5) gives both entries the
// width 390 at x 5 and shares the height 300 - 10 - 5 = 285 between them:
// L1 gets 143 at y 5, the frame Fr 142 at y 5 + 143 + 5 = 153. The grid on Fr
// (border 5) puts L2 at 5, 5 in Fr, 380 x 132: at 10, 158 in the dialog.
class TestLayoutPlaced : public QObject
{
    Q_OBJECT

public:
    enum Action {
        WiderByKey,
        WiderByKeyAfterSave,
        WiderByRightHandle,
        TallerByBottomHandle,
        InnerWiderByKeyTwice,
        PropertiesOk,
        InnerPropertiesOk,
        PropertiesOkAfterSurfaceGrew,
    };
    Q_ENUM(Action)

private slots:
    void initTestCase() { PropertySetup::Install(); }
    void editLoadedDialog_data();
    void editLoadedDialog();
    void fixedSizeWhileFollowing();
    void neverShownDialogLaysOutFirst();
    void rightEdgePastUnevenFrame();

private:
    // One widget's three geometry lines as the file holds them.
    struct Lines
    {
        QString rect;
        QString minimum = QStringLiteral("0 0");
        QString maximum = QStringLiteral("32767 32767");
    };

    void open(const QString& file);
    QPoint at(QWidget* w, const QPoint& p) const { return w->mapTo(wnd, p); }
    void click(const QPoint& p) { QTest::mouseClick(wnd->windowHandle(), Qt::LeftButton, Qt::NoModifier, p); }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(wnd->windowHandle(), Qt::Key(k), m);
    }
    void select(const QString& name) { click(at(live(name), QPoint(3, 3))); }
    // Drags a handle of the only selected object by delta with the left button.
    void dragHandle(int handle, const QPoint& delta);
    // Opens the property dialog of the selected widget by a double click and presses OK.
    void propertiesOk(const QString& name);
    QWidget* live(const QString& name) const { return set->FindWidget(name)->GetWidget(); }
    // The fixture as the Parts save it, with these geometry lines and dialog size.
    static QString expectedFile(const QString& size, const QHash<QString, Lines>& widgets);

    std::unique_ptr<ProjectWnd> main;
    Dialog* dialog = nullptr;
    DialogWnd* wnd = nullptr;
    WidgetLayout* set = nullptr;
    std::unique_ptr<ScriptedPrompt> prompt;
};

QString TestLayoutPlaced::expectedFile(const QString& size, const QHash<QString, Lines>& widgets)
{
    const QString fixture =
        QString::fromUtf8(TestSupport::readFile(TestSupport::fixture("editor/layoutplaced.dlg")));
    QStringList lines = fixture.split(QLatin1Char('\n'));
    int blockStart = -1;
    for (int i = 0; i < lines.size(); ++i) {
        QString& line = lines[i];
        if (line.startsWith(QLatin1String("Size {")))
            line = "Size {" + size + "}";
        if (line.endsWith(QLatin1String(" {")) && !line.startsWith(QLatin1Char('\t')))
            blockStart = i;
        if (!line.startsWith(QLatin1String("\t\tName {")) || blockStart < 0)
            continue;
        const QString name = line.mid(8, line.size() - 9);
        if (!widgets.contains(name))
            continue;
        const Lines& g = widgets.value(name);
        for (int j = blockStart; j < lines.size() && lines[j] != QLatin1String("}"); ++j) {
            if (lines[j].startsWith(QLatin1String("\t\tRect {")))
                lines[j] = "\t\tRect {" + g.rect + "}";
            else if (lines[j].startsWith(QLatin1String("\t\tMinimumSize {")))
                lines[j] = "\t\tMinimumSize {" + g.minimum + "}";
            else if (lines[j].startsWith(QLatin1String("\t\tMaximumSize {")))
                lines[j] = "\t\tMaximumSize {" + g.maximum + "}";
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void TestLayoutPlaced::open(const QString& file)
{
    main = std::make_unique<ProjectWnd>();
    dialog = qobject_cast<Dialog*>(main->OpenObject(file, nullptr));
    QVERIFY(dialog);
    wnd = dialog->GetWindow();
    set = wnd->GetWidgetLayout();
    QVERIFY(wnd->isVisible());
    wnd->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(wnd));
}

void TestLayoutPlaced::dragHandle(int handle, const QPoint& delta)
{
    QCOMPARE(set->GetSelection().count(), 1);
    SelectedWidgetBorder* border = set->GetSelection().first()->border;
    QVERIFY(border);
    const QRect rect = border->HandleRect(handle);
    const QPoint from = at(border->GetLayer(), rect.center());
    QTest::mousePress(wnd->windowHandle(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(wnd->windowHandle(), from + delta);
    QTest::mouseRelease(wnd->windowHandle(), Qt::LeftButton, Qt::NoModifier, from + delta);
}

void TestLayoutPlaced::propertiesOk(const QString& name)
{
    const int asked = prompt->requests.size();
    PropDialogTest::Answer(*prompt, [](TabDialog*) {});
    QTest::mouseDClick(wnd->windowHandle(), Qt::LeftButton, Qt::NoModifier, at(live(name), QPoint(3, 3)));
    QTRY_COMPARE(prompt->requests.size(), asked + 1);
    QCOMPARE(prompt->requests.last().kind, PromptRequest::Exec);
    QVERIFY(prompt->dialogAnswers.isEmpty());
}

// One row: what is done, then the dialog's size and each widget's Rect and
// size limits as the saved file must hold them.
static void row(const char* name, TestLayoutPlaced::Action action, const QString& size, const QStringList& l1,
                const QString& fr, const QStringList& l2)
{
    QTest::newRow(name) << action << size << l1 << fr << l2;
}

void TestLayoutPlaced::editLoadedDialog_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QStringList>("l1");
    QTest::addColumn<QString>("fr");
    QTest::addColumn<QStringList>("l2");

    const QString free = "0 0", open = "32767 32767";
    // Shift+Right: the right edge 394 goes one grid step on, to the frame's
    // last column 399: width 395, fixed; the height limits stay as they
    // were. The box gives L1 390, which its minimum holds at 395.
    row("Shift+Right", WiderByKey, "400 300", {"5 5 395 143", "395 0", "395 32767"}, "5 153 390 142",
        {"10 158 380 132", free, open});
    row("Shift+Right after a save", WiderByKeyAfterSave, "400 300", {"5 5 395 143", "395 0", "395 32767"},
        "5 153 390 142", {"10 158 380 132", free, open});
    // The right handle 7 pixels on: S(394 + 7) - 1 = 399, the same width.
    row("right handle", WiderByRightHandle, "400 300", {"5 5 395 143", "395 0", "395 32767"}, "5 153 390 142",
        {"10 158 380 132", free, open});
    // The bottom handle 10 pixels down: S(147 + 10) - 1 = 159, height 155,
    // fixed; the box gives Fr the remaining 285 - 155 = 130 at y 165, and
    // its grid L2 130 - 10 = 120 at y 170.
    row("bottom handle", TallerByBottomHandle, "400 300", {"5 5 390 155", "0 155", "32767 155"},
        "5 165 390 130", {"10 170 380 120", free, open});
    // L2's right edge 384 (in Fr) goes on to Fr's last column 389: width 385;
    // the second press finds it there and changes nothing. L2 stays at
    // 5, 5 in Fr.
    row("Shift+Right twice inside a frame", InnerWiderByKeyTwice, "400 300", {"5 5 390 143", free, open},
        "5 153 390 142", {"10 158 385 132", "385 0", "385 32767"});
    // OK writes back what the Geometry page read: the place the layout gave.
    row("OK", PropertiesOk, "400 300", {"5 5 390 143", free, open}, "5 153 390 142",
        {"10 158 380 132", free, open});
    row("OK inside a frame", InnerPropertiesOk, "400 300", {"5 5 390 143", free, open}, "5 153 390 142",
        {"10 158 380 132", free, open});
    // Shift+Down on the surface makes it 310 high: 295 shared as 148 and
    // 147, Fr at y 158, L2 147 - 10 = 137 high at y 163. OK on L1 then keeps it.
    row("OK after the surface grew", PropertiesOkAfterSurfaceGrew, "400 310", {"5 5 390 148", free, open},
        "5 158 390 147", {"10 163 380 137", free, open});
}

void TestLayoutPlaced::editLoadedDialog()
{
    QFETCH(Action, action);
    QFETCH(QString, size);
    QFETCH(QStringList, l1);
    QFETCH(QString, fr);
    QFETCH(QStringList, l2);

    // The last one first: it puts back the handler it found.
    prompt.reset();
    prompt = std::make_unique<ScriptedPrompt>();
    QTemporaryDir dir;
    const QString file = dir.filePath("layoutplaced.dlg");
    QVERIFY(QFile::copy(TestSupport::fixture("editor/layoutplaced.dlg"), file));
    open(file);
    if (QTest::currentTestFailed())
        return;

    switch (action) {
    case WiderByKeyAfterSave:
        QVERIFY(dialog->Save());
        [[fallthrough]];
    case WiderByKey:
        select("L1");
        key(Qt::Key_Right, Qt::ShiftModifier);
        break;
    case WiderByRightHandle:
        select("L1");
        dragHandle(SelectedWidgetBorder::Right, QPoint(7, 0));
        break;
    case TallerByBottomHandle:
        select("L1");
        dragHandle(SelectedWidgetBorder::Bottom, QPoint(0, 10));
        break;
    case InnerWiderByKeyTwice:
        select("L2");
        key(Qt::Key_Right, Qt::ShiftModifier);
        key(Qt::Key_Right, Qt::ShiftModifier);
        break;
    case PropertiesOk:
        select("L1");
        propertiesOk("L1");
        break;
    case InnerPropertiesOk:
        select("L2");
        propertiesOk("L2");
        break;
    case PropertiesOkAfterSurfaceGrew:
        click(at(wnd->GetFrame(), QPoint(2, 2)));
        QCOMPARE(set->GetSelection().first()->widget, wnd->GetFrame());
        key(Qt::Key_Down, Qt::ShiftModifier);
        select("L1");
        propertiesOk("L1");
        break;
    }
    if (QTest::currentTestFailed())
        return;
    const QHash<QString, Lines> expected = {
        {"L1", {l1[0], l1[1], l1[2]}}, {"Fr", {fr}}, {"L2", {l2[0], l2[1], l2[2]}}};

    key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dialog->GetStatus(), int(StatusSaved));
    QCOMPARE(QString::fromUtf8(TestSupport::readFile(file)), expectedFile(size, expected));

    // What was saved is what the surface shows, and the handles stand around it.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QWidget* w = live(it.key());
        const QStringList numbers = it.value().rect.split(QLatin1Char(' '));
        const QRect rect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
        QCOMPARE(QRect(w->mapTo(wnd->GetFrame(), QPoint(0, 0)), w->size()), rect);
        QVERIFY(w->isVisible());
    }
    SelectedWidgetBorder* border = set->GetSelection().first()->border;
    QWidget* selected = set->GetSelection().first()->widget;
    QCOMPARE(border->HandleRect(SelectedWidgetBorder::TopLeft).bottomRight() + QPoint(1, 1),
             border->GetLayer()->mapFromGlobal(selected->mapToGlobal(QPoint(0, 0))));
}

// The live widget grows as it takes the new minimum, before it takes the new
// maximum; following its layout, the model must not read that half-shown state back.
void TestLayoutPlaced::fixedSizeWhileFollowing()
{
    prompt.reset();
    prompt = std::make_unique<ScriptedPrompt>();
    QTemporaryDir dir;
    const QString file = dir.filePath("layoutplaced.dlg");
    QVERIFY(QFile::copy(TestSupport::fixture("editor/layoutplaced.dlg"), file));
    open(file);
    if (QTest::currentTestFailed())
        return;
    DlgWidget* l1 = set->FindWidget("L1");
    l1->SetFixedSize(QSize(395, 150));
    QCOMPARE(l1->GetMinimumSize(), QSize(395, 150));
    QCOMPARE(l1->GetMaximumSize(), QSize(395, 150));
    QCOMPARE(l1->GetWidget()->maximumSize(), QSize(395, 150));
    QCOMPARE(l1->GetGeometry(), QRect(5, 5, 395, 150));
}

// A dialog read onto a window that is never shown (as batch mode reads one)
// gets no relayout from Qt when a widget's limits change: saving and
// generating lay it out first. L1 fixed 155 high leaves Fr 285 - 155 = 130
// at y 165 and L2 120 at 5, 5 in Fr, as the next reading lays them out.
void TestLayoutPlaced::neverShownDialogLaysOutFirst()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });
    QVERIFY(QFile::copy(TestSupport::fixture("editor/layoutplaced.dlg"), "layoutplaced.dlg"));
    ScriptedPrompt script;

    Dialog saved(nullptr, QString());
    saved.SetName(dir.filePath("layoutplaced.dlg"), false);
    QVERIFY(saved.Load());
    QVERIFY(!saved.GetWindow()->isVisible());
    saved.GetWidgetSet()->FindWidget("L1")->SetFixedHeight(155);
    QVERIFY(saved.Save());
    const QString expected = expectedFile("400 300", {{"L1", {"5 5 390 155", "0 155", "32767 155"}},
                                                      {"Fr", {"5 165 390 130"}},
                                                      {"L2", {"10 170 380 120"}}});
    QCOMPARE(QString::fromUtf8(TestSupport::readFile("layoutplaced.dlg")), expected);
    Dialog reread(nullptr, QString());
    reread.SetName(dir.filePath("layoutplaced.dlg"), false);
    QVERIFY(reread.Load());
    reread.SetName(dir.filePath("copy.dlg"), false);
    QVERIFY(reread.Save());
    QCOMPARE(QString::fromUtf8(TestSupport::readFile("copy.dlg")), expected);

    QVERIFY(QFile::copy(TestSupport::fixture("editor/layoutplaced.dlg"), "generated.dlg"));
    Dialog generated(nullptr, QString());
    generated.SetName(dir.filePath("generated.dlg"), false);
    QVERIFY(generated.Load());
    generated.GetWidgetSet()->FindWidget("L1")->SetFixedHeight(155);
    generated.ClassName = "Placed";
    generated.ClassHeader = "placed.h";
    generated.ClassSource = "placed.cpp";
    generated.DataName = "PlacedData";
    generated.DataHeader = "placeddata.h";
    generated.DataSource = "placeddata.cpp";
    QVERIFY(generated.Generate(true));
    const QString source = QString::fromUtf8(TestSupport::readFile("placeddata.cpp"));
    // Positions in generated code are in the widget's parent: L2's in Fr.
    QVERIFY(source.contains("\tpaneforge_L1->setGeometry( 5, 5, 390, 155 );\n"
                            "\tpaneforge_L1->setMinimumSize( 0, 155 );\n"
                            "\tpaneforge_L1->setMaximumSize( 32767, 155 );\n"));
    QVERIFY(source.contains("\tpaneforge_Fr->setGeometry( 5, 165, 390, 130 );\n"));
    QVERIFY(source.contains("\tpaneforge_L2->setGeometry( 5, 5, 380, 120 );\n"));
}

// A right or bottom handle dragged past a frame whose size is no multiple of
// the grid stops on the grid line nearest the frame's edge, even beyond it:
// on a 405 x 305 frame with grid 10, the right edge at S(405) - 1 = 409 and
// the bottom at S(305) - 1 = 309. The widget so stands out of the frame by 4
// pixels each way, is saved so, and reads back the same.
void TestLayoutPlaced::rightEdgePastUnevenFrame()
{
    // The last one first: it puts back the handler it found.
    prompt.reset();
    prompt = std::make_unique<ScriptedPrompt>();
    QTemporaryDir dir;
    const QString file = dir.filePath("uneven.dlg");
    main = std::make_unique<ProjectWnd>();
    dialog = qobject_cast<Dialog*>(main->NewObject(0));
    QVERIFY(dialog);
    dialog->SetName(file, false);
    wnd = dialog->GetWindow();
    set = wnd->GetWidgetLayout();
    dialog->Show();
    wnd->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(wnd));
    wnd->GetFrame()->SetGrid(10);
    set->SetSize(QSize(405, 305));

    key(Qt::Key_1, Qt::ControlModifier);
    QWidget* button = set->GetSelection().first()->widget;
    QCOMPARE(button->geometry(), QRect(0, 0, 100, 30));
    for (int i = 0; i < 15; ++i)
        key(Qt::Key_Right);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    QCOMPARE(button->pos(), QPoint(150, 20));
    dragHandle(SelectedWidgetBorder::Right, QPoint(200, 0));
    QCOMPARE(button->geometry(), QRect(150, 20, 260, 30));
    dragHandle(SelectedWidgetBorder::Bottom, QPoint(0, 400));
    QCOMPARE(button->geometry(), QRect(150, 20, 260, 290));
    QCOMPARE(set->FindDlgWidget(button)->GetGeometry(), QRect(150, 20, 260, 290));

    QVERIFY(dialog->Save());
    const QByteArray saved = TestSupport::readFile(file);
    QVERIFY(saved.contains("\t\tRect {150 20 260 290}\n"));
    QVERIFY(saved.contains("Size {405 305}\n"));
    auto* again = qobject_cast<Dialog*>(main->OpenObject(file, nullptr));
    QVERIFY(again);
    QCOMPARE(again->GetWidgetSet()->FindWidget(button->objectName())->GetWidget()->geometry(),
             QRect(150, 20, 260, 290));
    const QString copy = dir.filePath("copy.dlg");
    again->SetName(copy, false);
    QVERIFY(again->Save());
    QCOMPARE(TestSupport::readFile(copy), saved);
}

QTEST_MAIN(TestLayoutPlaced)
#include "tst_layoutplaced.moc"
