// Batch mode reads documents into the model alone (no editing window, no
// live widget, nothing listed) and generates exactly what an editing
// window's dialog generates.
#include "codegentest.h"
#include "testsupport.h"

#include "documents/dialog.h"
#include "editor/widgetlayout.h"
#include "layout/layouthelper.h"
#include "layout/layoutitem.h"
#include "layout/layoutwnd.h"
#include "pixmap/pixmap.h"
#include "project/project.h"
#include "shell/icontable.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "widgets/dlgwidget.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestBatchModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // First: no test before these has decoded an icon.
    void layoutsWithoutLayoutWindow();
    void pixmapsWithoutWindow_data();
    void pixmapsWithoutWindow();
    void dialogAsInWindow();
    void measuresOnlySizesThatStay();
    void projectMembersWithoutWindows();
    void blankPixmapAsInWindow();

private:
    // The dialog file of the 22-type fixture, named after base.
    void writeDialog(const QString& base) const;
    // The four generated files, the "Last generated:" line masked.
    static QByteArray generated(const QString& base);
    // Generates the document in file as its editor window does: true when
    // it opened with a window and generated.
    static bool generatedInEditor(const QString& file);

    std::unique_ptr<QTemporaryDir> dir;
    QString oldDir;
};

bool TestBatchModel::generatedInEditor(const QString& file)
{
    ProjectWnd window;
    DlgObject* document = window.OpenObject(file, nullptr);
    if (!document)
        return false;
    const bool hasWindow = qobject_cast<Dialog*>(document)
                               ? qobject_cast<Dialog*>(document)->GetWindow() != nullptr
                               : qobject_cast<Pixmap*>(document)->GetWindow() != nullptr;
    return hasWindow && document->Generate(true);
}

void TestBatchModel::init()
{
    dir = std::make_unique<QTemporaryDir>();
    oldDir = QDir::currentPath();
    QDir::setCurrent(dir->path());
}

void TestBatchModel::cleanup()
{
    QDir::setCurrent(oldDir);
    Prompt::setBatchMode(false);
}

void TestBatchModel::writeDialog(const QString& base) const
{
    const QByteArray blocks = TestSupport::readFile(TestSupport::fixture("widgets/alltypes.blocks"));
    const QByteArray text = "Wendlet:v1.2:Dialog:\nDialog {\n\tClassHeader {" + base.toUtf8() +
                            ".h}\n\tClassSource {" + base.toUtf8() +
                            ".cpp}\n\tClassName {All}\n\tDataHeader {" + base.toUtf8() +
                            "data.h}\n\tDataSource {" + base.toUtf8() +
                            "data.cpp}\n\tDataName {AllData}\n\tWindowBaseClass {QDialog}\n"
                            "\tIsModal {TRUE}\n\tWindowFlags {0}\n}\nWidgetLayout {\nInitialPos {-1 -1}\n"
                            "Size {600 520}\nMinSize {0 0}\nMaxSize {32767 32767}\nGrid {10}\n\n" +
                            blocks + "\n}\n";
    QVERIFY(TestSupport::writeFile(base + ".dlg", text));
    // The label's bitmap, which its generated code holds as data.
    QVERIFY(QDir().mkpath("pics"));
    QVERIFY(TestSupport::writeFile("pics/label.bmp",
                                   TestSupport::readFile(TestSupport::fixture("pixmap/logo.bmp"))));
}

QByteArray TestBatchModel::generated(const QString& base)
{
    QByteArray all;
    for (const char* suffix : {".h", ".cpp", "data.h", "data.cpp"}) {
        for (const QByteArray& line : TestSupport::readFile(base + suffix).split('\n'))
            all += line.contains("Last generated:") ? QByteArray("(masked)\n") : line + '\n';
    }
    return all;
}

// Nothing that batch mode never shows is built: the layout tree is kept
// without a layout window, tree view or icons.
void TestBatchModel::layoutsWithoutLayoutWindow()
{
    QCOMPARE(DecodedPixmapCount(), 0);
    QVERIFY(TestSupport::writeFile("layouts.dlg",
                                   TestSupport::readFile(TestSupport::fixture("layout/layouts.dlg"))));
    Prompt::setBatchMode(true);
    ProjectWnd window;
    auto* dialog = qobject_cast<Dialog*>(window.OpenObject("layouts.dlg", nullptr));
    QVERIFY(dialog && !dialog->GetWindow());
    LayoutHelper& helper = dialog->GetWidgetSet()->GetLayoutHelper();
    QVERIFY(helper.HasLayout());
    QVERIFY(!helper.HasLayoutWnd());
    QVERIFY(!helper.GetRootItem()->treeWidget());
    // Only the frame that holds a layout of its own is a live widget; the
    // others a layout places stand in for themselves.
    WidgetLayout* set = dialog->GetWidgetSet();
    QVERIFY(set->FindWidget("Frame_2") && set->FindWidget("Frame_2")->GetWidget());
    for (const char* name : {"Frame_1", "Frame_3"}) {
        QVERIFY2(set->FindWidget(name) && set->FindWidget(name)->IsInLayout(), name);
        QVERIFY2(!set->FindWidget(name)->GetWidget(), name);
    }
    QVERIFY(dialog->Generate(true));
    for (QWidget* widget : QApplication::allWidgets()) {
        QVERIFY2(!qobject_cast<LayoutWnd*>(widget), "a layout window");
        QVERIFY2(!qobject_cast<QTreeWidget*>(widget), "a tree view");
    }
    QCOMPARE(DecodedPixmapCount(), 0);
    QCOMPARE(TestSupport::readFile("layoutsdata.cpp").count("addWidget( "), 3);
}

