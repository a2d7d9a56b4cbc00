/*
 * Edits a widget's variable name and its signal connections. The list box is the working copy:
 * connections are held as text lines, turned back into objects when needed, and reach the widget
 * only in Apply(). The checks build the code names of the whole dialog with this page's unsaved
 * state put in, so they judge what would be generated after applying. ToText() and FromText() must
 * therefore stay inverse to each other.
 */
#include "properties/widgetvarmappage.h"

#include "documents/cppnames.h"
#include "properties/pageform.h"
#include "selectors/signalselectdialog.h"
#include "shell/prompt.h"
#include "widgets/dlgwidget.h"
#include "widgets/signalconnection.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

WidgetVarMapPage::WidgetVarMapPage(DlgWidget* widget, QWidget* parent, const char* name)
    : WidgetVarMapPageData(parent, name), edited(widget)
{
    // The selector dialogs get a pointer to this list, so it is filled once here and kept as long
    // as the page.
    widget->FillSignalList(signalList);
    connect(CheckBox_1, &QCheckBox::clicked, this, &WidgetVarMapPage::Update);
    // Generated code declares the variable as a member: only identifiers.
    PageForm::AcceptIdentifiers(LineEdit_1);
    LineEdit_1->setText(widget->GetVariable());
    CheckBox_1->setChecked(!widget->GetVariable().isEmpty());
    for (const SignalConnection* connection : widget->GetConnections())
        InsertSorted(connection->ToText());
    connect(ListBox_1, &QListWidget::currentRowChanged, this, &WidgetVarMapPage::SignalChanged);
    connect(ListBox_1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SignalSelected(ListBox_1->row(item)); });
    connect(PushButton_1, &QPushButton::clicked, this, &WidgetVarMapPage::AddSignal);
    connect(PushButton_2, &QPushButton::clicked, this, &WidgetVarMapPage::ModifySignal);
    connect(PushButton_3, &QPushButton::clicked, this, &WidgetVarMapPage::DeleteSignal);
    // Setting the check box from code does not emit clicked(), so the enabled states have to be
    // set once by hand.
    Update();
}

WidgetVarMapPage::~WidgetVarMapPage()
{
    signalList.clear();
}

void WidgetVarMapPage::InsertSorted(const QString& line)
{
    // Comparing UTF-8 bytes makes the order independent of the locale, with "B" (0x42) before "a"
    // (0x61). Given lines "a" and "c", a new "b" stops at row 1. Equal lines are kept, the new one
    // first.
    const QByteArray key = line.toUtf8();
    int row = 0;
    while (row < ListBox_1->count() && ListBox_1->item(row)->text().toUtf8() < key)
        ++row;
    ListBox_1->insertItem(row, line);
}

void WidgetVarMapPage::Update()
{
    const bool mapped = CheckBox_1->isChecked();
    LineEdit_1->setEnabled(mapped);
    Label_1->setEnabled(mapped);
    const bool current = ListBox_1->currentItem() != nullptr;
    PushButton_2->setEnabled(current);
    PushButton_3->setEnabled(current);
}

void WidgetVarMapPage::SignalChanged(int)
{
    Update();
}

void WidgetVarMapPage::SignalSelected(int index)
{
    if (index >= 0)
        ModifySignal();
}

int WidgetVarMapPage::RunSelector(SignalSelectDialog& dialog)
{
    // The check captures the page and reads its state at each call, so the dialog must not outlive
    // the page. Both callers keep the dialog on their stack.
    dialog.SetSlotCheck([this](const SignalConnection& connection) { return SlotProblem(connection); });
    return Prompt::exec(&dialog);
}

void WidgetVarMapPage::AddSignal()
{
    SignalSelectDialog dialog(&signalList);
    if (RunSelector(dialog) != QDialog::Accepted)
        return;
    SignalConnection connection;
    dialog.GetConnection(connection);
    InsertSorted(connection.ToText());
}

void WidgetVarMapPage::ModifySignal()
{
    QListWidgetItem* current = ListBox_1->currentItem();
    if (!current)
        return;
    SignalSelectDialog dialog(&signalList);
    SignalConnection connection;
    connection.FromText(current->text());
    dialog.SetConnection(connection);
    if (RunSelector(dialog) != QDialog::Accepted)
        return;
    dialog.GetConnection(connection);
    // The old line goes only after the selector was accepted, so cancelling leaves the list as it
    // was. takeItem() hands over ownership, hence the delete. The new text is inserted afresh
    // because it may sort elsewhere.
    delete ListBox_1->takeItem(ListBox_1->row(current));
    InsertSorted(connection.ToText());
}

