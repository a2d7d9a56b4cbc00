#pragma once

#include <QDialog>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSlider;

// Widgets of the colour selector: 17 predefined colours, the preview and
// red, green and blue as sliders and as numbers.
class ColorSelectDialogData : public QDialog
{
    Q_OBJECT

public:
    ColorSelectDialogData(QWidget* parent = nullptr, const char* name = nullptr);
    ~ColorSelectDialogData() override;

protected:
    enum { ColorButtonCount = 17 };

    QGroupBox* ButtonGroup_1;
    // The group's ids; Qt 6 keeps them apart from the frame.
    QButtonGroup* colorButtons;
    QPushButton* PushButton[ColorButtonCount]; // "PushButton_1" to "PushButton_17"
    QLineEdit* LineEdit_1;
    QLineEdit* LineEdit_2;
    QLineEdit* LineEdit_3;
    QPushButton* PushButton_19;
    QPushButton* PushButton_20;
    QFrame* Frame_1;
    QSlider* itsRedSlide;
    QSlider* itsBlueSlide;
    QSlider* itsGreenSlide;
};
