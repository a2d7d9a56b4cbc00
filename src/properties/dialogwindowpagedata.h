#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// The form of the "Window" page: the caption and the window flags of the
// dialog under design.
class DialogWindowPageData : public QWidget
{
    Q_OBJECT

public:
    explicit DialogWindowPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* captionEdit;
    QRadioButton* normalRadio;
    QRadioButton* dialogRadio;
    QRadioButton* noneRadio;
    QCheckBox* titleBarCheck;
    QCheckBox* systemMenuCheck;
    QCheckBox* toolWindowCheck;
    QCheckBox* minimizeCheck;
    QCheckBox* maximizeCheck;
    // Makes the three border radio buttons one choice.
    QButtonGroup* borderGroup;
};
