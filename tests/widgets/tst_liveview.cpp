// The live widgets on the design surface look as the generated dialog will:
// frames at the widget's edge with the margin inside them, backgrounds filled
// as the mode and the palette say, and buttons that show their bitmap in
// place of their text. Checked on grabs of a shown surface.
#include "widgettestutil.h"

#include "testsupport.h"

#include "editor/widgetframe.h"
#include "properties/widgetbitmappage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace WidgetTest;

class TestLiveView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void frameAtTheEdge_data();
    void frameAtTheEdge();
    void backgroundFilled_data();
    void backgroundFilled();
    void buttonShowsItsBitmap_data();
    void buttonShowsItsBitmap();

private:
    // A widget of the type restored from the pairs onto the surface, which is then shown.
    DlgWidget* place(const QString& type, const QList<QPair<QString, QString>>& pairs);
    // What the surface shows where the widget stands.
    QImage shown(const DlgWidget* widget) const;

    std::unique_ptr<WidgetFrame> surface;
    QList<DlgWidget*> widgets;
};

void TestLiveView::init()
{
    surface = std::make_unique<WidgetFrame>();
    surface->SetGrid(10);
    surface->resize(300, 200);
}

void TestLiveView::cleanup()
{
    qDeleteAll(widgets);
    widgets.clear();
    surface.reset();
}

DlgWidget* TestLiveView::place(const QString& type, const QList<QPair<QString, QString>>& pairs)
{
    DlgWidget* widget = Restore(surface.get(), {type, pairs});
    if (!widget)
        return nullptr;
    widgets.append(widget);
    widget->GetWidget()->show();
    surface->show();
    if (!QTest::qWaitForWindowExposed(surface.get()))
        return nullptr;
    return widget;
}

QImage TestLiveView::shown(const DlgWidget* widget) const
{
    return surface->grab(widget->GetWidget()->geometry()).toImage();
}

void TestLiveView::frameAtTheEdge_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("margin");
    // Plain, raised and sunken boxes, raised and sunken panels.
    for (const char* type : {"Frame", "Label", "LCDNumber"})
        for (int style : {17, 33, 34, 49, 50})
            for (int margin : {0, 6})
                QTest::addRow("%s, style %d, margin %d", type, style, margin) << type << style << margin;
}

// The frame is drawn at the widget's edge, its margin inside it.
void TestLiveView::frameAtTheEdge()
{
    QFETCH(QString, type);
    QFETCH(int, style);
    QFETCH(int, margin);
    QList<QPair<QString, QString>> pairs = {{"Style", QString::number(style)},
                                            {"LineWidth", "2"},
                                            {"MidLineWidth", "1"},
                                            {"FrameMargin", QString::number(margin)},
                                            {"Rect", "20 20 64 44"}};
    // A text at the top left that the margin must keep away from the frame.
    if (type == "Label")
        pairs += {{"Text", "MMMM"}, {"Alignment", "9"}};
    // No grid points in the way.
    surface->SetGrid(1);
    DlgWidget* widget = place(type, pairs);
    QVERIFY(widget);
    auto* frame = qobject_cast<QFrame*>(widget->GetWidget());
    QVERIFY(frame);
    const QImage image = shown(widget);
    const QRgb background = surface->palette().color(QPalette::Window).rgb();
    const int w = image.width();
    const int h = image.height();
    QCOMPARE(QSize(w, h), QSize(64, 44));

    // Each side's outermost line is the frame's.
    const QPoint sides[] = {{w / 2, 0}, {0, h / 2}, {w / 2, h - 1}, {w - 1, h / 2}};
    for (const QPoint& side : sides)
        QVERIFY2(image.pixel(side) != background,
                 qPrintable(QString("no frame at %1, %2").arg(side.x()).arg(side.y())));

    if (type != "Label")
        return;
    // Between the frame and the text lies the margin, empty; the text begins after it.
    const int inner = frame->frameWidth();
    bool textShown = false;
    for (int y = inner; y < h - inner; ++y) {
        for (int x = inner; x < w - inner; ++x) {
            const bool inMargin = x < inner + margin || y < inner + margin;
            const bool plain = image.pixel(x, y) == background;
            if (inMargin)
                QVERIFY2(plain, qPrintable(QString("not empty at %1, %2").arg(x).arg(y)));
            else if (!plain)
                textShown = true;
        }
    }
    QVERIFY(textShown);
}

