/*
 * Drives a ColorSelectDialog through its child widgets, found by object name, and checks after
 * each step that text fields, sliders and GetColor() agree. A slot ending in _data fills a table,
 * and Qt Test runs the slot of the same base name once for each row. Modal runs go through
 * Prompt::exec, for which a ScriptedPrompt with a queued answer is set up first; the answer clicks
 * a button and hands back the dialog's result. The last test needs no dialog and checks the
 * palette that SetWidgetColor gives a plain frame.
 */
#include "scriptedprompt.h"
#include "selectors/colorselectdialog.h"
#include "shell/prompt.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

// The colour selector: the three views kept in step, typed values, the
// predefined colours and the one-colour palette.
class TestColorSelect : public QObject
{
    Q_OBJECT

    static QLineEdit* field(QDialog& d, int i)
    {
        // Fields 1, 2 and 3 hold red, green and blue. The lookup goes by object name and type, so
        // both must stay the same in the dialog.
        return d.findChild<QLineEdit*>(QStringLiteral("LineEdit_%1").arg(i));
    }
    static QSlider* slider(QDialog& d, const char* name) { return d.findChild<QSlider*>(name); }

    // Types into a field as a user would: the text goes through the validator.
    static void type(QLineEdit* edit, const QString& text, bool atFront = false)
    {
        edit->setFocus();
        // The false argument moves the cursor without selecting, so the keys are inserted beside
        // the existing digits and do not replace them.
        if (atFront)
            edit->home(false);
        else
            edit->end(false);
        QTest::keyClicks(edit, text);
    }

private slots:
    void presetAndAccept_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::newRow("black") << QColor(0, 0, 0);
        // Three different components, so two swapped fields or sliders would show up here.
        QTest::newRow("mixed") << QColor(12, 200, 255);
        QTest::newRow("only green") << QColor(0, 5, 0);
        QTest::newRow("white") << QColor(255, 255, 255);
    }
    void presetAndAccept()
    {
        QFETCH(QColor, color);
        ColorSelectDialog dialog(color);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Color Selector"));
        QCOMPARE(dialog.GetColor(), color);
        QCOMPARE(slider(dialog, "itsRedSlide")->value(), color.red());
        QCOMPARE(slider(dialog, "itsGreenSlide")->value(), color.green());
        QCOMPARE(slider(dialog, "itsBlueSlide")->value(), color.blue());
        QCOMPARE(field(dialog, 1)->text(), QString::number(color.red()));
        QCOMPARE(field(dialog, 2)->text(), QString::number(color.green()));
        QCOMPARE(field(dialog, 3)->text(), QString::number(color.blue()));

        // Run through the modal seam: Ok accepts and returns the same colour.
        ScriptedPrompt prompt;
        // The answer has to be queued before Prompt::exec runs. It reads result() after the click,
        // because the click is what sets it.
        prompt.dialogAnswers.append([](QDialog* d) {
            d->findChild<QPushButton*>(QStringLiteral("PushButton_20"))->click();
            return d->result();
        });
        QCOMPARE(Prompt::exec(&dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.GetColor(), color);
    }

    // Typing into the red field, which starts with `start`.
    void typing_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("atFront");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("component");
        // A digit typed at the end gives 300, which is above 255, so the last digit goes and 30
        // remains.
        QTest::newRow("300 is cut to 30") << 30 << "0" << false << "30" << 30;
        QTest::newRow("256 is cut to 25") << 25 << "6" << false << "25" << 25;
        QTest::newRow("255 stays") << 25 << "5" << false << "255" << 255;
        // The cut takes the last digit, not the one just typed: 9 before 25 makes 925, which
        // becomes 92.
        QTest::newRow("925 in front is cut to 92") << 25 << "9" << true << "92" << 92;
        // The field starts at 0, so the key makes 07, and the leading zero is dropped.
        QTest::newRow("07 shows 7") << 0 << "7" << false << "7" << 7;
        QTest::newRow("a letter is refused") << 40 << "x" << false << "40" << 40;
        QTest::newRow("a minus sign is refused") << 40 << "-" << true << "40" << 40;
    }
    void typing()
    {
        QFETCH(int, start);
        QFETCH(QString, typed);
        QFETCH(bool, atFront);
        QFETCH(QString, shown);
        QFETCH(int, component);
        // Green and blue are fixed at 10 and 20, so the final comparison also proves that an edit
        // of red leaves them alone.
        ColorSelectDialog dialog(QColor(start, 10, 20));
        type(field(dialog, 1), typed, atFront);
        QCOMPARE(field(dialog, 1)->text(), shown);
        QCOMPARE(slider(dialog, "itsRedSlide")->value(), component);
        QCOMPARE(dialog.GetColor(), QColor(component, 10, 20));
    }

    // An empty field is no zero: the field stays blank while colour and slider keep 100. The next
    // digit then starts a new number, so typing 7 gives 7.
    void emptiedFieldKeepsComponent()
    {
        ColorSelectDialog dialog(QColor(100, 0, 20));
        field(dialog, 1)->clear();
        QCOMPARE(field(dialog, 1)->text(), QString());
        QCOMPARE(dialog.GetColor(), QColor(100, 0, 20));
        QCOMPARE(slider(dialog, "itsRedSlide")->value(), 100);
        type(field(dialog, 1), "7");
        QCOMPARE(dialog.GetColor(), QColor(7, 0, 20));
        // A field of a zero component stays empty as well.
        field(dialog, 2)->clear();
        QCOMPARE(field(dialog, 2)->text(), QString());
        QCOMPARE(dialog.GetColor(), QColor(7, 0, 20));
    }

    // A pasted out-of-range text that needs several cuts ends on the field's final value.
    void pastedTextNeedsSeveralCuts()
    {
        ColorSelectDialog dialog(QColor(1, 2, 3));
        // setText() delivers the whole text at once, so the minus sign gets in, which typing would
        // refuse.
        field(dialog, 2)->setText(QStringLiteral("-12"));
        QCOMPARE(field(dialog, 2)->text(), QStringLiteral("0"));
        const QColor color = dialog.GetColor();
        // QColor is invalid when built from a component outside 0 to 255, so this catches a
        // negative value that reached the colour on the way to 0.
        QVERIFY(color.isValid());
        QCOMPARE(color, QColor(1, 0, 3));
    }

    void sliderMovesOneComponent()
    {
        ColorSelectDialog dialog(QColor(10, 20, 30));
        // setValue() emits valueChanged just as dragging does, so the dialog reacts as it would to
        // a user.
        slider(dialog, "itsGreenSlide")->setValue(99);
        QCOMPARE(dialog.GetColor(), QColor(10, 99, 30));
        QCOMPARE(field(dialog, 1)->text(), QStringLiteral("10"));
        QCOMPARE(field(dialog, 2)->text(), QStringLiteral("99"));
        QCOMPARE(field(dialog, 3)->text(), QStringLiteral("30"));
        QCOMPARE(slider(dialog, "itsRedSlide")->value(), 10);
        QCOMPARE(slider(dialog, "itsBlueSlide")->value(), 30);
    }

    void predefinedColors_data()
    {
        // The first column is the number in the button's object name. It is not the id: the dark
        // blue row pairs PushButton_14 with id 13.
        QTest::addColumn<int>("button");
        QTest::addColumn<QColor>("color");
        QTest::newRow("black") << 1 << QColor(0, 0, 0);
        QTest::newRow("gray") << 4 << QColor(160, 160, 164);
        QTest::newRow("red") << 6 << QColor(255, 0, 0);
        QTest::newRow("yellow") << 11 << QColor(255, 255, 0);
        QTest::newRow("darkBlue (id 13)") << 14 << QColor(0, 0, 128);
        QTest::newRow("darkYellow") << 17 << QColor(128, 128, 0);
    }
    void predefinedColors()
    {
        QFETCH(int, button);
        QFETCH(QColor, color);
        // The start colour matches none of the rows, so GetColor() can only pass if the click took
        // effect.
        ColorSelectDialog dialog(QColor(1, 2, 3));
        auto* b = dialog.findChild<QPushButton*>(QStringLiteral("PushButton_%1").arg(button));
        // The button must show the same colour that it sets, so its palette is checked against the
        // row before the click.
        QCOMPARE(b->palette().color(QPalette::Button), color);
        b->click();
        QCOMPARE(dialog.GetColor(), color);
        QCOMPARE(slider(dialog, "itsBlueSlide")->value(), color.blue());
        QCOMPARE(field(dialog, 1)->text(), QString::number(color.red()));
    }

    void cancelReturnsRejected()
    {
        ColorSelectDialog dialog(QColor(1, 2, 3));
        ScriptedPrompt prompt;
        prompt.dialogAnswers.append([](QDialog* d) {
            // Moves a slider first, so that Cancel is tried on a dialog whose colour has already
            // changed.
            d->findChild<QSlider*>("itsRedSlide")->setValue(200);
            d->findChild<QPushButton*>(QStringLiteral("PushButton_19"))->click();
            return d->result();
        });
        QCOMPARE(Prompt::exec(&dialog), int(QDialog::Rejected));
    }

    // The one-colour palette, derived as the old toolkit did: light 150 %,
    // dark half, mid two thirds; black on a light colour, white on a dark one.
    void oneColorPalette()
    {
        QFrame frame;
        SetWidgetColor(&frame, QColor(128, 128, 128));
        const QPalette p = frame.palette();
        QCOMPARE(p.color(QPalette::Window), QColor(128, 128, 128));
        QCOMPARE(p.color(QPalette::Button), QColor(128, 128, 128));
        // rgb() reduces both sides to 8 bits per channel, so finer rounding in the derived colours
        // does not matter. From 128 come 192 (times 1.5), 64 (half) and 85 (two thirds, rounded
        // down).
        QCOMPARE(p.color(QPalette::Light).rgb(), QColor(192, 192, 192).rgb());
        QCOMPARE(p.color(QPalette::Dark).rgb(), QColor(64, 64, 64).rgb());
        QCOMPARE(p.color(QPalette::Mid).rgb(), QColor(85, 85, 85).rgb());
        // A grey of 128 still counts as dark, so the text is white and the base black.
        QCOMPARE(p.color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(p.color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(p.color(QPalette::Disabled, QPalette::WindowText), QColor(128, 128, 128));
        // The second call on the same frame must replace the first palette: with a light colour,
        // text and base swap to black on white.
        SetWidgetColor(&frame, QColor(200, 220, 240));
        QCOMPARE(frame.palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(frame.palette().color(QPalette::Base), QColor(Qt::white));
        // Off by default in QWidget; without it a plain child widget would not paint its Window
        // colour.
        QVERIFY(frame.autoFillBackground());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestColorSelect)
#include "tst_colorselect.moc"
