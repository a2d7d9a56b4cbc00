// The property dialogs as a keyboard user meets them: each opens with the
// focus on the first field of its first page, and Tab runs through a page's
// fields in the order of its form, then the buttons, then back to the tabs.
#include "dialogchecks.h"

#include "documents/dialog.h"
#include "properties/dialogpropdialog.h"
#include "properties/propertysetup.h"
#include "properties/widgetpropdialog.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QApplication>
#include <QHash>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// Both ends are included: numbered("LineEdit", 3, 10) gives eight names, LineEdit_3 to
// LineEdit_10. A first above last gives an empty list.
QStringList numbered(const QString& kind, int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << kind + "_" + QString::number(i);
    return names;
}

// The focus order of every page, the order in which its form makes its
// controls, by the page's object name.
const QHash<QString, QStringList>& widgetPageOrders()
{
    // The lists name controls in form order, including ones that Tab may pass over; checkKeys
    // filters them through TakingTab before comparing. The table serves all widget types, so a new
    // page, or a control added to a form, needs its entry here or widgetDialog fails.
    static const QHash<QString, QStringList> orders = {
        {"Mapping",
         {"CheckBox_1", "LineEdit_1", "ListBox_1", "PushButton_1", "PushButton_2", "PushButton_3"}},
        {"Geometry", numbered("LineEdit", 3, 10) << "PushButton_1"
                                                 << "PushButton_2"},
        {"Widget",
         {"LineEdit_1", "LineEdit_2", "ComboBox_1", "backgroundMode", "fontPropagation",
          "palettePropagation"}},
        {"Color", QStringList{"ComboBox_1"} << numbered("PushButton", 1, 8) << "setPaletteButton"},
        {"Bitmap",
         {"LineEdit_1", "PushButton_1", "CheckBox_1", "CheckBox_2", "CheckBox_3", "CheckBox_4", "LineEdit_2",
          "LineEdit_3"}},
        {"Button", {"LineEdit_1", "CheckBox_1", "CheckBox_2"}},
        {"CheckBox", {"LineEdit_1", "CheckBox_1", "CheckBox_10", "CheckBox_11"}},
        {"Frame", {"ComboBox_1", "ComboBox_2", "CheckBox_1", "LineEdit_1", "LineEdit_2", "margin"}},
        {"GroupBox", QStringList{"LineEdit_1"} << numbered("RadioButton", 4, 6)},
        {"ButtonGroup", QStringList{"LineEdit_1", "CheckBox_1"} << numbered("RadioButton", 1, 3)},
        {"ComboBox",
         QStringList{"LineEdit_2", "ListBox_1"}
             << numbered("PushButton", 1, 3) << numbered("RadioButton", 1, 3)
             << QStringList{"LineEdit_5", "ComboBox_1", "CheckBox_1", "maxCount", "autoCompletion"}},
        {"LCDNumber", QStringList{"LineEdit_2", "CheckBox_2"} << numbered("RadioButton", 1, 7)},
        {"Label", QStringList{"LineEdit_1", "CheckBox_1", "CheckBox_2"}
                      << numbered("RadioButton", 1, 6) << QStringList{"CheckBox_3", "LineEdit_2"}},
        {"LineEdit", QStringList{"LineEdit_1", "LineEdit_2", "CheckBox_1"} << numbered("RadioButton", 1, 3)},
        {"ListBox", QStringList{"LineEdit_3", "ListBox_3"} << numbered("PushButton", 4, 6)
                                                           << numbered("CheckBox", 1, 8) << "autoUpdate"},
        {"ListView", {"LineEdit_1", "LineEdit_2", "CheckBox_1", "CheckBox_2", "CheckBox_3"}},
        {"List View Columns", QStringList{"ListView_1"} << numbered("PushButton", 1, 3)
                                                        << QStringList{"LineEdit_1", "LineEdit_2"}
                                                        << numbered("RadioButton", 1, 5)},
        {"MultiLineEdit", {"MultiLineEdit_1", "CheckBox_1", "CheckBox_2", "autoUpdate"}},
        {"ProgressBar", {"LineEdit_2", "LineEdit_3"}},
        {"PushButton",
         {"LineEdit_1", "CheckBox_1", "CheckBox_2", "CheckBox_3", "CheckBox_6", "CheckBox_7",
          "isMenuButton"}},
        {"RadioButton", {"LineEdit_1", "CheckBox_2", "CheckBox_8", "CheckBox_9"}},
        {"ScrollBar", numbered("LineEdit", 1, 5) << numbered("RadioButton", 5, 6) << "isTracking"},
        {"ScrollView", numbered("RadioButton", 1, 9)},
        {"Slider", QStringList{"CheckBox_1"}
                       << numbered("LineEdit", 1, 5)
                       << QStringList{"RadioButton_5", "RadioButton_6", "RadioButton_3", "RadioButton_4",
                                      "RadioButton_36", "RadioButton_37", "LineEdit_6"}},
        {"SpinBox", numbered("LineEdit", 8, 13) << "CheckBox_3"},
        {"TabBar", numbered("RadioButton", 8, 11)
                       << QStringList{"LineEdit_1", "ListBox_1"} << numbered("PushButton", 1, 3)},
        {"User", {"LineEdit_1", "LineEdit_2"}}};
    return orders;
}

