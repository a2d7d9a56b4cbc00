/*
 * Builds the controls of a modal dialog: a check box and an editable combo in one row, a line
 * below them, and the OK and Cancel buttons at the bottom. Cancel is wired to reject() here, while
 * the OK button and the combo's entries are left to the derived class. The layouts made at the end
 * take over the placement of the widgets.
 */
#include "editor/griddialogdata.h"
#include "shell/formfitter.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>

#include <climits>

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const QRect& rect)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect);
    button->setMinimumSize(0, 0);
    button->setMaximumSize(32767, 30);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoRepeat(false);
    button->setCheckable(false);
    // Push buttons inside a dialog are auto-default unless told otherwise. With both flags off,
    // Enter in the combo's field does not press a button and so does not close the dialog.
    button->setDefault(false);
    button->setAutoDefault(false);
    return button;
}

} // namespace

GridDialogData::GridDialogData(QWidget* parent, const char* name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(true);

    okButton = makeButton(this, "okButton", QStringLiteral("OK"), QRect(5, 129, 89, 30));
    canButton = makeButton(this, "canButton", QStringLiteral("Cancel"), QRect(187, 129, 89, 30));
    connect(canButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Frame_1"));
    line->setGeometry(5, 62, 271, 51);
    line->setMinimumSize(0, 0);
    line->setMaximumSize(32767, 32767);
    line->setFocusPolicy(Qt::NoFocus);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setLineWidth(1);
    line->setMidLineWidth(0);
    line->setContentsMargins(0, 0, 0, 0);

    enableBox = new QCheckBox(QStringLiteral("enable grid"), this);
    enableBox->setObjectName(QStringLiteral("enableBox"));
    enableBox->setGeometry(5, 5, 133, 52);
    enableBox->setMinimumSize(0, 0);
    enableBox->setMaximumSize(32767, 32767);
    enableBox->setFocusPolicy(Qt::TabFocus);
    enableBox->setAutoRepeat(false);
    enableBox->setChecked(false);

    gridCombo = new QComboBox(this);
    gridCombo->setObjectName(QStringLiteral("gridCombo"));
    gridCombo->setEditable(true);
    gridCombo->setGeometry(143, 16, 133, 30);
    gridCombo->setMinimumSize(0, 0);
    gridCombo->setMaximumSize(32767, 30);
    gridCombo->setFocusPolicy(Qt::StrongFocus);
    gridCombo->setInsertPolicy(QComboBox::InsertAtBottom);
    gridCombo->setMaxVisibleItems(10);
    gridCombo->setMaxCount(INT_MAX);
    // Without a completer a typed 1 stays 1 instead of being filled up to a matching entry such as
    // 10.
    gridCombo->setCompleter(nullptr);

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(5, 5, 5, 5);
    top->setSpacing(5);
    auto* choiceRow = new QHBoxLayout;
    choiceRow->setSpacing(5);
    top->addLayout(choiceRow, 1);
    choiceRow->addWidget(enableBox, 1);
    choiceRow->addWidget(gridCombo, 1);
    top->addWidget(line, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(5);
    top->addLayout(buttonRow, 1);
    buttonRow->addWidget(okButton, 1);
    // Takes the middle share of the row, which keeps the two buttons apart at the outer edges.
    buttonRow->addStretch(1);
    buttonRow->addWidget(canButton, 1);

    resize(281, 175);
    setMinimumSize(0, 0);
    setMaximumSize(32767, 32767);
    // Has to come last, when all children and layouts of the form exist.
    FormFitter::FitToFont(this);
}

GridDialogData::~GridDialogData() = default;
