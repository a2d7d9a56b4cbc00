/*
 * Shows five forms at 12 and at 18 points and compares the room that visible labels and buttons
 * have with the room their texts ask for. The data function makes ten rows of a size and a form
 * name. For each row the test sets the application font, then makes the named form, shows it and
 * walks through its child widgets. The font is shared by the whole process, so it is restored
 * after each row.
 */
#include "codegen/generatedialog.h"
#include "editor/griddialogdata.h"
#include "shell/gridprefpagedata.h"
#include "shell/modulesprefpagedata.h"
#include "shell/preferencesdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>

// Every fixed-geometry form shows its texts whole at the program's font
// (helvetica 12) and at a large one.
class TestFormFit : public QObject
{
    Q_OBJECT

    using Maker = std::function<QWidget*()>;

private slots:
    void textsFit_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QString>("form");
        const QStringList forms{"gridpref", "modulespref", "griddialog", "generate", "preferences"};
        for (int size : {12, 18})
            for (const QString& form : forms)
                QTest::newRow(qPrintable(form + QString::number(size))) << size << form;
    }

    void textsFit()
    {
        QFETCH(int, pointSize);
        QFETCH(QString, form);
        // The application's font comes back however the test ends.
        const struct FontBack
        {
            // Read when fontBack is made, so this has to stay above the call that sets the new
            // font.
            const QFont font = QApplication::font();
            ~FontBack() { QApplication::setFont(font); }
        } fontBack;
        QFont font(QStringLiteral("helvetica"), pointSize);
        font.setStyleHint(QFont::Helvetica);
        QApplication::setFont(font);
        std::unique_ptr<QWidget> widget;
        // Made only now, so that the form's constructor already sees the new font. A name without
        // a branch here ends in the last one and gets the preferences dialog, so a new form needs
        // a branch as well as a row.
        if (form == "gridpref")
            widget.reset(new GridPrefPageData(nullptr, "grid"));
        else if (form == "modulespref")
            widget.reset(new ModulesPrefPageData(nullptr, "modules"));
        else if (form == "griddialog")
            widget.reset(new GridDialogData(nullptr, "griddialog"));
        else if (form == "generate")
            widget.reset(
                new GenerateDialog("form.dlg", "Form", "form.h", "form.cpp", "formdata.h", "formdata.cpp"));
        else
            widget.reset(new PreferencesDialog(nullptr));
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        for (QWidget* w : widget->findChildren<QWidget*>()) {
            // Widgets on a tab page that is not current count as not visible, so only the page
            // shown first is measured.
            if (!w->isVisible())
                continue;
            const QString what = w->objectName() + " in " + form;
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
                // A wrapped text may use several lines, so its height at the label's width counts.
                // Otherwise the width decides: a hint of 90 in a label 80 wide fails.
                if (label->wordWrap())
                    QVERIFY2(label->heightForWidth(label->contentsRect().width()) <=
                                 label->contentsRect().height(),
                             qPrintable(what));
                else
                    QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(what));
            } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                       button && !button->text().isEmpty()) {
                QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(what));
            }
        }
    }
};

QTEST_MAIN(TestFormFit)
#include "tst_formfit.moc"
