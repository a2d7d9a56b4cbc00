#pragma once

#include "pixmap/pixmaprotatedata.h"

// Asks for a rotation angle and for vertical and horizontal mirroring.
class PixmapRotate : public PixmapRotateData
{
    Q_OBJECT

public:
    explicit PixmapRotate(QWidget* parent = nullptr, const char* name = nullptr);
    ~PixmapRotate() override;

    // The angle field as a decimal number, 0 when it holds none.
    float GetAngle() const;
    // The angle field as typed.
    QString GetAngleText() const;
    bool GetFlipVertical() const;
    bool GetFlipHorizontal() const;
};
