// The tab dialogs open at a size at which every page is usable: each
// control a layout places has room for its text, a field its height, a list
// a few lines, and nothing overlaps; at the default font and at 18 points.
#include "dialogchecks.h"

#include "documents/dialog.h"
#include "properties/dialogpropdialog.h"
#include "properties/propertysetup.h"
#include "properties/widgetpropdialog.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <memory>

// Builds the dialogs directly on a model, without an editor, and checks every page for placement
// problems. The font is application-wide state: a test changes it before building its dialog, and
// cleanup puts it back.
class TestPropDialogFit : public QObject
{
    Q_OBJECT

    QFont defaultFont;

    // Adds two rows for a dialog; 0 points stands for the default font.
    static void addFonts(const QString& name, int value)
    {
        QTest::newRow(qPrintable(name)) << value << 0;
        QTest::newRow(qPrintable(name + " at 18 points")) << value << 18;
    }

    // Shows the dialog, then every page in turn.
    static void checkPages(TabDialog* dialog)
    {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        for (int i = 0; i < dialog->GetTabWidget()->count(); ++i) {
            dialog->GetTabWidget()->setCurrentIndex(i);
            QWidget* page = dialog->GetTabWidget()->widget(i);
            // Turning to a page can leave layout requests in the event queue. They are delivered
            // here, so that the controls are measured in their final places.
            QCoreApplication::sendPostedEvents();
            const QStringList problems = DialogChecks::PlacementProblems(page);
            QVERIFY2(problems.isEmpty(),
                     qPrintable(dialog->GetTabWidget()->tabText(i) + ": " + problems.join("; ")));
        }
    }

private slots:
    void initTestCase()
    {
        PropertySetup::Install();
        defaultFont = QApplication::font();
    }
    // Runs after each row, even a failed one, so 18 points never carry over to the next.
    void cleanup() { QApplication::setFont(defaultFont); }

    void widgetDialog_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("points");
        for (int type = 0; type < WidgetTypeCount; ++type)
            addFonts(WidgetTypes::TypeName(type), type);
    }
    void widgetDialog()
    {
        QFETCH(int, type);
        QFETCH(int, points);
        if (points) {
            QFont font = defaultFont;
            // Must come before the dialog is built, whose opening size is what the test is about.
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        QWidget surface;
        // Declared after the surface, so the model is deleted before its parent.
        std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&surface, type));
        WidgetPropDialog dialog(widget.get(), nullptr, "Properties");
        checkPages(&dialog);
    }

    void windowProperties_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("points");
        // The type is not fetched by the test; the column exists because addFonts fills two.
        addFonts("Window Properties", 0);
    }
    void windowProperties()
    {
        QFETCH(int, points);
        if (points) {
            QFont font = defaultFont;
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        Dialog document(nullptr, QString());
        DialogPropDialog dialog(&document, nullptr, nullptr);
        checkPages(&dialog);
    }
};

QTEST_MAIN(TestPropDialogFit)
#include "tst_propdialogfit.moc"
