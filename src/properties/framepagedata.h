/*
 * Holds the input widgets of the frame form, which the constructor looks up and the derived page
 * binds.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

class FramePageData : public QWidget
{
    Q_OBJECT

public:
    explicit FramePageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QComboBox* ComboBox_1;
    QComboBox* ComboBox_2;
    QCheckBox* CheckBox_1;
    QLineEdit* LineEdit_1;
    QLineEdit* LineEdit_2;
    QLineEdit* margin;
};
