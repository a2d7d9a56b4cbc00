#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// Widgets of the Colors & Font page: the seven colours of one colour group
// and the font's description.
class WidgetColorPageData : public QWidget
{
    Q_OBJECT

public:
    WidgetColorPageData(QWidget* parent = nullptr, const char* name = nullptr);
    ~WidgetColorPageData() override;

public slots:
    virtual void SetPaletteClicked() {}

protected:
    enum { ColorButtonCount = 7 };

    QComboBox* ComboBox_1;
    // Foreground, background, light, dark, mid, text, base ("PushButton_1" to "PushButton_7").
    QPushButton* colorButton[ColorButtonCount];
    QLabel* Label_12; // family
    QLabel* Label_14; // point size
    QLabel* Label_16; // weight
    QLabel* Label_17; // italic
    QLabel* Label_18; // underline
    QLabel* Label_19; // strike-out
    QPushButton* PushButton_8;
    QLabel* Label_21; // style hint
};
