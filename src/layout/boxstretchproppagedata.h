#pragma once

#include "layout/layoutitemproppage.h"

class QLineEdit;

// The form of the box stretch page: one number.
class BoxStretchPropPageData : public LayoutItemPropPage
{
    Q_OBJECT

public:
    BoxStretchPropPageData(QWidget* parent, const char* name);
    ~BoxStretchPropPageData() override;

protected:
    QLineEdit* LineEdit_1;
};
