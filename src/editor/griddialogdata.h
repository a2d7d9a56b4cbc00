/*
 * Base dialog that creates the grid controls and shares them as protected pointers with the class
 * that adds the behaviour.
 */
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

// Widgets of the grid dialog.
class GridDialogData : public QDialog
{
    Q_OBJECT

public:
    GridDialogData(QWidget* parent = nullptr, const char* name = nullptr);
    ~GridDialogData() override;

protected:
    QPushButton* okButton;
    QPushButton* canButton;
    QCheckBox* enableBox;
    QComboBox* gridCombo;
};
