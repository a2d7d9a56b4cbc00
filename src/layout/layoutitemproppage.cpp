/*
 * Builds the controls that layout property pages are made of and turns what the user typed or
 * chose back into values. The helpers give a control its shared limits and connect edits, combos
 * and button groups to three slots that just set changed. A page is filled through ShowNumber and
 * FillMenuBarCombo and read back through ReadNumber, ReadLayoutName and ChosenMenuBar. Those three
 * readers warn and fall back to the old value when they refuse an input, so one bad field does not
 * stop the rest of the page from being applied.
 */
#include "layout/layoutitemproppage.h"

#include "documents/dlgvalues.h"
#include "editor/widgetlayout.h"
#include "layout/layoutitem.h"
#include "shell/prompt.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Line edits and combos pass 30 to stay one row high; the other controls may grow up to 32767 both
// ways.
void limits(QWidget* widget, int maxHeight = 32767)
{
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(32767, maxHeight);
}

} // namespace

LayoutItemPropPage::LayoutItemPropPage(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}

LayoutItemPropPage::~LayoutItemPropPage() = default;

void LayoutItemPropPage::comboBoxChanged(int)
{
    changed = true;
}

void LayoutItemPropPage::buttonGroupChanged(int)
{
    changed = true;
}

void LayoutItemPropPage::lineEditChanged(const QString&)
{
    changed = true;
}

// The one alignment number carries both the position and the word-wrap setting, so it is read
// twice, by AlignmentToQt and AlignmentWordWrap.
QLabel* LayoutItemPropPage::NewLabel(QWidget* parent, const char* name, const QString& text, int alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    limits(label);
    label->setFrameStyle(0);
    label->setLineWidth(1);
    label->setMidLineWidth(0);
    label->setAlignment(AlignmentToQt(alignment));
    label->setWordWrap(AlignmentWordWrap(alignment));
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QLineEdit* LayoutItemPropPage::NewLineEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    limits(edit, 30);
    edit->setMaxLength(32767);
    edit->setFrame(true);
    edit->setFocusPolicy(Qt::StrongFocus);
    // textChanged also fires for setText, so filling a field from code sets changed too. A page
    // has to assign changed after it has filled its fields, as LayoutWidgetPropPage does at the
    // end of its constructor.
    connect(edit, &QLineEdit::textChanged, this, &LayoutItemPropPage::lineEditChanged);
    return edit;
}

QLineEdit* LayoutItemPropPage::NewNumberEdit(QWidget* parent, const char* name)
{
    QLineEdit* edit = NewLineEdit(parent, name);
    // The validator is a child of the edit and dies with it. It still lets unfinished input such
    // as an empty field or a lone "-" stand, which is why ReadNumber checks again.
    edit->setValidator(new QIntValidator(edit));
    return edit;
}

QComboBox* LayoutItemPropPage::NewComboBox(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    limits(combo, 30);
    combo->setEditable(false);
    combo->setMaxVisibleItems(10);
    combo->setFocusPolicy(Qt::StrongFocus);
    // Merely moving over an entry of the open list counts as an edit, even if the choice stays the
    // same.
    connect(combo, &QComboBox::highlighted, this, &LayoutItemPropPage::comboBoxChanged);
    // Keys change the choice without the list ever being highlighted.
    connect(combo, &QComboBox::activated, this, &LayoutItemPropPage::comboBoxChanged);
    return combo;
}

QGroupBox* LayoutItemPropPage::NewButtonGroup(QWidget* parent, const char* name, const QString& title,
                                              QButtonGroup** buttons)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    limits(group);
    group->setAlignment(Qt::AlignLeft);
    group->setFocusPolicy(Qt::NoFocus);
    // The button group is a child of the box, so the caller gets a pointer to use but not to
    // delete. Its idClicked reports clicks and not setChecked, so preselecting a button leaves
    // changed alone.
    auto* ids = new QButtonGroup(group);
    connect(ids, &QButtonGroup::idClicked, this, &LayoutItemPropPage::buttonGroupChanged);
    *buttons = ids;
    return group;
}

