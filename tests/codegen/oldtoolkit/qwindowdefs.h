/*
 * Holds the forward declarations, the window flag type and the alignment constants the toolkit
 * headers share.
 */
#ifndef QWINDOWDEFS_H
#define QWINDOWDEFS_H

#include "qglobal.h"

class QObject;
class QWidget;
class QPixmap;
class QPalette;
class QFont;
class QColor;
class QMenuBar;

typedef uint WFlags;

const int AlignLeft = 0x0001;
const int AlignRight = 0x0002;
const int AlignHCenter = 0x0004;
const int AlignTop = 0x0008;
const int AlignBottom = 0x0010;
const int AlignVCenter = 0x0020;
/* 0x0020 | 0x0004 = 0x0024, which is 36 in decimal. */
const int AlignCenter = AlignVCenter | AlignHCenter;
const int ExpandTabs = 0x0100;
const int WordBreak = 0x0400;

#endif
