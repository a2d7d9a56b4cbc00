/*
 * Lets the user pick a signal from a list and type the slot for it, and converts between these
 * controls and a SignalConnection. SetConnection loads the controls and GetConnection reads them;
 * in between, a change of the current signal or of the slot text runs UpdateWidgets, which decides
 * what is enabled. Ok ends in accept, which asks SlotRefusal for an objection and closes the
 * dialog only when there is none. A slot check therefore has to be set before the user presses Ok.
 */
#include "selectors/signalselectdialog.h"

#include "documents/cppnames.h"
#include "shell/prompt.h"
#include "widgets/signalconnection.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

SignalSelectDialog::SignalSelectDialog(const QStringList* signalList, QWidget* parent, const char* name)
    : SignalSelectDialogData(parent, name)
{
    setWindowTitle(QStringLiteral("Signal / Slot Connection"));
    // A null list leaves the box without entries, so no signal can become current and Ok stays
    // disabled.
    if (signalList)
        ListBox_1->addItems(*signalList);
    ChooseNoSignal();

    connect(ListBox_1, &QListWidget::currentRowChanged, this, &SignalSelectDialog::SignalChanged);
    connect(LineEdit_1, &QLineEdit::textChanged, this, &SignalSelectDialog::SlotChanged);
    // accept is virtual, so this pointer to QDialog::accept still reaches the override below and
    // its check of the slot.
    connect(PushButton_2, &QPushButton::clicked, this, &QDialog::accept);
    connect(PushButton_1, &QPushButton::clicked, this, &QDialog::reject);
    UpdateWidgets();
}

SignalSelectDialog::~SignalSelectDialog() = default;

// Set through the view, so that the list, taking the focus when the dialog
// shows, does not make its first signal current on its own.
void SignalSelectDialog::ChooseNoSignal()
{
    ListBox_1->setCurrentIndex(QModelIndex());
    ListBox_1->clearSelection();
}

void SignalSelectDialog::SignalChanged(int)
{
    UpdateWidgets();
}

void SignalSelectDialog::SlotChanged(const QString&)
{
    UpdateWidgets();
}

void SignalSelectDialog::UpdateWidgets()
{
    const bool selected = ListBox_1->currentItem() != nullptr;
    for (QWidget* widget : std::initializer_list<QWidget*>{ButtonGroup_1, RadioButton_13, RadioButton_2,
                                                           RadioButton_3, Label_2, LineEdit_1})
        widget->setEnabled(selected);
    // A name the generated code cannot take is refused, with the reason, on Ok.
    PushButton_2->setEnabled(selected && !LineEdit_1->text().isEmpty());
    PushButton_1->setEnabled(true);
}

// The signal is found by its exact text. When it is missing, a warning appears and the slot and
// access are loaded all the same, but their controls stay disabled until a signal is chosen.
void SignalSelectDialog::SetConnection(const SignalConnection& connection)
{
    const QString signature = connection.GetSignal();
    QListWidgetItem* found = nullptr;
    for (int row = 0; row < ListBox_1->count() && !found; ++row)
        if (ListBox_1->item(row)->text() == signature)
            found = ListBox_1->item(row);
    if (found) {
        ListBox_1->setCurrentItem(found);
    } else {
        ChooseNoSignal();
        Prompt::warning(nullptr, QStringLiteral("Warning"),
                        QStringLiteral("Signal ") + signature + QStringLiteral(" not found for this widget"));
    }
    LineEdit_1->setText(connection.slot);
    switch (connection.access) {
    case BaseClass:
        RadioButton_13->setChecked(true);
        break;
    case Public:
        RadioButton_3->setChecked(true);
        break;
    default:
        RadioButton_2->setChecked(true);
        break;
    }
    // The setters above emit no signal when nothing changes, so the enabled states are brought up
    // to date here in any case.
    UpdateWidgets();
}

void SignalSelectDialog::GetConnection(SignalConnection& connection) const
{
    QListWidgetItem* current = ListBox_1->currentItem();
    connection.SetSignal(current ? current->text() : QString());
    connection.slot = TypedSlotName();
    if (RadioButton_3->isChecked())
        connection.access = Public;
    else if (RadioButton_13->isChecked())
        connection.access = BaseClass;
    else
        connection.access = Protected;
}

namespace {
// "name ( args )": the name and the arguments, each without surrounding blanks.
const QRegularExpression& signatureForm()
{
    // The groups keep their blanks and the callers trim them: "setValue ( int )" gives "setValue "
    // and " int ". Neither group admits parentheses, so a text with nested ones does not match and
    // is taken whole as the name.
    static const QRegularExpression form(QStringLiteral("^([^()]*)\\(([^()]*)\\)$"));
    return form;
}
} // namespace

QString SignalSelectDialog::TypedSlotName() const
{
    const QString text = LineEdit_1->text().trimmed();
    const QRegularExpressionMatch match = signatureForm().match(text);
    return match.hasMatch() ? match.captured(1).trimmed() : text;
}

QString SignalSelectDialog::SlotRefusal() const
{
    SignalConnection connection;
    GetConnection(connection);
    const QString text = LineEdit_1->text().trimmed();
    const QRegularExpressionMatch match = signatureForm().match(text);
    // Blanks are dropped on both sides before comparing, so "const QString &" equals "const
    // QString&". An empty argument list passes for any signal.
    if (match.hasMatch() && !match.captured(2).trimmed().isEmpty() &&
        match.captured(2).simplified().remove(QLatin1Char(' ')) !=
            connection.args.simplified().remove(QLatin1Char(' ')))
        return QStringLiteral("The slot \"") + text +
               QStringLiteral("\" takes other arguments than the signal ") + connection.GetSignal() +
               QStringLiteral(": a slot takes the arguments of its signal. Type the slot's name alone, as in "
                              "\"") +
               connection.slot + QStringLiteral("\".");
    // Any text enables Ok, but "()" or blanks alone leave no name.
    if (connection.slot.isEmpty())
        return QStringLiteral("No slot is named: type the name of the slot, as in \"accept\".");
    QString problem = CppNames::NameProblem(connection.slot);
    // The base class's slot is only named inside SLOT(); the others are declared.
    if (problem.isEmpty() && connection.access != BaseClass) {
        // slotCheck runs only for a name that has passed the other tests. It may be unset, and
        // calling an empty std::function throws.
        if (CppNames::IsFunctionMacro(connection.slot))
            problem = QStringLiteral("is a macro where the generated code is compiled");
        else if (slotCheck)
            problem = slotCheck(connection);
    }
    // problem is only the end of a sentence, as in "is a macro where ...", so NameMessage is given
    // the subject and the slot's name along with it.
    return problem.isEmpty() ? QString()
                             : CppNames::NameMessage(QStringLiteral("The slot"), connection.slot, problem);
}

void SignalSelectDialog::accept()
{
    const QString refusal = SlotRefusal();
    if (refusal.isEmpty()) {
        QDialog::accept();
        return;
    }
    Prompt::critical(this, QStringLiteral("Error"), refusal);
    LineEdit_1->setFocus(Qt::OtherFocusReason);
}
