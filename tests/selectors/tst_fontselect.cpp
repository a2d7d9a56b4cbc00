/*
 * Checks that FontSelectDialog gives back an untouched font unchanged and that typed, chosen and
 * toggled values reach GetFont(). The dialog is preset from a DlgFont, its widgets are then worked
 * through the helpers choose() and typeIn(), and the resulting font, the lists and the preview
 * label are compared. Refused input has to leave all three as they were. A ScriptedPrompt stands
 * in for the user wherever a modal run or an error message is expected, so it is created before
 * the step that triggers it.
 */
#include "documents/dlgvalues.h"
#include "scriptedprompt.h"
#include "selectors/fontselectdialog.h"
#include "shell/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Lets a DlgFont travel in a QVariant, which the test table columns and QFETCH rely on. It must
// stand at namespace scope, after the full type and before the first use.
Q_DECLARE_METATYPE(DlgFont)

// The font selector: presetting the lists from a font, typed and chosen
// values, and the identity of an untouched font.
class TestFontSelect : public QObject
{
    Q_OBJECT

    static QComboBox* combo(QDialog& d, const char* name) { return d.findChild<QComboBox*>(name); }

    // Chooses an entry as a user would (the combo reports it activated).
    static void choose(QComboBox* c, const QString& text)
    {
        // findText() gives -1 when nothing matches, and setCurrentIndex(-1) would clear the
        // selection, so a missing entry fails here with its text as the message.
        const int index = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(index >= 0, qPrintable(text));
        c->setCurrentIndex(index);
        // setCurrentIndex() does not emit the activated signals, which are kept for user actions,
        // so the signal is sent by hand.
        emit c->textActivated(text);
    }

    // Types a text into an editable combo and confirms it with Return.
    static void typeIn(QComboBox* c, const QString& text)
    {
        // Cleared first so that the keys replace the old entry. If every key is refused, Return
        // confirms an empty text.
        c->lineEdit()->clear();
        QTest::keyClicks(c->lineEdit(), text);
        QTest::keyClick(c->lineEdit(), Qt::Key_Return);
    }

    // A font whose family, size and weight are not among the stock entries, with italic, underline
    // and fixed pitch set. Strike-out is left off so that one check box can be seen unchecked.
    static DlgFont odd()
    {
        DlgFont font(QStringLiteral("helvetica"), 11, 40, true);
        font.underline = true;
        font.fixedPitch = true;
        font.styleHint = DlgFont::AnyStyle;
        font.charSet = 7;
        return font;
    }

private slots:
    void presetAndAccept_data()
    {
        QTest::addColumn<DlgFont>("font");
        QTest::newRow("default") << DlgFont();
        QTest::newRow("bold times") << DlgFont(QStringLiteral("Times"), 24, DlgFont::Bold);
        QTest::newRow("odd values") << odd();
    }
    void presetAndAccept()
    {
        QFETCH(DlgFont, font);
        FontSelectDialog dialog(font);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Font Selector"));
        ScriptedPrompt prompt;
        prompt.dialogAnswers.append([](QDialog* d) {
            d->findChild<QPushButton*>(QStringLiteral("PushButton_29"))->click();
            return d->result();
        });
        QCOMPARE(Prompt::exec(&dialog), int(QDialog::Accepted));
        // The whole font is compared, so the odd row also proves that a value outside the lists is
        // not moved to the nearest listed one.
        QVERIFY(dialog.GetFont() == font);
    }

