/*
 * Builds the palette column and turns presses into colour changes. The colour buttons' own
 * palettes are the store of the colours: a press reads the colour from the button, gives it to the
 * field of that mouse button and emits ColorChanged. The last pressed button is remembered, and
 * "Edit..." recolours it together with a field, so that later presses on it give the new colour.
 */
#include "pixmap/colorframe.h"

#include "pixmap/colorbutton.h"
#include "pixmap/editbutton.h"
#include "selectors/colorselectdialog.h"
#include "shell/prompt.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

// Each row pairs a grey with a colour and its dark variant.
const Qt::GlobalColor paletteRows[6][3] = {
    {Qt::white, Qt::red, Qt::darkRed},       {Qt::lightGray, Qt::magenta, Qt::darkMagenta},
    {Qt::gray, Qt::blue, Qt::darkBlue},      {Qt::darkGray, Qt::green, Qt::darkGreen},
    {Qt::black, Qt::yellow, Qt::darkYellow}, {Qt::white, Qt::cyan, Qt::darkCyan}};

QHBoxLayout* addRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    column->addLayout(row, 0);
    return row;
}

} // namespace

ColorFrame::ColorFrame(QWidget* parent) : QFrame(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QHBoxLayout* fields = addRow(column);
    leftField = new QLabel(QStringLiteral("Left"), this);
    leftField->setAlignment(Qt::AlignCenter);
    fields->addWidget(leftField, 0, Qt::AlignCenter);
    fields->addSpacing(3);
    rightField = new QLabel(QStringLiteral("Right"), this);
    rightField->setAlignment(Qt::AlignCenter);
    fields->addWidget(rightField, 0, Qt::AlignCenter);
    column->addSpacing(3);

    for (const auto& colours : paletteRows) {
        QHBoxLayout* row = addRow(column);
        for (Qt::GlobalColor colour : colours) {
            auto* button = new ColorButton(this, QColor(colour));
            connect(button, &ColorButton::ColorClicked, this, &ColorFrame::ColorClicked);
            row->addWidget(button, 0, Qt::AlignCenter);
        }
    }

    QHBoxLayout* last = addRow(column);
    editButton = new EditButton(QStringLiteral("Edit..."), this);
    connect(editButton, &EditButton::Clicked, this, &ColorFrame::EditColor);
    // Until a colour button has been pressed there is none to recolour; ColorClicked enables this.
    editButton->setEnabled(false);
    last->addWidget(editButton, 0, Qt::AlignCenter);
    column->activate();
}

void ColorFrame::SetLeftColor(const QColor& colour)
{
    SetWidgetColor(leftField, colour);
}

void ColorFrame::SetRightColor(const QColor& colour)
{
    SetWidgetColor(rightField, colour);
}

void ColorFrame::ColorClicked(int button, QWidget* w)
{
    const QColor colour = w->palette().color(QPalette::Window);
    if (button == Qt::LeftButton)
        SetLeftColor(colour);
    else if (button == Qt::RightButton)
        SetRightColor(colour);
    // A middle press sets neither field, but it still picks the button to edit and is passed on by
    // ColorChanged.
    lastClicked = w;
    editButton->setEnabled(true);
    emit ColorChanged(button, colour);
}

void ColorFrame::EditColor(int button)
{
    // Every mouse button but the left edits the right field. The selector starts from the field's
    // colour, not from that of lastClicked.
    QLabel* field = button == Qt::LeftButton ? leftField : rightField;
    ColorSelectDialog selector(field->palette().color(QPalette::Window), this, nullptr);
    if (!Prompt::exec(&selector))
        return;
    const QColor colour = selector.GetColor();
    if (lastClicked)
        SetWidgetColor(lastClicked, colour);
    SetWidgetColor(field, colour);
    emit ColorChanged(button, colour);
}
