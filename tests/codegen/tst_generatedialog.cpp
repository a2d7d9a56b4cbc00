/*
 * Drives GenerateDialog, the form that asks for the names of the class and data files to generate,
 * without a user. A test builds its own dialog, sets the two check boxes and the edits, then
 * presses a button or calls EndDialog(). The outcome is read from result(), from the accepted and
 * rejected signals and from the messages that a ScriptedPrompt records. The layout tests compare
 * positions in pixels, and the check box test uses the same positions to tell the two groups
 * apart.
 */
#include "codegen/generatedialog.h"
#include "scriptedprompt.h"
#include "shell/prompt.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Dialogs live on the stack of one test function, so nothing carries over between tests but the
// application font, which the two tests that change it put back.
class TestGenerateDialog : public QObject
{
    Q_OBJECT

    static QPushButton* button(QDialog& d, const QString& text)
    {
        // The text must match exactly. Callers use the result without a check, so a renamed button
        // has to be renamed in the tests too.
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

private slots:
    void metaObject()
    {
        const QMetaObject& mo = GenerateDialog::staticMetaObject;
        QCOMPARE(mo.className(), "GenerateDialog");
        QCOMPARE(mo.superClass()->className(), "QDialog");
        QStringList ownSlots;
        // Starting at methodOffset() leaves out what QDialog and its bases declare. Each method
        // that remains must be a slot, so a signal added to the dialog fails here.
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            QCOMPARE(mo.method(i).methodType(), QMetaMethod::Slot);
            ownSlots << QString::fromLatin1(mo.method(i).methodSignature());
        }
        // The comparison includes the order, which is the order of declaration in the class.
        QCOMPARE(ownSlots, QStringList({"GetSourceNames(bool)", "GetDataNames(bool)", "EndDialog()"}));
    }

    // The form's own geometry, at a font as small as the old toolkit's.
    void childrenAndGeometry()
    {
        const QFont appFont = QApplication::font();
        QFont small = appFont;
        // The small font is in force only while the dialog is built. It goes back before the first
        // check, because a failing check returns at once and would leave it to the tests that
        // follow.
        small.setPixelSize(10);
        QApplication::setFont(small);
        GenerateDialog d("forms/a.dlg", "ADialog", "a.h", "a.cpp", "adata.h", "adata.cpp");
        QApplication::setFont(appFont);
        QCOMPARE(d.windowTitle(), QString("Generate Source"));
        QVERIFY(d.isModal());

        // Every child is a direct child of the dialog, in the order of the form.
        QStringList rows;
        for (QObject* o : d.children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // children() also lists objects that are not widgets, which have no geometry.
            if (!w)
                continue;
            // Check boxes and push buttons both get their text as QAbstractButton. A widget of
            // none of these types would show up with an empty text.
            QString text;
            if (auto* l = qobject_cast<QLabel*>(w))
                text = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                text = b->text();
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                text = g->title();
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                text = e->text();
            const QRect r = w->geometry();
            // A row reads class, text, then x, y, width and height, as in
            // "QLineEdit|a.h|100,90,100,20".
            rows << QString("%1|%2|%3,%4,%5,%6")
                        .arg(w->metaObject()->className(), text)
                        .arg(r.x())
                        .arg(r.y())
                        .arg(r.width())
                        .arg(r.height());
        }
        // The two labels at the top and the 14 rows of fixed below.
        QCOMPARE(rows.size(), 16);
        // The two labels at the top are sized to their texts.
        QVERIFY(rows.at(0).startsWith("QLabel|Dialog file: forms/a.dlg|20,10,"));
        QVERIFY(rows.at(1).startsWith("QLabel|Dialog class: ADialog|20,25,"));
        const QStringList fixed = {
            "QCheckBox|Generate dialog class files|20,40,190,30",
            "QGroupBox|Filenames...|40,70,330,50",
            "QLabel|Header:|50,85,50,30",
            "QLabel|Source:|215,85,40,30",
            "QLineEdit|a.h|100,90,100,20",
            "QLineEdit|a.cpp|260,90,100,20",
            "QCheckBox|Generate dialog data class files|20,125,220,30",
            "QGroupBox|Filenames...|40,155,330,50",
            "QLabel|Header:|50,170,50,30",
            "QLabel|Source:|215,170,40,30",
            "QLineEdit|adata.h|100,175,100,20",
            "QLineEdit|adata.cpp|260,175,100,20",
            "QPushButton|Generate|20,215,100,30",
            "QPushButton|Cancel|280,215,100,30",
        };
        QCOMPARE(rows.mid(2), fixed);
        // Sized to its contents.
        QVERIFY(d.width() >= 380 && d.height() >= 245);
    }

