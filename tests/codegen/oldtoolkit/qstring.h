/*
 * Declares a string class that converts implicitly from and to const char*, so it passes wherever
 * the toolkit takes plain text.
 */
#ifndef QSTRING_H
#define QSTRING_H

#include "qglobal.h"

class QString
{
public:
    QString();
    QString(const char* str);
    QString(const QString& s);
    ~QString();

    QString& operator=(const QString& s);
    QString& operator=(const char* str);

    bool isNull() const;
    bool isEmpty() const;
    uint length() const;
    const char* data() const;
    operator const char*() const;
};

#endif
