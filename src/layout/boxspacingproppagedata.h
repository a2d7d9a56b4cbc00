#pragma once

#include "layout/layoutitemproppage.h"

class QLineEdit;

// The form of the box spacing page: one number.
class BoxSpacingPropPageData : public LayoutItemPropPage
{
    Q_OBJECT

public:
    BoxSpacingPropPageData(QWidget* parent, const char* name);
    ~BoxSpacingPropPageData() override;

protected:
    QLineEdit* LineEdit_1;
};