    void presetSelectsOrAppends()
    {
        FontSelectDialog dialog(odd());
        QComboBox* family = combo(dialog, "ComboBox_2");
        // The unlisted family is appended behind 16 entries, which makes 17 and puts the selection
        // at index 16.
        QCOMPARE(family->count(), 17);
        QCOMPARE(family->currentIndex(), 16);
        QCOMPARE(family->currentText(), QStringLiteral("helvetica"));
        QComboBox* size = combo(dialog, "ComboBox_4");
        // One more than the 10 sizes of the plain dialog below, because 11 is not listed.
        QCOMPARE(size->count(), 11);
        QCOMPARE(size->currentText(), QStringLiteral("11"));
        QComboBox* weight = combo(dialog, "ComboBox_5");
        // An unlisted weight appears as a bare number, while listed ones carry a name, as in
        // "Normal (50)".
        QCOMPARE(weight->currentText(), QStringLiteral("40"));
        QCOMPARE(combo(dialog, "ComboBox_6")->currentText(), QStringLiteral("Any Style"));
        QCOMPARE(combo(dialog, "ComboBox_7")->currentText(), QStringLiteral("Latin7"));
        // Check boxes 1 to 4 stand for italic, underline, strike-out and fixed pitch.
        QVERIFY(dialog.findChild<QCheckBox*>("CheckBox_1")->isChecked());
        QVERIFY(dialog.findChild<QCheckBox*>("CheckBox_2")->isChecked());
        QVERIFY(!dialog.findChild<QCheckBox*>("CheckBox_3")->isChecked());
        QVERIFY(dialog.findChild<QCheckBox*>("CheckBox_4")->isChecked());

        FontSelectDialog plain{DlgFont(QStringLiteral("Times"), 12, DlgFont::Normal)};
        QCOMPARE(combo(plain, "ComboBox_2")->currentText(), QStringLiteral("Times"));
        QCOMPARE(combo(plain, "ComboBox_4")->count(), 10);
        QCOMPARE(combo(plain, "ComboBox_4")->currentText(), QStringLiteral("12"));
        QCOMPARE(combo(plain, "ComboBox_5")->currentText(), QStringLiteral("Normal (50)"));
        QCOMPARE(combo(plain, "ComboBox_6")->currentText(), QStringLiteral("Helvetica"));
        QCOMPARE(combo(plain, "ComboBox_7")->currentText(), QStringLiteral("Latin1"));
    }

