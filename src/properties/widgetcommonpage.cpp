#include "properties/widgetcommonpage.h"

#include "documents/cppnames.h"
#include "properties/pageform.h"
#include "properties/propertypages.h"
#include "shell/prompt.h"
#include "widgets/dlgwidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

#include <iterator>

namespace {

const char captionProperty[] = "paneforgeCaption";

// Old values by item, in the order the combo boxes list them; -1 sets nothing.
const int focusValues[] = {1, 2, 3, 0};
const int backgroundValues[] = {3, 4, 5, 6, 7, 8, 9, 10, 2, 1, 0};
const int propagationValues[] = {0, 2, 1};

template <size_t N> int itemOf(const int (&values)[N], int value)
{
    for (size_t i = 0; i < N; ++i)
        if (values[i] == value)
            return int(i);
    return 0;
}

template <size_t N> int valueOf(const int (&values)[N], int item)
{
    return item >= 0 && item < int(N) ? values[item] : values[0];
}

} // namespace

WidgetCommonPage::WidgetCommonPage(DlgWidget* widget, QWidget* parent, const char* name)
    : WidgetCommonPageData(parent, name), edited(widget)
{
    // The name becomes a C++ identifier in generated code.
    PageForm::AcceptIdentifiers(nameEdit);
    nameEdit->setText(widget->GetName());
    shownName = widget->GetName();
    captionEdit->setText(Caption(widget));
    focusCombo->setCurrentIndex(itemOf(focusValues, widget->GetFocusPolicy()));
    backgroundCombo->setCurrentIndex(itemOf(backgroundValues, widget->GetBackgroundMode()));
    fontPropagationCombo->setCurrentIndex(itemOf(propagationValues, widget->GetFontPropagation()));
    palettePropagationCombo->setCurrentIndex(itemOf(propagationValues, widget->GetPalettePropagation()));
}

WidgetCommonPage::~WidgetCommonPage() = default;

QString WidgetCommonPage::Caption(const DlgWidget* widget)
{
    return widget->property(captionProperty).toString();
}

QWidget* WidgetCommonPage::CheckInput(QString& message) const
{
    const QString name = nameEdit->text().trimmed();
    if (name == shownName)
        return nullptr;
    if (!CppNames::IsIdentifier(name)) {
        message = QStringLiteral("A widget name must be a C++ identifier.");
        return nameEdit;
    }
    // Without a variable the generated code names the widget after its name.
    const PropertyPages::DialogCodeNames code = PropertyPages::CodeNamesOf(edited);
    const CppNames::CodeNames::Widget& own = code.names.widgets.at(code.index);
    if (!own.variable.isEmpty())
        return nullptr;
    // A name another widget has is the editor's to refuse, after OK.
    for (const CppNames::CodeNames::Widget& other : code.names.widgets)
        if (&other != &own && other.name == name)
            return nullptr;
    const QString problem = code.names.LocalProblem(code.index, name);
    if (problem.isEmpty())
        return nullptr;
    message = CppNames::LocalMessage(QStringLiteral("paneforge_") + name, problem);
    return nameEdit;
}

void WidgetCommonPage::Apply(DlgWidget* widget)
{
    const QString name = nameEdit->text().trimmed();
    if (name == widget->GetName()) {
        // unchanged
    } else if (CppNames::HasIdentifierForm(name)) {
        // Code knows the widget as "paneforge_" and its name, or by its
        // variable: a C++ keyword is a sound name here.
        widget->SetName(name);
    } else {
        Prompt::warning(this, QStringLiteral("Error..."),
                        QStringLiteral("A widget name must be a C++ identifier.\nThe name %1 is kept.")
                            .arg(widget->GetName()));
    }
    widget->setProperty(captionProperty, captionEdit->text());
    widget->SetFocusPolicy(valueOf(focusValues, focusCombo->currentIndex()));
    // "Fixed Pixmap" and "Fixed Color" leave the mode as it is.
    const int mode = valueOf(backgroundValues, backgroundCombo->currentIndex());
    if (mode > 1)
        widget->SetBackgroundMode(mode);
    widget->SetFontPropagation(valueOf(propagationValues, fontPropagationCombo->currentIndex()));
    widget->SetPalettePropagation(valueOf(propagationValues, palettePropagationCombo->currentIndex()));
}
