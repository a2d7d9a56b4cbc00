#pragma once

#include "properties/groupboxpagedata.h"
#include "properties/pagebindings.h"
#include "shell/pagecheck.h"

class DlgGroupBox;
class DlgWidget;

// Title and title alignment of a group box.
class GroupBoxPage : public GroupBoxPageData, public PageCheck
{
    Q_OBJECT

public:
    GroupBoxPage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

    // The title and its alignment (Left, Center, Right), shared with the button group page.
    static void BindTitle(PageBindings<DlgGroupBox>& b, QLineEdit* title, QAbstractButton* left,
                          QAbstractButton* center, QAbstractButton* right);

public slots:
    void Apply(DlgWidget* w);

private:
    PageBindings<DlgGroupBox> bindings() const;
};
