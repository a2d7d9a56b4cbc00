#pragma once

#include "properties/pagebindings.h"
#include "properties/scrollbarpagedata.h"
#include "shell/pagecheck.h"

struct RangeSettings;
class DlgScrollBar;
class DlgWidget;

// Orientation, range, steps, initial value and tracking of a scroll bar.
class ScrollBarPage : public ScrollBarPageData, public PageCheck
{
    Q_OBJECT

public:
    ScrollBarPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

    // The range fields that scroll bars and sliders share: minimum, maximum,
    // line step, page step and value, with the tracking check box.
    struct RangeFields
    {
        QLineEdit* minimum;
        QLineEdit* maximum;
        QLineEdit* lineStep;
        QLineEdit* pageStep;
        QLineEdit* value;
        QAbstractButton* tracking;
    };
    static void ShowRange(const RangeSettings& range, const RangeFields& fields);
    // The range as the fields give it: the range first, then the steps, then
    // the value within the new range; a field that is no number keeps its value.
    static void ReadRange(RangeSettings& range, const RangeFields& fields);
    // The first range field that holds no number, with the reason in message.
    static QWidget* CheckRange(const RangeFields& fields, QString& message);

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgScrollBar> bindings() const;
};
