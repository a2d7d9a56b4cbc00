/*
 * Declares the base class of the user widget form, with its two fields.
 */
#pragma once

#include <QWidget>

class QLineEdit;

class UserPageData : public QWidget
{
    Q_OBJECT

public:
    explicit UserPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* itsUserClassName;
    QLineEdit* itsUserClassHeader;
};
