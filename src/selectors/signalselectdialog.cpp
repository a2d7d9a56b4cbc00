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

SignalSelectDialog::SignalSelectDialog(const QStringList* signalList, QWidget* parent, const char* name)
    : SignalSelectDialogData(parent, name)
{
    setWindowTitle(QStringLiteral("Signal / Slot Connection"));
    if (signalList)
        ListBox_1->addItems(*signalList);
    ChooseNoSignal();

    connect(ListBox_1, &QListWidget::currentRowChanged, this, &SignalSelectDialog::SignalChanged);
    connect(LineEdit_1, &QLineEdit::textChanged, this, &SignalSelectDialog::SlotChanged);
    connect(PushButton_2, &QPushButton::clicked, this, &QDialog::accept);
    connect(PushButton_1, &QPushButton::clicked, this, &QDialog::reject);
    UpdateWidgets();
}

SignalSelectDialog::~SignalSelectDialog() = default;

bool SignalSelectDialog::IsSlotName(const QString& text)
{
    return CppNames::IsIdentifier(text.trimmed());
}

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
    // A slot of blanks or punctuation would become a broken declaration.
    PushButton_2->setEnabled(selected && IsSlotName(LineEdit_1->text()));
    PushButton_1->setEnabled(true);
}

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
    UpdateWidgets();
}

void SignalSelectDialog::GetConnection(SignalConnection& connection) const
{
    QListWidgetItem* current = ListBox_1->currentItem();
    connection.SetSignal(current ? current->text() : QString());
    connection.slot = LineEdit_1->text().trimmed();
    if (RadioButton_3->isChecked())
        connection.access = Public;
    else if (RadioButton_13->isChecked())
        connection.access = BaseClass;
    else
        connection.access = Protected;
}
