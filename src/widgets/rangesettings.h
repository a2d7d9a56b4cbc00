#pragma once

#include <QString>

class QAbstractSlider;
class QTextStream;

// The range, steps, value, orientation and tracking that scroll bars and sliders
// share, with the keys and statements they write alike.
struct RangeSettings
{
    int orientation = 0; // 0 horizontal, 1 vertical
    int minValue = 0;
    int maxValue = 99;
    int value = 0;
    int lineStep = 1;
    int pageStep = 10;
    bool tracking = true;

    // As the old range control: the maximum never lies below the minimum and
    // the value stays inside the range.
    void SetRange(int minimum, int maximum);
    void SetValue(int value);

    void Save(QTextStream& s) const;
    // Applies one own key; false when it is none of them.
    bool Restore(const QString& key, const QString& value);
    // setOrientation( <className>::... ) and the four statements that follow it.
    void Generate(QTextStream& s, const QString& prefix, const QString& className) const;
    void Show(QAbstractSlider* slider) const;
};