void TestLiveView::backgroundFilled_data()
{
    // A dark background and a light foreground, in all three colour groups.
    const QString group = "16777215 2105376 16777215 0 8421504 16777215 2105376";
    const QString dark = group + " " + group + " " + group;
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("role");
    QTest::newRow("label, dark palette")
        << "Label" << dark << "PaletteBackground" << true << int(QPalette::Window);
    QTest::newRow("frame, dark palette")
        << "Frame" << dark << "PaletteBackground" << true << int(QPalette::Window);
    QTest::newRow("label, dark palette, base")
        << "Label" << dark << "PaletteBase" << true << int(QPalette::Base);
    QTest::newRow("frame, application palette, dark")
        << "Frame" << QString() << "PaletteDark" << true << int(QPalette::Dark);
    // The surface's own colour: the grid stays visible beneath the widget.
    QTest::newRow("label, application palette")
        << "Label" << QString() << "PaletteBackground" << false << int(QPalette::Window);
}

void TestLiveView::backgroundFilled()
{
    QFETCH(QString, type);
    QFETCH(QString, palette);
    QFETCH(QString, mode);
    QFETCH(bool, filled);
    QFETCH(int, role);
    QList<QPair<QString, QString>> pairs = {{"Style", "0"}, {"Rect", "20 20 60 40"}};
    if (!palette.isEmpty())
        pairs += {"Palette", palette};
    pairs += {"BackgroundMode", mode};
    DlgWidget* widget = place(type, pairs);
    QVERIFY(widget);
    const QImage image = shown(widget);
    const QColor colour = widget->GetWidget()->palette().color(QPalette::ColorRole(role));
    if (filled) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(image.pixel(x, y) == colour.rgb(), qPrintable(QString("at %1, %2").arg(x).arg(y)));
    } else {
        // A grid point: the surface's (20, 20) + (10, 10).
        QVERIFY(image.pixel(10, 10) != surface->palette().color(QPalette::Window).rgb());
    }
}

void TestLiveView::buttonShowsItsBitmap_data()
{
    QTest::addColumn<QString>("type");
    for (const char* type : {"Button", "CheckBox", "PushButton", "RadioButton"})
        QTest::newRow(type) << type;
}

// The generated code gives a button its bitmap and no text.
void TestLiveView::buttonShowsItsBitmap()
{
    QFETCH(QString, type);
    QTemporaryDir dir;
    const QString file = dir.filePath("face.bmp");
    QImage image(24, 12, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(file, "BMP"));

    const auto withBitmap = [&](const QString& text, int y) {
        return place(type, {{"Text", text},
                            {"Rect", QString("20 %1 100 30").arg(y)},
                            {"BackgroundPixmap", file},
                            {"UseBackgroundPixmap", "TRUE"}});
    };
    DlgWidget* labelled = withBitmap("Press me", 20);
    DlgWidget* unlabelled = withBitmap("", 60);
    QVERIFY(labelled && unlabelled);
    auto* button = qobject_cast<QAbstractButton*>(labelled->GetWidget());
    QVERIFY(button);
    QVERIFY(button->text().isEmpty());
    QVERIFY(!button->icon().isNull());
    // The text is nowhere to be seen: the button looks as one without text.
    QCOMPARE(shown(labelled), shown(unlabelled));

    // Without its bitmap the button shows its text again.
    WidgetBitmapPage page(labelled, nullptr, "Bitmap");
    page.findChild<QCheckBox*>("CheckBox_1")->setChecked(false);
    page.Apply(labelled);
    QCOMPARE(button->text(), QString("Press me"));
    QVERIFY(button->icon().isNull());
    QVERIFY(shown(labelled) != shown(unlabelled));
}

QTEST_MAIN(TestLiveView)
#include "tst_liveview.moc"
