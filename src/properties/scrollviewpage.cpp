/*
 * Connects three groups of radio buttons with a scroll view's resize policy and its two scroll-bar
 * modes. The constructor fills the buttons from the widget, CheckInput checks them and Apply
 * writes them back, each through a fresh set from bindings(). The mapping between button and value
 * is thus stated in one place, and nothing is kept between calls.
 */
#include "properties/scrollviewpage.h"

#include "widgets/dlgscrollview.h"

#include <QRadioButton>

// The base class builds the form first, so the button pointers are set when bindings() reads them.
ScrollViewPage::ScrollViewPage(DlgWidget* w, QWidget* parent, const char* name)
    : ScrollViewPageData(parent, name)
{
    bindings().Fill(qobject_cast<DlgScrollView*>(w));
}

void ScrollViewPage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgScrollView*>(w));
}

QWidget* ScrollViewPage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

PageBindings<DlgScrollView> ScrollViewPage::bindings() const
{
    // The scroll-bar buttons stand as Auto, Always on, Always off; the values
    // run Auto 0, AlwaysOff 1, AlwaysOn 2. Without a choice a group keeps its value.
    const std::vector<PageBindings<DlgScrollView>::Choice> policy = {
        {RadioButton_1, 0}, {RadioButton_2, 1}, {RadioButton_3, 2}};
    const std::vector<PageBindings<DlgScrollView>::Choice> vertical = {
        {RadioButton_4, 0}, {RadioButton_6, 1}, {RadioButton_5, 2}};
    const std::vector<PageBindings<DlgScrollView>::Choice> horizontal = {
        {RadioButton_7, 0}, {RadioButton_9, 1}, {RadioButton_8, 2}};
    PageBindings<DlgScrollView> b;
    // The same list serves both directions. With no button checked the value is -1, and the v >= 0
    // test keeps that from reaching the widget; with RadioButton_6 checked, the vertical mode
    // becomes 1.
    b.Radio(policy, nullptr, policy, -1, &DlgScrollView::GetResizePolicy,
            [](DlgScrollView* w, int v) {
                if (v >= 0)
                    w->SetResizePolicy(v);
            })
        .Radio(vertical, nullptr, vertical, -1, &DlgScrollView::GetVScrollBarMode,
               [](DlgScrollView* w, int v) {
                   if (v >= 0)
                       w->SetVScrollBarMode(v);
               })
        .Radio(horizontal, nullptr, horizontal, -1, &DlgScrollView::GetHScrollBarMode,
               [](DlgScrollView* w, int v) {
                   if (v >= 0)
                       w->SetHScrollBarMode(v);
               });
    return b;
}
