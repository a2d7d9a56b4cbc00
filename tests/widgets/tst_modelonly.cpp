// Widgets made without a live widget, as batch generation makes them, save
// and generate exactly what widgets shown on a surface do.
#include "widgettestutil.h"

#include "widgets/dlgbuttongroup.h"

#include "testsupport.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace WidgetTest;

// The comparing slots build each widget twice, once on a QWidget frame and once with a null frame,
// and check the two against each other instead of against literal text. A change that affects both
// sides alike therefore passes here.
class TestModelOnly : public QObject
{
    Q_OBJECT

private slots:
    void freshWidgetsAsShown();
    void everyTypeAsShown();
    void geometryRules_data();
    void geometryRules();
    void editsWithoutLiveWidget();
    void buttonGroupIndex();
};

namespace {

// Joins the three pieces of generated code into one string. The variable "v" and parent "this" are
// fixed, so two widgets can only differ through their properties. The list goes to the last two
// pieces, because statements may depend on the other widgets of the dialog.
QString generated(DlgWidget* widget, const QList<DlgWidget*>& all)
{
    return Creation(widget, "v", "this") + Properties(widget, "\tv->", all) +
           PostCreation(widget, "\tv->", all);
}

} // namespace

// A new widget of every type, with the defaults its live widget would show
// (a list view's sample column measured only when saved).
void TestModelOnly::freshWidgetsAsShown()
{
    QWidget frame;
    for (int type = 0; type < WidgetTypeCount; ++type) {
        std::unique_ptr<DlgWidget> shown(CreateDlgWidget(&frame, type));
        std::unique_ptr<DlgWidget> model(CreateDlgWidget(nullptr, type));
        // The block contains the name, so both must carry the same one before their blocks can
        // match.
        model->SetName(shown->GetName());
        QCOMPARE(model->GetGeometry(), shown->GetWidget()->geometry());
        QCOMPARE(Block(model.get()), Block(shown.get()));
        QCOMPARE(generated(model.get(), {}), generated(shown.get(), {}));
    }
}

// Restores each block of the fixture with and without a frame, then compares the pairs and finally
// all the models' blocks, joined in file order, with the fixture's text.
void TestModelOnly::everyTypeAsShown()
{
    const QString text =
        QString::fromUtf8(TestSupport::readFile(TestSupport::fixture("widgets/alltypes.blocks")));
    const QList<ParsedBlock> blocks = ParseBlocks(text);
    QCOMPARE(blocks.size(), 22);

    QWidget frame;
    frame.resize(600, 500);
    QList<DlgWidget*> shown;
    QList<DlgWidget*> models;
    for (const ParsedBlock& parsed : blocks) {
        QStringList unknown;
        shown << Restore(&frame, parsed);
        models << Restore(nullptr, parsed, &unknown);
        // This has to come before the next check, which dereferences the pointer.
        QVERIFY2(models.last(), qPrintable(parsed.type));
        // Without this check the test could end up comparing two live widgets and prove nothing.
        QVERIFY(!models.last()->GetWidget());
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(", ")));
    }
    QString saved;
    // The comparison waits until both lists are full, since generated() is given the whole list.
    for (int i = 0; i < models.size(); ++i) {
        saved += Block(models.at(i));
        QCOMPARE(Block(models.at(i)), Block(shown.at(i)));
        QCOMPARE(generated(models.at(i), models), generated(shown.at(i), shown));
    }
    QCOMPARE(saved, text);
    qDeleteAll(shown);
    qDeleteAll(models);
}

// Keys in file order; what the model keeps must be what a live widget showed.
void TestModelOnly::geometryRules_data()
{
    // The list is flat: key, value, key, value. Order matters, because a limit that arrives after
    // the rectangle has to correct a size already set.
    QTest::addColumn<QStringList>("pairs");
    // The size 20x10 is below the later minimum 50x40, so the widget becomes 50x40.
    QTest::newRow("minimum grows the widget") << QStringList{"Rect", "5 6 20 10", "MinimumSize", "50 40"};
    QTest::newRow("maximum shrinks it") << QStringList{"Rect", "5 6 200 100", "MaximumSize", "50 40"};
    // Only the width is in conflict: minimum 60 against maximum 30. The height's minimum 10 stays
    // below its maximum 30.
    QTest::newRow("minimum above maximum")
        << QStringList{"MaximumSize", "30 30", "MinimumSize", "60 10", "Rect", "1 2 40 40"};
    // With the limits already in place, width 10 is raised to 30 and height 100 is cut to 60.
    QTest::newRow("rect within limits")
        << QStringList{"MinimumSize", "30 30", "MaximumSize", "60 60", "Rect", "1 2 10 100"};
    // Prefixes, a leading zero and a plus sign. No parsed value is stated, only that both widgets
    // read the text alike.
    QTest::newRow("number forms") << QStringList{"Rect", "0x10 010 0b11 +25"};
    QTest::newRow("short and broken rect") << QStringList{"Rect", "7 - 9", "MinimumSize", "x5 3"};
    QTest::newRow("lone values") << QStringList{"Rect", "12", "MaximumSize", " 40  "};
    QTest::newRow("out of range") << QStringList{"Rect", "-99999 99999 0 -3", "MinimumSize", "99999 -1"};
    // The path, the use flag and AdjustSize act together, so all three keys are needed. Push
    // buttons matter here too: tst_widgetblocks.cpp expects them to keep their own size where a
    // frame takes the bitmap's.
    QTest::newRow("fixed bitmap size") << QStringList{"Rect",
                                                      "1 1 5 5",
                                                      "BackgroundPixmap",
                                                      TestSupport::fixture("widgets/tiny.xpm"),
                                                      "UseBackgroundPixmap",
                                                      "TRUE",
                                                      "AdjustSize",
                                                      "TRUE"};
}

