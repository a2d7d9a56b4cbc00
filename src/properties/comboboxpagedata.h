/*
 * Form base of the combo box page. The constructor sets the protected pointers, and the derived
 * page connects their signals and binds their values. Labels appear among them where the page has
 * to disable them with their field.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class ComboBoxPageData : public QWidget
{
    Q_OBJECT

public:
    explicit ComboBoxPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QGroupBox* ButtonGroup_1;
    QLineEdit* LineEdit_2;
    QListWidget* ListBox_1;
    QPushButton* PushButton_1;
    QPushButton* PushButton_2;
    QPushButton* PushButton_3;
    QRadioButton* RadioButton_1;
    QRadioButton* RadioButton_2;
    QRadioButton* RadioButton_3;
    QLabel* Label_3;
    QLineEdit* LineEdit_5;
    QLabel* Label_4;
    QComboBox* ComboBox_1;
    QCheckBox* CheckBox_1;
    QLineEdit* maxCount;
    QCheckBox* autoCompletion;
};
