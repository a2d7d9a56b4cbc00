/*
 * Supplies the basic macros and short unsigned type names for the toolkit headers.
 */
#ifndef QGLOBAL_H
#define QGLOBAL_H

#ifndef NULL
#define NULL 0
#endif

#define TRUE true
#define FALSE false

typedef unsigned char uchar;
typedef unsigned short ushort;
typedef unsigned int uint;
typedef unsigned long ulong;

#endif