void TestModelOnly::geometryRules()
{
    QFETCH(QStringList, pairs);
    for (int type : {int(Label), int(PushButton)}) {
        QWidget frame;
        std::unique_ptr<DlgWidget> shown(CreateDlgWidget(&frame, type));
        std::unique_ptr<DlgWidget> model(CreateDlgWidget(nullptr, type));
        model->SetName(shown->GetName());
        // Steps over whole pairs; the bound i + 1 keeps the value's index inside the list.
        for (int i = 0; i + 1 < pairs.size(); i += 2) {
            QVERIFY(shown->RestoreKeyValue(pairs.at(i), pairs.at(i + 1), true));
            QVERIFY(model->RestoreKeyValue(pairs.at(i), pairs.at(i + 1), true));
        }
        QCOMPARE(model->GetGeometry(), shown->GetWidget()->geometry());
        QCOMPARE(model->GetMinimumSize(), shown->GetWidget()->minimumSize());
        QCOMPARE(model->GetMaximumSize(), shown->GetWidget()->maximumSize());
        QCOMPARE(Block(model.get()), Block(shown.get()));
        QCOMPARE(generated(model.get(), {}), generated(shown.get(), {}));
    }
}

// The accessors work the same with and without a live widget, and a live
// widget made later shows what the model holds.
void TestModelOnly::editsWithoutLiveWidget()
{
    std::unique_ptr<DlgWidget> model(CreateDlgWidget(nullptr, ComboBox));
    model->SetName("choice");
    model->SetGeometry(QRect(10, 20, 120, 25));
    model->SetFixedHeight(22);
    model->SetMinimumSize(QSize(150, 0));
    // SetFixedHeight(22) set both height limits to 22. SetMinimumSize then replaced the whole
    // minimum, so its height is 0 again while the maximum height stays 22. The width 120 grew to
    // the new minimum 150.
    QCOMPARE(model->GetGeometry(), QRect(10, 20, 150, 22));
    QCOMPARE(model->GetMinimumSize(), QSize(150, 0));
    QCOMPARE(model->GetMaximumSize(), QSize(32767, 22));
    model->Move(QPoint(3, 4));
    QCOMPARE(model->GetDialogPos(), QPoint(3, 4));
    // Moving changed the position only; the size 150x22 is still the one the limits produced.
    QVERIFY(Block(model.get()).contains("\t\tRect {3 4 150 22}\n\t\tName {choice}\n"));
    QVERIFY(Block(model.get()).contains("\t\tMinimumSize {150 0}\n\t\tMaximumSize {32767 22}\n"));
    QVERIFY(Properties(model.get(), "\tv->")
                .startsWith("\tv->setGeometry( 3, 4, 150, 22 );\n"
                            "\tv->setMinimumSize( 150, 0 );\n"
                            "\tv->setMaximumSize( 32767, 22 );\n"));
}

// Button groups find the buttons inside them through the index exactly as by
// testing every widget: the same statements in the same order.
void TestModelOnly::buttonGroupIndex()
{
    QList<DlgWidget*> widgets;
    // Two of the seven types are button groups, and Label is there as a type that is not a button.
    const int types[] = {PushButton, ButtonGroup, CheckBox, Label, RadioButton, Button, ButtonGroup};
    quint32 seed = 7;
    // A small generator with a fixed seed, so a failure can be repeated. The unsigned arithmetic
    // wraps without undefined behaviour, and the shift drops the low bits, which vary least in
    // such generators. The first call, next(300), turns seed 7 into 3429651764 and returns 277.
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(range));
    };
    for (int i = 0; i < 400; ++i) {
        DlgWidget* widget = CreateDlgWidget(nullptr, types[i % int(std::size(types))]);
        widget->SetVariable(QStringLiteral("w%1").arg(i));
        const bool group = widget->GetType() == ButtonGroup;
        // Groups measure 20 to 219 pixels a side and the rest at most 40x30, so many widgets fall
        // inside a group or across its edge.
        widget->SetGeometry(QRect(next(300), next(300), group ? 20 + next(200) : 1 + next(40),
                                  group ? 20 + next(200) : 1 + next(30)));
        widgets << widget;
    }
    QString scanned;
    for (DlgWidget* widget : widgets)
        scanned += PostCreation(widget, "\tv->", widgets);
    QString indexed;
    {
        // The index is passed to nothing; its lifetime alone distinguishes this pass from the
        // first. The inner scope ends it before the widgets it was built from are deleted.
        const DlgButtonGroup::InsertIndex index(widgets);
        for (DlgWidget* widget : widgets)
            indexed += PostCreation(widget, "\tv->", widgets);
    }
    // Guards against a hollow pass, since two texts without any insert statement would also be
    // equal.
    QVERIFY(scanned.count("insert( ") > 50);
    QCOMPARE(indexed, scanned);
    qDeleteAll(widgets);
}

// Creates the application object that must exist before any QWidget. The moc output is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestModelOnly)
#include "tst_modelonly.moc"
