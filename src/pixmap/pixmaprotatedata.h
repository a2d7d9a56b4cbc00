#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

// The form of the rotate dialog: the angle and the two mirror boxes.
class PixmapRotateData : public QDialog
{
    Q_OBJECT

public:
    explicit PixmapRotateData(QWidget* parent = nullptr, const char* name = nullptr);
    ~PixmapRotateData() override;

protected:
    QLineEdit* LineEdit_1;
    QCheckBox* CheckBox_1;
    QCheckBox* CheckBox_2;
};
