/*
 * Turns what the user typed and ticked in the rotate form into values and leaves judging them to
 * the caller.
 */
#include "pixmap/pixmaprotate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>

PixmapRotate::PixmapRotate(QWidget* parent, const char* name) : PixmapRotateData(parent, name) {}

PixmapRotate::~PixmapRotate() = default;

float PixmapRotate::GetAngle() const
{
    // An optional sign, digits with an optional fraction and exponent; what follows is ignored.
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = number.match(LineEdit_1->text());
    // Reads "-12.5e1x" as -125 and "12,5" as 12. A number too large for a float, such as 1e39,
    // becomes infinity, so the caller must test the result.
    return match.hasMatch() ? match.captured(1).toFloat() : 0.0f;
}

QString PixmapRotate::GetAngleText() const
{
    return LineEdit_1->text();
}

bool PixmapRotate::GetFlipVertical() const
{
    return CheckBox_1->isChecked();
}

bool PixmapRotate::GetFlipHorizontal() const
{
    return CheckBox_2->isChecked();
}