void WidgetVarMapPage::DeleteSignal()
{
    if (QListWidgetItem* current = ListBox_1->currentItem())
        delete ListBox_1->takeItem(ListBox_1->row(current));
    Update();
}

PropertyPages::DialogCodeNames WidgetVarMapPage::PendingCodeNames() const
{
    // Starts from the names of the whole dialog and replaces just this widget's entry in that
    // copy, so clashes with other widgets are found and the widget itself is untouched.
    PropertyPages::DialogCodeNames code = PropertyPages::CodeNamesOf(edited);
    CppNames::CodeNames::Widget& own = code.names.widgets[code.index];
    const QString variable = LineEdit_1->text().trimmed();
    // A variable typed while the box is unticked counts as none, though its text stays in the
    // field.
    own.variable = CheckBox_1->isChecked() ? variable : QString();
    // The entry still holds the applied connections; without clearing, deleted lines would count
    // and kept ones would appear twice.
    own.connections.clear();
    for (int row = 0; row < ListBox_1->count(); ++row) {
        SignalConnection connection;
        connection.FromText(ListBox_1->item(row)->text());
        own.connections.append(
            {connection.access, connection.slot, connection.GetSignal(), connection.GetSlot()});
    }
    return code;
}

QString WidgetVarMapPage::NameRefusal() const
{
    const PropertyPages::DialogCodeNames code = PendingCodeNames();
    const CppNames::CodeNames::Widget& own = code.names.widgets.at(code.index);
    // A ticked box with a blank name also gives an empty variable, so it is judged by the widget's
    // name below.
    if (!own.variable.isEmpty()) {
        const QString problem = code.names.VariableProblem(code.index, own.variable);
        return problem.isEmpty()
                   ? QString()
                   : CppNames::NameMessage(QStringLiteral("The variable"), own.variable, problem);
    }
    const QString problem = code.names.LocalProblem(code.index, own.name);
    if (problem.isEmpty())
        return QString();
    return CppNames::LocalMessage(own.VariableName(), problem);
}

QString WidgetVarMapPage::SlotProblem(const SignalConnection& connection) const
{
    const PropertyPages::DialogCodeNames code = PendingCodeNames();
    const CppNames::CodeNames::Connection declared{connection.access, connection.slot, connection.GetSignal(),
                                                   connection.GetSlot()};
    // A slot that the dialog's code would not declare gives an empty answer, which means no
    // objection.
    return code.names.Declared(declared) ? code.names.SlotProblem(connection.slot) : QString();
}

QWidget* WidgetVarMapPage::CheckInput(QString& message) const
{
    message = NameRefusal();
    if (message.isEmpty())
        return nullptr;
    // Without a variable the check box is what mends it.
    return CheckBox_1->isChecked() ? static_cast<QWidget*>(LineEdit_1) : CheckBox_1;
}

void WidgetVarMapPage::Apply(DlgWidget* widget)
{
    const QString variable = LineEdit_1->text().trimmed();
    // Ticked but blank is treated like unticked: the widget's variable is cleared.
    const bool mapped = CheckBox_1->isChecked() && !variable.isEmpty();
    // A name the generated code cannot use keeps the variable there was.
    const QString refusal = NameRefusal();
    // A refusal affects the variable alone; the connections below are replaced in either case.
    if (!refusal.isEmpty())
        Prompt::critical(window(), QStringLiteral("Error"),
                         refusal +
                             (widget->HasVariable()
                                  ? QStringLiteral("\nThe variable %1 is kept.").arg(widget->GetVariable())
                                  : QStringLiteral("\nThe widget stays without a variable.")));
    else
        widget->SetVariable(mapped ? variable : QString());
    QList<SignalConnection*>& connections = widget->GetConnections();
    // The widget's list owns its connections through plain pointers. They are deleted and the list
    // emptied at once, so pointers to the old objects taken before an apply are invalid after it.
    qDeleteAll(connections);
    connections.clear();
    // The new objects are rebuilt from the lines in list order and belong to the widget's list,
    // where the next apply deletes them.
    for (int row = 0; row < ListBox_1->count(); ++row) {
        auto* connection = new SignalConnection;
        connection->FromText(ListBox_1->item(row)->text());
        connections.append(connection);
    }
}
