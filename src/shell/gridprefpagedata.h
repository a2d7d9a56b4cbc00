#pragma once

#include <QDialog>

class QLineEdit;

// The child widgets of the grid preferences page.
class GridPrefPageData : public QDialog
{
    Q_OBJECT

public:
    explicit GridPrefPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* LineEdit_1;
};