    void parseWeight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("weight");
        QTest::newRow("listed") << "DemiBold (63)" << 63;
        // The number in parentheses decides, not the word: "Heavy (80)" gives 80, while "Heavy"
        // alone is unknown and keeps the old weight.
        QTest::newRow("typed with parentheses") << "Heavy (80)" << 80;
        QTest::newRow("bare number") << "60" << 60;
        QTest::newRow("weight name") << "Bold" << 75;
        QTest::newRow("unknown word keeps old") << "Heavy" << 40;
        QTest::newRow("empty keeps old") << "" << 40;
        // Values above the scale are limited to its top, so 300 becomes 99.
        QTest::newRow("above the scale") << "(300)" << 99;
    }
    void parseWeight()
    {
        QFETCH(QString, text);
        QFETCH(int, weight);
        // The second argument is the old weight, returned when the text yields none. No row
        // expects 40 for any other reason.
        QCOMPARE(FontSelectDialog::ParseWeight(text, 40), weight);
    }

    void typedValues()
    {
        // Braces are needed: with round ones, dialog(DlgFont()) would declare a function. The
        // steps below share this dialog, so each starts from the values the earlier ones left.
        FontSelectDialog dialog{DlgFont()};
        typeIn(combo(dialog, "ComboBox_5"), QStringLiteral("Heavy (80)"));
        QCOMPARE(dialog.GetFont().weight, 80);
        // The confirmed text also joins the list, as the entry with index 5.
        QCOMPARE(combo(dialog, "ComboBox_5")->itemText(5), QStringLiteral("Heavy (80)"));
        typeIn(combo(dialog, "ComboBox_4"), QStringLiteral("13"));
        QCOMPARE(dialog.GetFont().pointSize, 13);
        // Letters cannot be typed into the point size; an empty size keeps the old one.
        typeIn(combo(dialog, "ComboBox_4"), QStringLiteral("x"));
        QCOMPARE(dialog.GetFont().pointSize, 13);
        // A zero is not taken as a size either, so 13 from the earlier step remains.
        typeIn(combo(dialog, "ComboBox_4"), QStringLiteral("0"));
        QCOMPARE(dialog.GetFont().pointSize, 13);
        typeIn(combo(dialog, "ComboBox_2"), QStringLiteral("DejaVu Sans"));
        QCOMPARE(dialog.GetFont().family, QStringLiteral("DejaVu Sans"));
        // QFont::family() returns the name asked for, not the font found, so the preview check
        // works where DejaVu Sans is not installed.
        QCOMPARE(dialog.findChild<QLabel*>("Label_20")->font().family(), QStringLiteral("DejaVu Sans"));
    }

    // A typed family that the dialog file could not read back is refused:
    // the font and the list stay as they were.
    void unstorableFamilies_data()
    {
        QTest::addColumn<QString>("family");
        // Only the brace breaks a rule here: the quote is followed by a letter, and a quote is
        // refused only before a blank.
        QTest::newRow("brace and quote") << "Bad}Fam\"i ly";
        QTest::newRow("quote before a blank") << "ab\" cd";
        QTest::newRow("two blanks") << "New  Century";
        QTest::newRow("leading blank") << " Times";
    }
    void unstorableFamilies()
    {
        QFETCH(QString, family);
        const DlgFont start(QStringLiteral("Times"), 14);
        FontSelectDialog dialog(start);
        auto* families = combo(dialog, "ComboBox_2");
        const int entries = families->count();
        // Must exist before the typing, since the refusal brings up its message while Return is
        // handled.
        ScriptedPrompt prompt;
        typeIn(families, family);
        QCOMPARE(prompt.messageTexts(),
                 QStringList{"The font family must not contain the character \"}\", tabs or line ends, begin "
                             "with a blank, hold two blanks in a row or a double quote before a blank: the "
                             "dialog file could not read it back."});
        QCOMPARE(prompt.requests.first().caption, QStringLiteral("Error"));
        QVERIFY(dialog.GetFont() == start);
        // The refused text must not stay behind as a new list entry.
        QCOMPARE(families->count(), entries);
        QCOMPARE(families->currentText(), QStringLiteral("Times"));
        QCOMPARE(dialog.findChild<QLabel*>("Label_20")->font().family(), start.toQFont().family());
        // A sound family is taken as before.
        typeIn(families, QStringLiteral("Times New"));
        QCOMPARE(dialog.GetFont().family, QStringLiteral("Times New"));
        // Still one request, so the accepted name, with its single inner blank, raised no second
        // message.
        QCOMPARE(prompt.requests.size(), 1);
    }

    void choosingEntries()
    {
        DlgFont start;
        // The default hint already shows as "Helvetica", as value 0 does, so choosing "Sans Serif"
        // from there could not be told from no change.
        start.styleHint = DlgFont::AnyStyle;
        FontSelectDialog dialog(start);
        choose(combo(dialog, "ComboBox_6"), QStringLiteral("Sans Serif"));
        QCOMPARE(dialog.GetFont().styleHint, 0);
        choose(combo(dialog, "ComboBox_7"), QStringLiteral("ISO_8859_5"));
        QCOMPARE(dialog.GetFont().charSet, 5);
        choose(combo(dialog, "ComboBox_5"), QStringLiteral("Black (87)"));
        QCOMPARE(dialog.GetFont().weight, 87);

        // Several names share one value, and a new dialog shows its own pick: hint 0 chosen as
        // "Sans Serif" returns as "Helvetica", and character set 5 chosen as "ISO_8859_5" returns
        // as "Latin5".
        FontSelectDialog again(dialog.GetFont());
        QCOMPARE(combo(again, "ComboBox_6")->currentText(), QStringLiteral("Helvetica"));
        QCOMPARE(combo(again, "ComboBox_7")->currentText(), QStringLiteral("Latin5"));
        QCOMPARE(combo(again, "ComboBox_5")->currentText(), QStringLiteral("Black (87)"));
    }

    void togglesChangeOneAttribute()
    {
        FontSelectDialog dialog{DlgFont()};
        auto* italic = dialog.findChild<QCheckBox*>("CheckBox_1");
        italic->click();
        QVERIFY(dialog.GetFont().italic);
        QVERIFY(dialog.findChild<QLabel*>("Label_20")->font().italic());
        italic->click();
        // Switching italic on and off must restore a font equal to the default, which proves that
        // no other attribute was touched.
        QVERIFY(dialog.GetFont() == DlgFont());
        dialog.findChild<QCheckBox*>("CheckBox_3")->click();
        QVERIFY(dialog.GetFont().strikeOut);
        QVERIFY(!dialog.GetFont().underline);
    }

    void cancel()
    {
        FontSelectDialog dialog{DlgFont()};
        ScriptedPrompt prompt;
        prompt.dialogAnswers.append([](QDialog* d) {
            // A changed attribute must not turn the result into an acceptance.
            d->findChild<QCheckBox*>("CheckBox_1")->click();
            d->findChild<QPushButton*>(QStringLiteral("PushButton_28"))->click();
            return d->result();
        });
        QCOMPARE(Prompt::exec(&dialog), int(QDialog::Rejected));
    }
};

// Defines main(), so this file has to be built as an executable separate from other tests that do
// the same.
QTEST_MAIN(TestFontSelect)
#include "tst_fontselect.moc"
