#pragma once

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// Widgets of the signal-slot connection selector.
class SignalSelectDialogData : public QDialog
{
    Q_OBJECT

public:
    SignalSelectDialogData(QWidget* parent = nullptr, const char* name = nullptr);
    ~SignalSelectDialogData() override;

protected:
    QGroupBox* ButtonGroup_1;
    // One exclusive choice of the access; Qt 6 keeps it apart from the frame.
    QButtonGroup* accessButtons;
    QListWidget* ListBox_1;
    QLabel* Label_2;
    QLineEdit* LineEdit_1;
    QRadioButton* RadioButton_2;
    QRadioButton* RadioButton_3;
    QPushButton* PushButton_1;
    QPushButton* PushButton_2;
    QRadioButton* RadioButton_13;
};
