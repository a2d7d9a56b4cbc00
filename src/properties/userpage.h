#pragma once

#include "properties/userpagedata.h"
#include "shell/pagecheck.h"

class DlgWidget;

// The class name and header file of a user widget. The class name must be a
// C++ name (optionally qualified with "::") and the header name must fit
// between the double quotes of an include line (and in the dialog file);
// others are refused.
class UserPage : public UserPageData, public PageCheck
{
    Q_OBJECT

public:
    UserPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

public slots:
    void Apply(DlgWidget* w);
};
