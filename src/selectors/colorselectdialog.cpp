/*
 * Keeps a colour preview, three sliders and three number fields in step while the user picks a
 * colour. A button click, a slider move or a typed digit enters through its own slot, which passes
 * the new value to the other widgets. Those updates run the slots again, nested; this ends because
 * Qt's setters signal only a real change of value or text. The result is read back from the
 * preview frame's palette.
 */
#include "selectors/colorselectdialog.h"

#include "documents/dlgvalues.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>

#include <algorithm>
#include <iterator>

namespace {

// The old toolkit's global colours, by button identifier.
const Qt::GlobalColor predefinedColors[] = {
    Qt::black,     Qt::white,    Qt::darkGray, Qt::gray,        Qt::lightGray, Qt::red,
    Qt::green,     Qt::blue,     Qt::cyan,     Qt::magenta,     Qt::yellow,    Qt::darkRed,
    Qt::darkGreen, Qt::darkBlue, Qt::darkCyan, Qt::darkMagenta, Qt::darkYellow};

// A component typed into a field: empty keeps the slider's value.
int fieldValue(const QLineEdit* field, const QSlider* slider)
{
    const QString text = field->text();
    if (text.isEmpty())
        return slider->value();
    return std::clamp(text.toInt(), 0, 255);
}

} // namespace

void SetWidgetColor(QWidget* widget, const QColor& color)
{
    if (!widget)
        return;
    widget->setPalette(DlgPalette::fromBackground(color).toQPalette());
    // Qt 6 paints a plain widget's background only when asked to.
    widget->setAutoFillBackground(true);
}

ColorSelectDialog::ColorSelectDialog(const QColor& initial, QWidget* parent, const char* name)
    : ColorSelectDialogData(parent, name)
{
    setWindowTitle(QStringLiteral("Color Selector"));
    // The base class grouped the buttons without identifiers; adding them again from 0 upward
    // makes idClicked deliver an index into predefinedColors.
    for (int id = 0; id < ColorButtonCount; ++id)
        colorButtons->addButton(PushButton[id], id);

    // Only digits can be typed; a value above 255 loses its last digit.
    for (QLineEdit* field : {LineEdit_1, LineEdit_2, LineEdit_3})
        field->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));

    connect(colorButtons, &QButtonGroup::idClicked, this, &ColorSelectDialog::ColorClicked);
    for (QSlider* slider : {itsRedSlide, itsGreenSlide, itsBlueSlide})
        connect(slider, &QSlider::valueChanged, this, &ColorSelectDialog::SliderChanged);
    for (QLineEdit* field : {LineEdit_1, LineEdit_2, LineEdit_3})
        connect(field, &QLineEdit::textChanged, this, &ColorSelectDialog::TextChanged);
    connect(PushButton_20, &QPushButton::clicked, this, &QDialog::accept);
    connect(PushButton_19, &QPushButton::clicked, this, &QDialog::reject);

    for (int id = 0; id < ColorButtonCount; ++id)
        SetWidgetColor(PushButton[id], PredefinedColor(id));

    // The signals are already connected, so these calls also run the slots. Sliders start at 0:
    // black moves none of them, and only the last call fills the fields.
    SetWidgetColor(Frame_1, initial);
    UpdateSliders(initial);
    UpdateTextFields(initial);
}

ColorSelectDialog::~ColorSelectDialog() = default;

QColor ColorSelectDialog::PredefinedColor(int id)
{
    if (id < 0 || id >= int(std::size(predefinedColors)))
        return QColor(Qt::black);
    return QColor(predefinedColors[id]);
}

// Not tied to Ok: after Cancel this still returns the last colour shown, so a caller has to check
// the dialog's result.
QColor ColorSelectDialog::GetColor() const
{
    return Frame_1->palette().color(QPalette::Window);
}

void ColorSelectDialog::ColorClicked(int id)
{
    const QColor color = PredefinedColor(id);
    SetWidgetColor(Frame_1, color);
    // From red to green, the first setValue runs SliderChanged with the green slider still at 0,
    // so the frame holds black until the next one gives (0, 255, 0).
    UpdateSliders(color);
    UpdateTextFields(color);
}

void ColorSelectDialog::SliderChanged(int)
{
    const QColor color(itsRedSlide->value(), itsGreenSlide->value(), itsBlueSlide->value());
    UpdateTextFields(color);
    SetWidgetColor(Frame_1, color);
}

void ColorSelectDialog::TextChanged(const QString&)
{
    for (QLineEdit* field : {LineEdit_1, LineEdit_2, LineEdit_3}) {
        QString text = field->text();
        // Compared unsigned, so that a negative value counts as too large.
        if (!text.isEmpty() && uint(text.toInt()) > 255u) {
            // 256 becomes 25. setText runs this slot again before it returns, so the sliders
            // already follow the shorter text when the loop reaches the next field.
            text.chop(1);
            field->setText(text);
        }
    }
    // The fields as the cuts (and their nested runs) left them.
    const QColor color(fieldValue(LineEdit_1, itsRedSlide), fieldValue(LineEdit_2, itsGreenSlide),
                       fieldValue(LineEdit_3, itsBlueSlide));
    // A moved slider rewrites the fields through SliderChanged: 007 becomes 7, and another field
    // left empty gets its number back. Clearing a field moves no slider, so it stays empty.
    UpdateSliders(color);
    SetWidgetColor(Frame_1, color);
}

void ColorSelectDialog::UpdateSliders(const QColor& color)
{
    itsRedSlide->setValue(color.red());
    itsGreenSlide->setValue(color.green());
    itsBlueSlide->setValue(color.blue());
}

void ColorSelectDialog::UpdateTextFields(const QColor& color)
{
    LineEdit_1->setText(QString::number(color.red()));
    LineEdit_2->setText(QString::number(color.green()));
    LineEdit_3->setText(QString::number(color.blue()));
}
