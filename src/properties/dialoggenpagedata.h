#pragma once

#include <QWidget>

class QLineEdit;

// The form of the "File Generation" page: the dialog class and the Data
// class, each with its header and source file name.
class DialogGenPageData : public QWidget
{
    Q_OBJECT

public:
    explicit DialogGenPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* itsClassName;
    QLineEdit* itsClassHeader;
    QLineEdit* itsClassSource;
    QLineEdit* itsDataName;
    QLineEdit* itsDataHeader;
    QLineEdit* itsDataSource;
};