// The button is not put into a QButtonGroup here; until the caller adds it to the one from
// NewButtonGroup, its clicks do not reach buttonGroupChanged.
QRadioButton* LayoutItemPropPage::NewRadioButton(QWidget* group, const char* name, const QString& text)
{
    auto* button = new QRadioButton(text, group);
    button->setObjectName(QString::fromLatin1(name));
    limits(button);
    button->setChecked(false);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// The size is just a start: the wide limits leave the layout that takes the page free to resize
// it.
void LayoutItemPropPage::FinishForm(int width, int height)
{
    resize(width, height);
    setMinimumSize(0, 0);
    setMaximumSize(32767, 32767);
}

// Blanks around the number are dropped, so " 12 " gives 12. An empty field, "-" or a number beyond
// int, such as 2147483648, fails: with an oldValue of 1 the user is warned, the field shows 1
// again and 1 is returned.
int LayoutItemPropPage::ReadNumber(QLineEdit* field, int oldValue, const QString& what)
{
    bool ok = false;
    const int value = field->text().trimmed().toInt(&ok);
    if (ok)
        return value;
    Prompt::warning(this, QStringLiteral("Warning"),
                    what + QStringLiteral(" must be a whole number; the value ") + QString::number(oldValue) +
                        QStringLiteral(" is kept."));
    ShowNumber(field, oldValue);
    return oldValue;
}

void LayoutItemPropPage::ShowNumber(QLineEdit* field, int value)
{
    field->setText(QString::number(value));
}

// The name is taken exactly as typed, blanks included; a refused one is replaced in the field, so
// that the page shows what the item keeps.
QString LayoutItemPropPage::ReadLayoutName(QLineEdit* field, const QString& oldName)
{
    const QString name = field->text();
    if (IsValidLayoutName(name))
        return name;
    Prompt::warning(this, QStringLiteral("Warning"),
                    QStringLiteral("A layout name cannot hold \"}\"; the name \"") + oldName +
                        QStringLiteral("\" is kept."));
    field->setText(oldName);
    return oldName;
}

void LayoutItemPropPage::FillMenuBarCombo(QComboBox* combo, WidgetLayout* widgetLayout, DlgWidget* current)
{
    QStringList names;
    if (widgetLayout)
        widgetLayout->GetWidgetsOfType(MenuBar, names);
    combo->addItem(QStringLiteral("(None)"));
    combo->addItems(names);
    const QString name = current ? current->GetName() : QString();
    // indexOf gives -1 for no match, and adding 1 skips the "(None)" entry: the second of two menu
    // bars has index 1 and becomes entry 2, while no current menu bar, or one that is not listed,
    // gives entry 0, "(None)".
    const int index = name.isEmpty() ? -1 : int(names.indexOf(name));
    combo->setCurrentIndex(index + 1);
}

DlgWidget* LayoutItemPropPage::ChosenMenuBar(QComboBox* combo, WidgetLayout* widgetLayout,
                                             const LayoutItem* item, DlgWidget* current)
{
    // Entry 0 is "(None)" and -1 means nothing is selected; both mean a layout without a menu bar.
    if (!widgetLayout || combo->currentIndex() <= 0)
        return nullptr;
    DlgWidget* chosen = widgetLayout->FindWidget(combo->currentText());
    if (!LayoutItemIsInside(item, chosen))
        return chosen;
    Prompt::warning(
        this, QStringLiteral("Warning"),
        QStringLiteral("The menu bar ") + chosen->GetName() +
            QStringLiteral(" holds this layout and cannot be its menu bar; ") +
            (current ? QStringLiteral("the menu bar ") + current->GetName() + QStringLiteral(" is kept.")
                     : QStringLiteral("the layout keeps none.")));
    FillMenuBarCombo(combo, widgetLayout, current);
    return current;
}