void TestBatchModel::pixmapsWithoutWindow_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("opened") << "logo.pix";
    QTest::newRow("project member") << "logo.prj";
}

// A bitmap document keeps its image without an editor window: no window, tool
// bar, menu or icon is made, and the data generated are the editor's.
void TestBatchModel::pixmapsWithoutWindow()
{
    QFETCH(QString, file);
    for (const char* name : {"logo.bmp", "logo.pix"})
        QVERIFY(QFile::copy(TestSupport::fixture(QStringLiteral("pixmap/") + QLatin1String(name)),
                            QLatin1String(name)));
    QVERIFY(TestSupport::writeFile("logo.prj",
                                   "Wendlet:v1.2:Project:\nProject {\nName {logo}\nPixmap {logo.pix}\n}\n"));
    QCOMPARE(DecodedPixmapCount(), 0);
    Prompt::setBatchMode(true);
    ProjectWnd window;
    DlgObject* opened = window.OpenObject(file, nullptr);
    QVERIFY(opened);
    auto* project = qobject_cast<Project*>(opened);
    auto* pixmap = qobject_cast<Pixmap*>(project ? project->GetMembers().value(0) : opened);
    QVERIFY(pixmap && !pixmap->GetWindow());
    QVERIFY(pixmap->LoadedCompletely());
    QCOMPARE(pixmap->GetImage().size(), QSize(3, 2));
    QVERIFY(pixmap->Generate(true));
    QCOMPARE(QApplication::allWidgets(), QWidgetList{&window});
    QCOMPARE(DecodedPixmapCount(), 0);
    const QString golden = TestSupport::fixture(QStringLiteral("pixmap/logo"));
    QCOMPARE(CodegenTest::masked(TestSupport::readFile("logo.h")),
             TestSupport::readFile(golden + ".h.golden"));
    QCOMPARE(CodegenTest::masked(TestSupport::readFile("logo.cpp")),
             TestSupport::readFile(golden + ".cpp.golden"));
}

void TestBatchModel::dialogAsInWindow()
{
    writeDialog("shown");
    writeDialog("batch");
    QVERIFY(generatedInEditor("shown.dlg"));

    Prompt::setBatchMode(true);
    ProjectWnd window;
    QVERIFY(window.IsBatchMode());
    QVERIFY(!window.GetObjectList());
    auto* dialog = qobject_cast<Dialog*>(window.OpenObject("batch.dlg", nullptr));
    QVERIFY(dialog);
    QVERIFY(!dialog->GetWindow());
    QVERIFY(dialog->LoadedCompletely());
    const QList<DlgWidget*>& widgets = dialog->GetWidgetSet()->GetZOrder();
    QCOMPARE(widgets.size(), 22);
    for (const DlgWidget* widget : widgets)
        QVERIFY2(!widget->GetWidget(), qPrintable(widget->GetName()));
    QCOMPARE(dialog->GetWidgetSet()->GetSize(), QSize(600, 520));
    QVERIFY(dialog->Generate(true));

    QByteArray shown = generated("shown");
    shown.replace("shown", "batch");
    QVERIFY(shown.contains("insert( "));
    QCOMPARE(generated("batch"), shown);
}

namespace {

// Counts the widgets that get a child while it watches: a widget that
// resizes itself to its contents is measured on one made for the purpose.
class MeasureCounter : public QObject
{
public:
    MeasureCounter() { qApp->installEventFilter(this); }
    ~MeasureCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && watched->isWidgetType())
            ++count;
        return false;
    }
    int count = 0;
};

} // namespace

