/*
 * Ties page ids to functions that create the matching page. Register goes through the ids, and
 * registerPage wraps each page class in a small factory of one common form, taking the widget, the
 * parent and a name. Register has to run before one of these pages is asked for by its id. A
 * further page class needs its include and its own line in Register.
 */
#include "properties/typepages.h"

#include "properties/buttongrouppage.h"
#include "properties/buttonpage.h"
#include "properties/checkboxpage.h"
#include "properties/comboboxpage.h"
#include "properties/framepage.h"
#include "properties/groupboxpage.h"
#include "properties/labelpage.h"
#include "properties/lcdnumberpage.h"
#include "properties/lineeditpage.h"
#include "properties/listboxpage.h"
#include "properties/listviewcolumnpage.h"
#include "properties/listviewpage.h"
#include "properties/multilineeditpage.h"
#include "properties/progressbarpage.h"
#include "properties/propertypages.h"
#include "properties/pushbuttonpage.h"
#include "properties/radiobuttonpage.h"
#include "properties/scrollbarpage.h"
#include "properties/scrollviewpage.h"
#include "properties/sliderpage.h"
#include "properties/spinboxpage.h"
#include "properties/tabbarpage.h"
#include "properties/userpage.h"

namespace TypePages {

namespace {
// Page must be convertible to QWidget and have a constructor taking a DlgWidget pointer, a parent
// and a name, or the instantiation does not compile.
template <class Page> void registerPage(int page)
{
    // The lambda captures nothing, since Page is fixed for each instantiation, and the stated
    // return type gives all pages the same signature.
    PropertyPages::RegisterPage(page, [](DlgWidget* w, QWidget* parent, const char* name) -> QWidget* {
        return new Page(w, parent, name);
    });
}
} // namespace

void Register()
{
    // The leading :: names the global page class, while PropertyPages holds a constant of the same
    // name. The compiler does not catch a wrong pair: ::SliderPage with PropertyPages::SpinBoxPage
    // would build and register the slider page under the spin box id.
    registerPage<::ButtonPage>(PropertyPages::ButtonPage);
    registerPage<::CheckBoxPage>(PropertyPages::CheckBoxPage);
    registerPage<::FramePage>(PropertyPages::FramePage);
    registerPage<::GroupBoxPage>(PropertyPages::GroupBoxPage);
    registerPage<::ButtonGroupPage>(PropertyPages::ButtonGroupPage);
    registerPage<::LabelPage>(PropertyPages::LabelPage);
    registerPage<::LineEditPage>(PropertyPages::LineEditPage);
    registerPage<::ComboBoxPage>(PropertyPages::ComboBoxPage);
    registerPage<::ListBoxPage>(PropertyPages::ListBoxPage);
    registerPage<::ListViewPage>(PropertyPages::ListViewPage);
    registerPage<::ListViewColumnPage>(PropertyPages::ListViewColumnPage);
    registerPage<::LCDNumberPage>(PropertyPages::LCDNumberPage);
    registerPage<::ScrollViewPage>(PropertyPages::ScrollViewPage);
    registerPage<::MultiLineEditPage>(PropertyPages::MultiLineEditPage);
    registerPage<::ProgressBarPage>(PropertyPages::ProgressBarPage);
    registerPage<::PushButtonPage>(PropertyPages::PushButtonPage);
    registerPage<::RadioButtonPage>(PropertyPages::RadioButtonPage);
    registerPage<::ScrollBarPage>(PropertyPages::ScrollBarPage);
    registerPage<::SliderPage>(PropertyPages::SliderPage);
    registerPage<::SpinBoxPage>(PropertyPages::SpinBoxPage);
    registerPage<::TabBarPage>(PropertyPages::TabBarPage);
    registerPage<::UserPage>(PropertyPages::UserPage);
}

} // namespace TypePages
