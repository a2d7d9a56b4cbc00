#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// The form of the "Base class" page: the base class choice, the modal flag
// and the custom class with its header.
class DialogBasePageData : public QWidget
{
    Q_OBJECT

public:
    explicit DialogBasePageData(QWidget* parent = nullptr, const char* name = nullptr);

public slots:
    virtual void UseCustom(bool on);

protected:
    QRadioButton* itsDialogRadio;
    QRadioButton* itsTabDialogRadio;
    QRadioButton* itsWidgetRadio;
    QRadioButton* itsFrameRadio;
    QCheckBox* itsModalCheck;
    QRadioButton* itsCustomRadio;
    QLineEdit* itsCustomClass;
    QLineEdit* itsCustomHeader;
    // Makes the five radio buttons one choice.
    QButtonGroup* itsBaseClassGroup;
};
