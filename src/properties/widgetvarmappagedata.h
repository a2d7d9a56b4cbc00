#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Widgets of the Mapping page: the member variable and the connection list.
class WidgetVarMapPageData : public QWidget
{
    Q_OBJECT

public:
    WidgetVarMapPageData(QWidget* parent = nullptr, const char* name = nullptr);
    ~WidgetVarMapPageData() override;

protected:
    QGroupBox* ButtonGroup_1;
    QCheckBox* CheckBox_1;
    QLabel* Label_1;
    QLineEdit* LineEdit_1;
    QListWidget* ListBox_1;
    QPushButton* PushButton_1;
    QPushButton* PushButton_2;
    QPushButton* PushButton_3;
};
