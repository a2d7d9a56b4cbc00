/*
 * Presets the controls built by the base class from the current grid and turns them back into one
 * number when the user accepts. A grid above 1 ticks the box and selects its entry, and 1 stands
 * for no grid in the result.
 */
#include "editor/griddialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

GridDialog::GridDialog(QWidget* parent, const char* name, int grid)
    : GridDialogData(parent, name), chosenGrid(grid)
{
    setWindowTitle(QStringLiteral("Grid"));
    setFixedSize(280, 110);

    for (int value : {5, 10, 20, 50, 100})
        gridCombo->addItem(QString::number(value));

    if (grid > 1) {
        enableBox->setChecked(true);
        gridCombo->setEnabled(true);
        const int index = gridCombo->findText(QString::number(grid));
        gridCombo->setCurrentIndex(index >= 0 ? index : 0);
    } else {
        enableBox->setChecked(false);
        gridCombo->setEnabled(false);
    }

    // Connected only after the starting state is set, so both branches above have to set the
    // combo's enabled state themselves.
    connect(enableBox, &QCheckBox::toggled, gridCombo, &QComboBox::setEnabled);
    connect(okButton, &QPushButton::clicked, this, &GridDialog::OKFunc);

    canButton->setToolTip(QStringLiteral("abandon changes"));
    okButton->setToolTip(QStringLiteral("accept changes"));
    enableBox->setToolTip(QStringLiteral("enable or disable grid"));
    gridCombo->setToolTip(QStringLiteral("select grid resolution"));
}

GridDialog::~GridDialog() = default;

void GridDialog::OKFunc()
{
    // A text that is no number gives 0; the frame turns that into "no grid".
    chosenGrid = enableBox->isChecked() ? gridCombo->currentText().trimmed().toInt() : 1;
    accept();
}
