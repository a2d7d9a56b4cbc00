#pragma once

#include "documents/cppnames.h"

#include <functional>

class DlgWidget;
class QWidget;

// The one place through which the widgets reach the widget property dialog and
// the property pages of their types. Until the dialog and the pages are built,
// no page is made and the dialog reports "cancelled", so editing changes nothing.
namespace PropertyPages {

// Every page a widget type contributes, by the class that builds it.
enum Page {
    WidgetBitmapPage,
    ButtonPage,
    CheckBoxPage,
    PushButtonPage,
    RadioButtonPage,
    FramePage,
    GroupBoxPage,
    ButtonGroupPage,
    LabelPage,
    LineEditPage,
    ComboBoxPage,
    MultiLineEditPage,
    ListBoxPage,
    ScrollViewPage,
    ListViewPage,
    ListViewColumnPage,
    ScrollBarPage,
    SliderPage,
    SpinBoxPage,
    TabBarPage,
    UserPage,
    LCDNumberPage,
    ProgressBarPage,
    PageCount
};

using PageFactory = std::function<QWidget*(int page, DlgWidget* widget, QWidget* parent, const char* name)>;
using DialogRunner = std::function<int(DlgWidget* widget)>;
using PageBuilder = std::function<QWidget*(DlgWidget* widget, QWidget* parent, const char* name)>;

// Builds the page for widget with the property dialog as parent and the given
// object name; null while no factory is installed.
QWidget* CreatePage(int page, DlgWidget* widget, QWidget* parent, const char* name);
// Runs the modal widget property dialog (object name "Properties", no parent);
// 1 when accepted, 0 when cancelled. Without a runner it returns 0 at once.
int RunWidgetPropDialog(DlgWidget* widget);

// The names the generated code of the widget's dialog declares and uses,
// with the index of the widget among them, for the pages that check a name.
struct DialogCodeNames
{
    CppNames::CodeNames names;
    int index = -1;
};
using CodeNamesSource = std::function<DialogCodeNames(DlgWidget* widget)>;
// The editor installs a source while it runs the dialog for one of its
// widgets; without one, or when the source knows no dialog (index -1), the
// widget is taken alone, as the only one of its dialog.
CodeNamesSource SetCodeNamesSource(CodeNamesSource source);
DialogCodeNames CodeNamesOf(DlgWidget* widget);

// Each set of pages registers the builders of its pages; while no factory is
// installed, CreatePage builds a page through its registered builder.
void RegisterPage(int page, PageBuilder builder);

// The property dialog's subsystem installs its builders here; tests install recorders.
// Each returns the previous one.
PageFactory SetPageFactory(PageFactory factory);
DialogRunner SetDialogRunner(DialogRunner runner);

} // namespace PropertyPages
