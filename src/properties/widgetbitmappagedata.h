/*
 * Declares the control set of the Bitmap page as a base class, with three slots its constructor
 * connects and a derived page overrides.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Widgets of the Bitmap page: the background bitmap and its generated form.
class WidgetBitmapPageData : public QWidget
{
    Q_OBJECT

public:
    WidgetBitmapPageData(QWidget* parent = nullptr, const char* name = nullptr);
    ~WidgetBitmapPageData() override;

public slots:
    // Empty rather than pure virtual, so the class can also be created by itself.
    virtual void BrowseBitmap() {}
    virtual void UseBitmap(bool) {}
    virtual void LoadFromData(bool) {}

protected:
    QGroupBox* GroupBox_1;
    QLineEdit* LineEdit_1;
    QPushButton* PushButton_1;
    QLabel* Label_1;
    QCheckBox* CheckBox_1;
    QCheckBox* CheckBox_2;
    QCheckBox* CheckBox_3;
    QCheckBox* CheckBox_4;
    QLineEdit* LineEdit_2;
    QLabel* Label_2;
    QLabel* Label_4;
    QLineEdit* LineEdit_3;
};
