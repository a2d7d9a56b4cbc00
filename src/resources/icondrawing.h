#pragma once

#include "shell/icontable.h"

#include <QImage>

// Pictures of the icon table, drawn in code. Each icon has a fixed size and
// BMP format; pixels in TransparentKey are background.
struct IconFormat
{
    int size;         // width and height
    int bitsPerPixel; // 1, 4, 8 or 24
    bool rle8;        // 8-bit run-length encoding
    int paletteSize;  // entries for 1 and 4 bits
};

namespace IconDrawing {

constexpr int Count = Icon::Count;
constexpr QRgb TransparentKey = 0xffff00ff;

IconFormat Format(int index);
QImage Draw(int index);

} // namespace IconDrawing
