#pragma once

#include "selectors/colorselectdialogdata.h"

#include <QColor>

// Picks one colour. The preview frame's background is the only copy of the
// current colour; the sliders and the number fields follow it.
class ColorSelectDialog : public ColorSelectDialogData
{
    Q_OBJECT

public:
    explicit ColorSelectDialog(const QColor& initial, QWidget* parent = nullptr, const char* name = nullptr);
    ~ColorSelectDialog() override;

    QColor GetColor() const;

    // The predefined colour of a button identifier (0 to 16).
    static QColor PredefinedColor(int id);

public slots:
    void ColorClicked(int id);
    void SliderChanged(int);
    void TextChanged(const QString&);

private:
    void UpdateSliders(const QColor& color);
    void UpdateTextFields(const QColor& color);
};

// Gives a widget the palette the old toolkit derives from one colour, so that
// it shows that colour as its background.
void SetWidgetColor(QWidget* widget, const QColor& color);
