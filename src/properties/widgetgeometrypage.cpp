/*
 * Shows a widget's position, size and size limits in eight number fields and writes them back on
 * Apply. A Geometry carries the values from and to the widget. SetFixedSize and SetVariableSize
 * only rewrite the limit fields, and CheckInput clamps the limits as Apply does before it judges
 * them.
 */
#include "properties/widgetgeometrypage.h"

#include "documents/dlgvalues.h"
#include "properties/pageform.h"
#include "widgets/dlgwidget.h"

#include <QLineEdit>

#include <algorithm>

using PageForm::NumberOr;

namespace {

struct Geometry
{
    QRect rect;
    QSize minimum;
    QSize maximum;
};

Geometry ReadGeometry(const DlgWidget* widget)
{
    return {widget->GetGeometry(), widget->GetMinimumSize(), widget->GetMaximumSize()};
}

void WriteGeometry(DlgWidget* widget, const Geometry& g)
{
    // Limits first, so that a size raised with its maximum is reached at once.
    widget->SetMinimumSize(g.minimum);
    widget->SetMaximumSize(g.maximum);
    widget->Move(g.rect.topLeft());
    widget->Resize(g.rect.size());
}

// Brings a width or height into the range 0 to OldMaximumSize; a negative one becomes 0.
int extent(int value)
{
    return std::clamp(value, 0, OldMaximumSize);
}

} // namespace

WidgetGeometryPage::WidgetGeometryPage(DlgWidget* widget, QWidget* parent, const char* name)
    : WidgetGeometryPageData(parent, name)
{
    const Geometry g = ReadGeometry(widget);
    const int values[] = {g.rect.x(),        g.rect.y(),         g.rect.width(),    g.rect.height(),
                          g.minimum.width(), g.minimum.height(), g.maximum.width(), g.maximum.height()};
    // Runs parallel to values: each field must stand at the index of its number.
    QLineEdit* edits[] = {xEdit,        yEdit,         widthEdit,    heightEdit,
                          minWidthEdit, minHeightEdit, maxWidthEdit, maxHeightEdit};
    for (int i = 0; i < 8; ++i) {
        PageForm::AcceptNumbers(edits[i]);
        edits[i]->setText(QString::number(values[i]));
    }
    // CheckInput is given no widget, so it falls back on these limits for a field that holds no
    // number.
    shownMinimum = g.minimum;
    shownMaximum = g.maximum;
}

WidgetGeometryPage::~WidgetGeometryPage() = default;

// Copies the texts as typed, so that minimum and maximum equal the size; the widget itself changes
// on Apply.
void WidgetGeometryPage::SetFixedSize()
{
    minWidthEdit->setText(widthEdit->text());
    maxWidthEdit->setText(widthEdit->text());
    minHeightEdit->setText(heightEdit->text());
    maxHeightEdit->setText(heightEdit->text());
}

// Opens the limits to 0 and 32767 and leaves the width and height fields alone.
void WidgetGeometryPage::SetVariableSize()
{
    minWidthEdit->setText(QStringLiteral("0"));
    minHeightEdit->setText(QStringLiteral("0"));
    maxWidthEdit->setText(QStringLiteral("32767"));
    maxHeightEdit->setText(QStringLiteral("32767"));
}

QWidget* WidgetGeometryPage::CheckInput(QString& message) const
{
    // Clamped before the checks: a maximum width of -5 counts as 0, which is below the 1 required
    // further down.
    const QSize minimum(extent(NumberOr(minWidthEdit, shownMinimum.width())),
                        extent(NumberOr(minHeightEdit, shownMinimum.height())));
    const QSize maximum(extent(NumberOr(maxWidthEdit, shownMaximum.width())),
                        extent(NumberOr(maxHeightEdit, shownMaximum.height())));
    if (QWidget* edit = PageForm::RefuseCrossedLimits(minimum, maximum, minWidthEdit, minHeightEdit, message))
        return edit;
    // A widget is at least 1 x 1: a smaller maximum reads back as 1.
    if (maximum.width() < 1 || maximum.height() < 1) {
        // When both are too small, the width is reported first.
        message = QStringLiteral("The maximum %1 must be at least 1.")
                      .arg(QLatin1String(maximum.width() < 1 ? "width" : "height"));
        return maximum.width() < 1 ? maxWidthEdit : maxHeightEdit;
    }
    return nullptr;
}

void WidgetGeometryPage::Apply(DlgWidget* widget)
{
    // A field that holds no number keeps the widget's value; sizes stay in
    // the range the dialog file can hold.
    const Geometry old = ReadGeometry(widget);
    // Positions may be negative and have a range of their own: an x of 40000 becomes 32767, while
    // a width of -5 becomes 0.
    Geometry g;
    g.rect =
        QRect(std::clamp(NumberOr(xEdit, old.rect.x()), -32768, 32767),
              std::clamp(NumberOr(yEdit, old.rect.y()), -32768, 32767),
              extent(NumberOr(widthEdit, old.rect.width())), extent(NumberOr(heightEdit, old.rect.height())));
    g.minimum = QSize(extent(NumberOr(minWidthEdit, old.minimum.width())),
                      extent(NumberOr(minHeightEdit, old.minimum.height())));
    g.maximum = QSize(extent(NumberOr(maxWidthEdit, old.maximum.width())),
                      extent(NumberOr(maxHeightEdit, old.maximum.height())));
    WriteGeometry(widget, g);
}
