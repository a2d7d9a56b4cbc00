#pragma once

#include "layout/layoutitemproppage.h"

class QLineEdit;

// The form of the grid row page: the row's stretch and spacing.
class GridRowPropPageData : public LayoutItemPropPage
{
    Q_OBJECT

public:
    GridRowPropPageData(QWidget* parent, const char* name);
    ~GridRowPropPageData() override;

protected:
    QLineEdit* LineEdit_1;
    QLineEdit* LineEdit_2;
};
