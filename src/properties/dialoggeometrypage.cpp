/*
 * Shows the position, size and size limits of a dialog's widget set in eight number fields and
 * writes them back. Show gives a field its range and text, and NumberOf reads it again, falling
 * back to an old value when the text is no number in that range. CheckInput and Apply both read
 * through NumberOf, so a bad field counts as its old value in the check as well. The two button
 * slots change the texts of the limit fields; the widget set changes in Apply.
 */
#include "properties/dialoggeometrypage.h"

#include "documents/dialog.h"
#include "editor/widgetlayout.h"
#include "properties/pageform.h"

#include <QIntValidator>
#include <QLineEdit>

namespace {

// Every value is a signed 16-bit number; the surface cannot take a negative size.
constexpr int lowest = -32768;
constexpr int highest = 32767;

void Show(QLineEdit* edit, int value, int bottom)
{
    // The edit is the parent of the validator and deletes it. The range set here is also the one
    // NumberOf tests.
    edit->setValidator(new QIntValidator(bottom, highest, edit));
    edit->setText(QString::number(value));
}

int NumberOf(const QLineEdit* edit, int old)
{
    bool ok = false;
    const int value = edit->text().toInt(&ok);
    // The cast relies on Show having been called for this edit, which gave it a QIntValidator.
    const auto* range = static_cast<const QIntValidator*>(edit->validator());
    // The range is tested again because unfinished or out of range text can still stand in the
    // field: an empty width, 70000 or -5 gives the old width.
    if (!ok || value < range->bottom() || value > range->top())
        return old;
    return value;
}

} // namespace

DialogGeometryPage::DialogGeometryPage(Dialog* dialog, QWidget* parent, const char* name)
    : DialogGeometryPageData(parent, name)
{
    const WidgetLayout* set = dialog->WidgetSet;
    Show(xEdit, set->GetInitialPos().x(), lowest);
    Show(yEdit, set->GetInitialPos().y(), lowest);
    Show(widthEdit, set->GetSize().width(), 0);
    Show(heightEdit, set->GetSize().height(), 0);
    Show(minWidthEdit, set->GetMinSize().width(), lowest);
    Show(minHeightEdit, set->GetMinSize().height(), lowest);
    Show(maxWidthEdit, set->GetMaxSize().width(), lowest);
    Show(maxHeightEdit, set->GetMaxSize().height(), lowest);
    // Kept because CheckInput gets no dialog to read the old limits from.
    shownMinimum = set->GetMinSize();
    shownMaximum = set->GetMaxSize();
}

QWidget* DialogGeometryPage::CheckInput(QString& message) const
{
    // With 200 shown as the minimum width, clearing that field and typing 100 as the maximum
    // compares 200 with 100.
    const QSize minimum(NumberOf(minWidthEdit, shownMinimum.width()),
                        NumberOf(minHeightEdit, shownMinimum.height()));
    const QSize maximum(NumberOf(maxWidthEdit, shownMaximum.width()),
                        NumberOf(maxHeightEdit, shownMaximum.height()));
    return PageForm::RefuseCrossedLimits(minimum, maximum, minWidthEdit, minHeightEdit, message);
}

void DialogGeometryPage::Apply(Dialog* dialog)
{
    WidgetLayout* set = dialog->WidgetSet;
    const QPoint pos = set->GetInitialPos();
    set->SetInitialPos(QPoint(NumberOf(xEdit, pos.x()), NumberOf(yEdit, pos.y())));
    const QSize size = set->GetSize();
    set->SetSize(QSize(NumberOf(widthEdit, size.width()), NumberOf(heightEdit, size.height())));
    const QSize min = set->GetMinSize();
    set->SetMinSize(QSize(NumberOf(minWidthEdit, min.width()), NumberOf(minHeightEdit, min.height())));
    const QSize max = set->GetMaxSize();
    set->SetMaxSize(QSize(NumberOf(maxWidthEdit, max.width()), NumberOf(maxHeightEdit, max.height())));
}

// Copies the texts, so a size field that holds no number gives limits that
// keep their old values on Apply.
void DialogGeometryPage::SetFixedSize()
{
    // A size of 400 x 300 makes both limits 400 x 300. The limit fields take a wider range than
    // the size fields, so a valid size is a valid limit.
    minWidthEdit->setText(widthEdit->text());
    maxWidthEdit->setText(widthEdit->text());
    minHeightEdit->setText(heightEdit->text());
    maxHeightEdit->setText(heightEdit->text());
}

void DialogGeometryPage::SetVariableSize()
{
    minWidthEdit->setText(QString::number(0));
    minHeightEdit->setText(QString::number(0));
    maxWidthEdit->setText(QString::number(highest));
    maxHeightEdit->setText(QString::number(highest));
}
