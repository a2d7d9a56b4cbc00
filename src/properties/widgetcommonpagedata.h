#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;

// Widgets of the Widget page: name, caption, focus, background and propagation.
class WidgetCommonPageData : public QWidget
{
    Q_OBJECT

public:
    WidgetCommonPageData(QWidget* parent = nullptr, const char* name = nullptr);
    ~WidgetCommonPageData() override;

protected:
    QLineEdit* nameEdit;
    QLineEdit* captionEdit;
    QComboBox* focusCombo;
    QComboBox* backgroundCombo;
    QComboBox* fontPropagationCombo;
    QComboBox* palettePropagationCombo;
};
