#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The form of the pixmap options dialog: image width and height and the
// background colour button.
class PixmapOptionData : public QDialog
{
    Q_OBJECT

public:
    explicit PixmapOptionData(QWidget* parent = nullptr, const char* name = nullptr);
    ~PixmapOptionData() override;

public slots:
    virtual void ChooseNewColor();

protected:
    QLineEdit* LineEdit_1;
    QLineEdit* LineEdit_2;
    QPushButton* PushButton_1;
};
