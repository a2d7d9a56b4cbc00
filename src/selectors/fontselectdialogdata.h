/*
 * Declares the dialog base class whose constructor creates the widgets as children of the dialog
 * and lays them out; a derived class fills, reads and connects them through the protected
 * pointers.
 */
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// Widgets of the font selector.
class FontSelectDialogData : public QDialog
{
    Q_OBJECT

public:
    FontSelectDialogData(QWidget* parent = nullptr, const char* name = nullptr);
    ~FontSelectDialogData() override;

protected:
    QPushButton* cancelButton;
    QPushButton* okButton;
    QComboBox* familyCombo;
    QComboBox* pointSizeCombo;
    QComboBox* weightCombo;
    QCheckBox* italicBox;
    QCheckBox* underlinedBox;
    QCheckBox* strikeoutBox;
    QCheckBox* fixedPitchBox;
    QComboBox* styleHintCombo;
    QComboBox* charSetCombo;
    QLabel* sampleLabel;
};