    // With a large font the form grows in proportion until every text fits.
    void largeFontScalesTheForm()
    {
        const QFont appFont = QApplication::font();
        QFont large = appFont;
        large.setPixelSize(22);
        QApplication::setFont(large);
        GenerateDialog d("forms/a.dlg", "ADialog", "a.h", "a.cpp", "adata.h", "adata.cpp");
        QApplication::setFont(appFont);
        // sizeHint() tells the width a text needs in the large font. Edits are left out, since
        // they can scroll a longer text.
        for (QWidget* w : d.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))
                QVERIFY2(w->sizeHint().width() <= w->width(), w->metaObject()->className());
        // Proportions kept: label, edit, label, edit side by side; the groups stacked.
        const auto labels = d.findChildren<QLabel*>();
        QLabel* header = nullptr;
        // Both groups have a label "Header:". The first one found is kept, and it is compared with
        // the edits of the class group.
        for (QLabel* l : labels)
            if (l->text() == "Header:" && !header)
                header = l;
        QVERIFY(header);
        // QRect::right() is x + width - 1, so neighbours that just touch pass and an overlap
        // fails.
        QVERIFY(header->geometry().right() < d.ClassHeaderEdit()->x());
        QVERIFY(d.ClassHeaderEdit()->geometry().right() < d.ClassSourceEdit()->x());
        QVERIFY(d.ClassHeaderEdit()->geometry().bottom() < d.DataCheckBox()->y());
        QVERIFY(d.DataSourceEdit()->geometry().bottom() < button(d, "Cancel")->y());
        // At the small font the last button ends at 380, so a width above 400 shows that the form
        // has grown.
        QVERIFY(d.width() > 400 && d.width() >= button(d, "Cancel")->geometry().right());
    }

    void checkBoxesEnableTheirGroups()
    {
        GenerateDialog d("a.dlg", "A", "a.h", "a.cpp", "ad.h", "ad.cpp");
        // Picks widgets by their top edge, within 50 pixels from top. For 70 these are the group
        // box, its labels at 85 and its edits at 90; for 155 those at 155, 170 and 175. This needs
        // the form at its unscaled size. Check boxes are left out, as they must stay usable.
        const auto groupEnabled = [&d](int top) {
            bool all = true;
            for (QWidget* w : d.findChildren<QWidget*>())
                if (w->y() >= top && w->y() < top + 50 && !qobject_cast<QCheckBox*>(w))
                    all = all && w->isEnabled();
            return all;
        };
        // Not the mere opposite of groupEnabled: a group enabled only in part fails both. Both
        // start from true, so the range has to hold widgets for the answer to mean anything.
        const auto groupDisabled = [&d](int top) {
            bool none = true;
            for (QWidget* w : d.findChildren<QWidget*>())
                if (w->y() >= top && w->y() < top + 50 && !qobject_cast<QCheckBox*>(w))
                    none = none && !w->isEnabled();
            return none;
        };
        // Ticking from code must switch the groups just as the clicks further down do.
        d.SetClassFilesChecked(false);
        d.SetDataFilesChecked(true);
        QVERIFY(groupDisabled(70));
        QVERIFY(groupEnabled(155));
        QVERIFY(d.ClassCheckBox()->isEnabled());

        d.ClassCheckBox()->click(); // ticking by hand goes through toggled()
        QVERIFY(groupEnabled(70));
        // The data box was ticked above, so this click clears it.
        d.DataCheckBox()->click();
        QVERIFY(groupDisabled(155));
        QVERIFY(d.DataCheckBox()->isEnabled());
    }

    void fileNamesOfTickedGroups()
    {
        GenerateDialog d("a.dlg", "A", "a.h", "a.cpp", "ad.h", "ad.cpp");
        d.SetClassFilesChecked(false);
        d.SetDataFilesChecked(true);
        d.DataHeaderEdit()->setText("new.h");
        // These values are in neither group, so finding them again after the call shows that a
        // false return leaves the caller's strings alone.
        QString header = "keep.h", source = "keep.cpp";
        QVERIFY(!d.GetClassFileNames(header, source));
        QCOMPARE(header, QString("keep.h"));
        QCOMPARE(source, QString("keep.cpp"));
        // new.h was typed in after construction and ad.cpp was given to the constructor; the call
        // returns both.
        QVERIFY(d.GetDataFileNames(header, source));
        QCOMPARE(header, QString("new.h"));
        QCOMPARE(source, QString("ad.cpp"));
    }

    void missingNames_data()
    {
        // A bit mask of the edits to clear: 1 class header, 2 class source, 4 data header, 8 data
        // source. Row 6 is 2 + 4, the class source and the data header. The rows cover the 15
        // combinations with at least one name missing.
        QTest::addColumn<int>("missing");
        QTest::addColumn<QString>("text");
        // The wording follows no single pattern: 5 says "No file for the headers", 10 says "No
        // files for the sources". So each text is written out in full.
        QTest::newRow("1") << 1 << "No file for the class header specified";
        QTest::newRow("2") << 2 << "No file for the class source specified";
        QTest::newRow("3") << 3 << "No files for the class specified";
        QTest::newRow("4") << 4 << "No file for the data header specified";
        QTest::newRow("5") << 5 << "No file for the headers specified";
        QTest::newRow("6") << 6 << "No file for the class source and the data header specified";
        QTest::newRow("7") << 7 << "No file for the class and the data header specified";
        QTest::newRow("8") << 8 << "No file for the data source specified";
        QTest::newRow("9") << 9 << "No file for the class header and data source specified";
        QTest::newRow("10") << 10 << "No files for the sources specified";
        QTest::newRow("11") << 11 << "No files for the class and the data source specified";
        QTest::newRow("12") << 12 << "No files for the data specified";
        QTest::newRow("13") << 13 << "No files for the class header and the data specified";
        QTest::newRow("14") << 14 << "No files for the class source and the data specified";
        QTest::newRow("15") << 15 << "No files specified";
    }

    void missingNames()
    {
        QFETCH(int, missing);
        QFETCH(QString, text);
        GenerateDialog d("a.dlg", "A", "a.h", "a.cpp", "ad.h", "ad.cpp");
        d.SetClassFilesChecked(true);
        d.SetDataFilesChecked(true);
        if (missing & 1)
            d.ClassHeaderEdit()->clear();
        if (missing & 2)
            d.ClassSourceEdit()->clear();
        if (missing & 4)
            d.DataHeaderEdit()->clear();
        if (missing & 8)
            d.DataSourceEdit()->clear();

        // Has to exist before the click, so that the message lands in its list of requests. The
        // same goes for the spy, which sees only signals sent after it was made.
        ScriptedPrompt script;
        QSignalSpy accepted(&d, &QDialog::accepted);
        button(d, "Generate")->click();
        QCOMPARE(accepted.count(), 0);
        // Rejected is also what result() gives for a dialog that has not ended yet.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(script.requests.size(), 1);
        const PromptRequest& r = script.requests.first();
        QCOMPARE(r.caption, QString("Error..."));
        QCOMPARE(r.text, text);
        QCOMPARE(r.buttons, QStringList({"Try again"}));
        QVERIFY(r.parent == &d);

        // After correcting the names the dialog accepts.
        d.ClassHeaderEdit()->setText("x.h");
        d.ClassSourceEdit()->setText("x.cpp");
        d.DataHeaderEdit()->setText("xd.h");
        d.DataSourceEdit()->setText("xd.cpp");
        button(d, "Generate")->click();
        QCOMPARE(accepted.count(), 1);
        // Still the one request of the first try, so the second raised no message.
        QCOMPARE(script.requests.size(), 1);
    }

    // A header name is included between double quotes; one that cannot
    // stand there keeps the dialog open. Only ticked groups count.
    void unfitHeaderNames_data()
    {
        QTest::addColumn<QString>("classHeader");
        QTest::addColumn<QString>("dataHeader");
        QTest::addColumn<bool>("classOn");
        // An empty text stands for no message and an accepted dialog, here and in the later
        // tables.
        QTest::addColumn<QString>("text");
        const QString unfit = " cannot be included: it must not contain quotes, angle brackets or control "
                              "characters.";
        QTest::newRow("quote in the class header")
            << "my\"dlg.h"
            << "ad.h" << true << "The header file name my\"dlg.h" + unfit;
        QTest::newRow("brackets in the data header")
            << "a.h"
            << "<ad.h>" << true << "The header file name <ad.h>" + unfit;
        QTest::newRow("tab in the data header") << "a.h"
                                                << "a\td.h" << true << "The header file name a\td.h" + unfit;
        // The name refused in the first row passes here because the class group is not ticked.
        QTest::newRow("quote in an unticked group") << "my\"dlg.h"
                                                    << "ad.h" << false << QString();
    }

    void unfitHeaderNames()
    {
        QFETCH(QString, classHeader);
        QFETCH(QString, dataHeader);
        QFETCH(bool, classOn);
        QFETCH(QString, text);
        GenerateDialog d("a.dlg", "A", classHeader, "a.cpp", dataHeader, "ad.cpp");
        d.SetClassFilesChecked(classOn);
        d.SetDataFilesChecked(true);
        ScriptedPrompt script;
        d.EndDialog();
        QCOMPARE(script.messageTexts(), text.isEmpty() ? QStringList() : QStringList(text));
        QCOMPARE(d.result(), int(text.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
        if (!text.isEmpty())
            QCOMPARE(script.requests.first().buttons, QStringList({"Try again"}));
    }

    // Names of one file, or one that would end the banner comment, keep the
    // shown dialog open with the reason; the names of an unticked group count
    // too, as the document keeps them.
    void clashingFileNames_data()
    {
        // Four names in the order class header, class source, data header, data source. The list
        // of edits in the test below must keep the same order.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("classOn");
        QTest::addColumn<QString>("text");
        QTest::newRow("data header the class header")
            << QStringList{"a.h", "a.cpp", "a.h", "ad.cpp"} << true
            << "The class header file name a.h and the data class header file name a.h name one file: one "
               "generated file would overwrite the other.";
        // a.h is both the first and the fourth name. The class group is off, yet the clash is
        // still reported.
        QTest::newRow("data source a class file of an unticked group")
            << QStringList{"a.h", "a.cpp", "ad.h", "a.h"} << false
            << "The class header file name a.h and the data class source file name a.h name one file: one "
               "generated file would overwrite the other.";
        QTest::newRow("comment end") << QStringList{"a.h", "a.cpp", "ad.h", "x*/ad.cpp"} << true
                                     << "The data class source file name x*/ad.cpp holds \"*/\", which would "
                                        "end the comment at the top "
                                        "of the generated file.";
        QTest::newRow("four files") << QStringList{"a.h", "a.cpp", "ad.h", "ad.cpp"} << true << QString();
    }

    void clashingFileNames()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, classOn);
        QFETCH(QString, text);
        GenerateDialog d("a.dlg", "A", "", "", "", "");
        d.SetClassFilesChecked(classOn);
        d.SetDataFilesChecked(true);
        d.show();
        // The window must be up before the mouse click is sent. isVisible() at the end also needs
        // a dialog that was shown, or it would be false in every row.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QList<QLineEdit*> edits = {d.ClassHeaderEdit(), d.ClassSourceEdit(), d.DataHeaderEdit(),
                                         d.DataSourceEdit()};
        for (int i = 0; i < edits.size(); ++i)
            edits[i]->setText(names[i]);
        ScriptedPrompt script;
        QTest::mouseClick(button(d, "Generate"), Qt::LeftButton);
        QCOMPARE(script.messageTexts(), text.isEmpty() ? QStringList() : QStringList(text));
        QCOMPARE(d.result(), int(text.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
        // Accepting hides the dialog; a refused name leaves it on the screen for another try.
        QCOMPARE(d.isVisible(), !text.isEmpty());
    }

    void emptyNamesOfUntickedGroupsAreNotChecked_data()
    {
        QTest::addColumn<bool>("classOn");
        QTest::addColumn<bool>("dataOn");
        QTest::addColumn<QString>("text");
        // All four edits are empty in this test. If the unticked group counted too, this row would
        // get "No files specified", the text for 15 in missingNames_data().
        QTest::newRow("only class ticked") << true << false << "No files for the class specified";
        QTest::newRow("only data ticked") << false << true << "No files for the data specified";
        // With no group ticked no name is needed, so empty edits are accepted without a message.
        QTest::newRow("neither ticked") << false << false << "";
    }

    void emptyNamesOfUntickedGroupsAreNotChecked()
    {
        QFETCH(bool, classOn);
        QFETCH(bool, dataOn);
        QFETCH(QString, text);
        GenerateDialog d("a.dlg", "A", "", "", "", "");
        d.SetClassFilesChecked(classOn);
        d.SetDataFilesChecked(dataOn);
        ScriptedPrompt script;
        d.EndDialog();
        QCOMPARE(script.messageTexts(), text.isEmpty() ? QStringList() : QStringList(text));
        QCOMPARE(d.result(), int(text.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
    }

    void cancelRejects()
    {
        GenerateDialog d("a.dlg", "A", "a.h", "a.cpp", "ad.h", "ad.cpp");
        QSignalSpy rejected(&d, &QDialog::rejected);
        button(d, "Cancel")->click();
        QCOMPARE(rejected.count(), 1);
    }

    // The labels and edits stay above the group boxes that frame them.
    void editsStayAboveTheirGroups()
    {
        GenerateDialog d("forms/settings.dlg", "Settings", "settings.h", "settings.cpp", "settingsdata.h",
                         "settingsdata.cpp");
        d.SetClassFilesChecked(false);
        d.SetDataFilesChecked(true);
        // childAt() passes over hidden children, and the children of a dialog not yet shown are
        // hidden.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // childAt() returns the topmost child at a point. In the unscaled form the edit's centre
        // is (149, 184), inside the data group box that spans 40 to 370 across and 155 to 205
        // down. A box stacked higher would be found instead of the edit.
        QWidget* at = d.childAt(d.DataHeaderEdit()->geometry().center());
        // The search goes down into children, so a widget inside the edit is as good an answer.
        QVERIFY(at == d.DataHeaderEdit() || at->parentWidget() == d.DataHeaderEdit());
    }
};

// Provides main() with the application object that must exist before a widget is built. The moc
// file is included below because the class is declared in a .cpp.
QTEST_MAIN(TestGenerateDialog)
#include "tst_generatedialog.moc"
