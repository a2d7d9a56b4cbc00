/*
 * Declares a font description that is built from family, size, weight and slant, then refined
 * through setters. It has no getters here.
 */
#ifndef QFONT_H
#define QFONT_H

#include "qwindowdefs.h"

class QFont
{
public:
    enum CharSet {
        Latin1,
        AnyCharSet,
        Latin2,
        Latin3,
        Latin4,
        Latin5,
        Latin6,
        Latin7,
        Latin8,
        Latin9,
        KOI8R,
        /* The aliases reuse the values above. AnyCharSet takes 1, so ISO_8859_1 is 0 but
           ISO_8859_2 is 2. */
        ISO_8859_1 = Latin1,
        ISO_8859_2 = Latin2,
        ISO_8859_3 = Latin3,
        ISO_8859_4 = Latin4,
        ISO_8859_5 = Latin5,
        ISO_8859_6 = Latin6,
        ISO_8859_7 = Latin7,
        ISO_8859_8 = Latin8,
        ISO_8859_9 = Latin9
    };
    enum StyleHint {
        Helvetica,
        Times,
        Courier,
        OldEnglish,
        System,
        AnyStyle,
        /* Shares the value of Helvetica, so a switch can't list both names as cases. */
        SansSerif = Helvetica,
        Serif = Times,
        TypeWriter = Courier,
        Decorative = OldEnglish
    };
    /* Weights are passed as int, so a value between the names, such as 40, is accepted by the
       type. */
    enum Weight { Light = 25, Normal = 50, DemiBold = 63, Bold = 75, Black = 87 };

    QFont();
    QFont(const char* family, int pointSize = 12, int weight = Normal, bool italic = FALSE);
    QFont(const QFont& f);
    virtual ~QFont();
    QFont& operator=(const QFont& f);

    void setFamily(const char* family);
    void setPointSize(int pointSize);
    void setWeight(int weight);
    void setItalic(bool enable);
    void setUnderline(bool enable);
    void setStrikeOut(bool enable);
    void setFixedPitch(bool enable);
    void setStyleHint(StyleHint hint);
    void setCharSet(CharSet charset);
};

#endif
