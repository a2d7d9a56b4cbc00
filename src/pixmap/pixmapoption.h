#pragma once

#include "pixmap/pixmapoptiondata.h"

#include <QColor>
#include <QSize>

// Edits the image size and its background colour; only collects the values.
class PixmapOption : public PixmapOptionData
{
    Q_OBJECT

public:
    PixmapOption(const QColor& colour, const QSize& size, QWidget* parent = nullptr,
                 const char* name = nullptr);
    ~PixmapOption() override;

    // The background colour of the colour button.
    QColor GetColor() const;
    // The two fields as decimal numbers, 0 where a field holds none.
    QSize GetSize() const;

public slots:
    void ChooseNewColor() override;
};
