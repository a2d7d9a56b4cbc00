/*
 * Defines the signal and slot keywords as macros, so that a plain C++ compiler accepts the class
 * declarations.
 */
#ifndef QOBJECTDEFS_H
#define QOBJECTDEFS_H

#include "qglobal.h"

class QMetaObject;

#define slots
/* Signals become protected members. */
#define signals protected
#define emit

/* The digit tells the two kinds apart: SLOT(accept()) gives "1accept()". */
#define SLOT(a) "1" #a
#define SIGNAL(a) "2" #a

/* Ends in private, so members after it are private until another specifier. */
#define Q_OBJECT                                                                                             \
public:                                                                                                      \
    virtual QMetaObject* metaObject() const;                                                                 \
    virtual const char* className() const;                                                                   \
                                                                                                             \
private:

#endif