const QHash<QString, QStringList>& windowPageOrders()
{
    // The order is that of the form and not of the numbers: on GeometryPage, LineEdit_9 and
    // LineEdit_7 come before LineEdit_5, and PushButton_2 before PushButton_1.
    static const QHash<QString, QStringList> orders = {
        {"BasePage", QStringList{"RadioButton_5", "RadioButton_6", "RadioButton_7", "RadioButton_8",
                                 "CheckBox_2", "RadioButton_10", "LineEdit_1", "LineEdit_2"}},
        {"GenPage", numbered("LineEdit", 1, 6)},
        {"WindowPage",
         QStringList{"LineEdit_2"} << numbered("RadioButton", 3, 5) << numbered("CheckBox", 4, 8)},
        {"GeometryPage",
         {"LineEdit_3", "LineEdit_4", "LineEdit_9", "LineEdit_7", "LineEdit_5", "LineEdit_6", "LineEdit_8",
          "LineEdit_10", "PushButton_2", "PushButton_1"}}};
    return orders;
}

} // namespace

// Compares where Tab really goes with the tables above. Both tests build a dialog on a fresh model
// and pass it to checkKeys with the table for its pages and the names of its buttons.
class TestPropDialogKeys : public QObject
{
    Q_OBJECT

    // Shown and active, the focus is on the first field of the first page,
    // and every page's fields come before the buttons.
    static void checkKeys(TabDialog* dialog, const QHash<QString, QStringList>& orders,
                          const QStringList& buttons)
    {
        dialog->show();
        // Keyboard focus exists only in the active window, so the checks wait for activation and
        // not merely for the dialog to be shown.
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTabWidget* tabs = dialog->GetTabWidget();
        QCOMPARE(tabs->currentIndex(), 0);
        // The table is reduced to the controls that take Tab in the dialog's present state, since
        // a listed first control could be one that Tab skips. The list must not be empty, or
        // first() below would have nothing to return.
        const QStringList first =
            DialogChecks::TakingTab(tabs->widget(0), orders.value(tabs->widget(0)->objectName()));
        QVERIFY(!first.isEmpty());
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), first.first());
        // The name alone is not enough: LineEdit_1, for one, occurs on many pages. The focused
        // control must also lie inside the first page.
        QVERIFY(tabs->widget(0)->isAncestorOf(QApplication::focusWidget()));
        for (int i = 0; i < tabs->count(); ++i) {
            QWidget* page = tabs->widget(i);
            // A page without an entry would give an empty list from value() and a puzzling
            // mismatch below, so the test stops here and prints the page's name.
            QVERIFY2(orders.contains(page->objectName()), qPrintable(page->objectName()));
            const QStringList walk = DialogChecks::TabWalk(dialog, i);
            // The expected walk is the page's own stops followed by the buttons. For the
            // ProgressBar page with both fields taking Tab, that is LineEdit_2, LineEdit_3, OK,
            // Apply, Cancel.
            QCOMPARE(walk, DialogChecks::TakingTab(page, orders.value(page->objectName())) + buttons);
        }
    }

private slots:
    void initTestCase() { PropertySetup::Install(); }

    void widgetDialog_data()
    {
        QTest::addColumn<int>("type");
        // One row for each type number from 0 up to WidgetTypeCount, so a newly added type is
        // tested without a change here.
        for (int type = 0; type < WidgetTypeCount; ++type)
            QTest::newRow(qPrintable(WidgetTypes::TypeName(type))) << type;
    }
    void widgetDialog()
    {
        QFETCH(int, type);
        QWidget surface;
        // The surface is the model's parent and is declared first, so the dialog goes first, then
        // the model, then the surface.
        std::unique_ptr<DlgWidget> widget(CreateDlgWidget(&surface, type));
        WidgetPropDialog dialog(widget.get(), nullptr, "Properties");
        // The names are in Tab order. This dialog has an Apply button between OK and Cancel; the
        // window dialog below has only the two.
        checkKeys(&dialog, widgetPageOrders(), {"OK", "Apply", "Cancel"});
    }

    // A custom base class: its radio button is the group's stop, after the
    // modal check box, and the custom fields are enabled.
    void windowProperties_data()
    {
        QTest::addColumn<int>("base");
        QTest::newRow("QDialog") << int(BaseQDialog);
        QTest::newRow("custom") << int(BaseCustom);
    }
    void windowProperties()
    {
        QFETCH(int, base);
        Dialog document(nullptr, QString());
        // The dialog receives the document only through its constructor, so the base class is set
        // beforehand. It decides which radio button is checked and whether the custom fields can
        // take Tab, and so which names TakingTab keeps from the BasePage entry.
        document.WindowBaseClass = BaseClassType(base);
        DialogPropDialog dialog(&document, nullptr, nullptr);
        checkKeys(&dialog, windowPageOrders(), {"OK", "Cancel"});
    }
};

QTEST_MAIN(TestPropDialogKeys)
#include "tst_propdialogkeys.moc"