// A widget that resizes itself to its contents is measured only where the
// size stays: one whose block gives a Rect later is not, and the fonts need
// not be loaded for it. What is generated stays what the editor generates.
void TestBatchModel::measuresOnlySizesThatStay()
{
    const QByteArray widgets =
        "PushButton {\n\t\tText {A rather wide text}\n\t\tAutoResize {TRUE}\n\t\tRect {10 10 50 20}\n"
        "\t\tName {kept}\n}\n"
        "Label {\n\t\tText {Kept too}\n\t\tAutoResize {TRUE}\n\t\tMargin {2}\n\t\tRect {10 40 60 20}\n"
        "\t\tName {keptLabel}\n}\n"
        "PushButton {\n\t\tRect {10 70 40 20}\n\t\tText {Measured}\n\t\tAutoResize {TRUE}\n"
        "\t\tName {measured}\n}\n";
    for (const char* base : {"shown", "batch"}) {
        const QByteArray text = "Wendlet:v1.2:Dialog:\nDialog {\n\tClassHeader {" + QByteArray(base) +
                                ".h}\n\tClassSource {" + base + ".cpp}\n\tClassName {M}\n\tDataHeader {" +
                                base + "data.h}\n\tDataSource {" + base +
                                "data.cpp}\n\tDataName {MData}\n\tWindowBaseClass {QDialog}\n"
                                "\tWindowFlags {0}\n}\nWidgetLayout {\nSize {300 200}\n" +
                                widgets + "}\n";
        QVERIFY(TestSupport::writeFile(QString::fromLatin1(base) + ".dlg", text));
    }
    QVERIFY(generatedInEditor("shown.dlg"));
    Prompt::setBatchMode(true);
    ProjectWnd window;
    MeasureCounter counter;
    auto* dialog = qobject_cast<Dialog*>(window.OpenObject("batch.dlg", nullptr));
    QVERIFY(dialog && !dialog->GetWindow());
    QCOMPARE(counter.count, 1);
    QVERIFY(dialog->Generate(true));
    QByteArray shown = generated("shown");
    shown.replace("shown", "batch");
    QVERIFY(shown.contains("paneforge_kept->setGeometry( 10, 10, 50, 20 );"));
    QVERIFY(!shown.contains("paneforge_measured->setGeometry( 10, 70, 40, 20 );"));
    QCOMPARE(generated("batch"), shown);
}

void TestBatchModel::projectMembersWithoutWindows()
{
    for (const char* base : {"memberx", "membery", "memberz"})
        writeDialog(base);
    QVERIFY(TestSupport::writeFile("all.prj", "Wendlet:v1.2:Project:\nProject {\nName {all}\n"
                                              "Dialog {memberx.dlg}\nDialog {membery.dlg}\n"
                                              "Dialog {memberz.dlg}\n}\n"));
    Prompt::setBatchMode(true);
    ProjectWnd window;
    auto* project = qobject_cast<Project*>(window.OpenObject("all.prj", nullptr));
    QVERIFY(project);
    QCOMPARE(project->GetMembers().size(), 3);
    for (DlgObject* member : project->GetMembers()) {
        auto* dialog = qobject_cast<Dialog*>(member);
        QVERIFY(dialog && !dialog->GetWindow());
        QCOMPARE(dialog->GetWidgetSet()->WidgetCount(), 22);
    }
    QVERIFY(project->Generate(true));
    QVERIFY(!project->MembersFailed());
    QByteArray first = generated("memberx");
    QVERIFY(!first.isEmpty());
    QCOMPARE(generated("memberz"), first.replace("memberx", "memberz"));
}

// A document that names no image file generates the image a new editor
// window starts with.
void TestBatchModel::blankPixmapAsInWindow()
{
    for (const char* base : {"shown", "batch"})
        QVERIFY(TestSupport::writeFile(QString::fromLatin1(base) + ".pix",
                                       "Wendlet:v1.2:Pixmap:\nPixmap {\n\tVarName {blank_data}\n"
                                       "\tVarLengthName {blank_len}\n\tSource {" +
                                           QByteArray(base) + ".cpp}\n\tHeader {" + base + ".h}\n}\n"));
    QVERIFY(generatedInEditor("shown.pix"));
    Prompt::setBatchMode(true);
    ProjectWnd window;
    auto* pixmap = qobject_cast<Pixmap*>(window.OpenObject("batch.pix", nullptr));
    QVERIFY(pixmap && !pixmap->GetWindow());
    QCOMPARE(pixmap->GetImage().size(), QSize(32, 32));
    QVERIFY(pixmap->Generate(true));
    for (const char* suffix : {".h", ".cpp"}) {
        QByteArray shown = CodegenTest::masked(TestSupport::readFile(QStringLiteral("shown") + suffix));
        shown.replace("shown", "batch");
        QVERIFY(shown.contains("blank_data"));
        QCOMPARE(CodegenTest::masked(TestSupport::readFile(QStringLiteral("batch") + suffix)), shown);
    }
}

QTEST_MAIN(TestBatchModel)
#include "tst_batchmodel.moc"
