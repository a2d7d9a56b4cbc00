/*
 * Declares the root class for named objects in a parent tree and the calls that connect signals to
 * slots.
 */
#ifndef QOBJECT_H
#define QOBJECT_H

#include "qobjectdefs.h"
#include "qwindowdefs.h"

class QObject
{
public:
    QObject(QObject* parent = 0, const char* name = 0);
    virtual ~QObject();

    virtual const char* className() const;
    virtual QMetaObject* metaObject() const;

    const char* name() const;
    virtual void setName(const char* name);

    static bool connect(const QObject* sender, const char* signal, const QObject* receiver,
                        const char* member);
    /* Takes no receiver: the object it is called on plays that part. */
    bool connect(const QObject* sender, const char* signal, const char* member) const;
    static bool disconnect(const QObject* sender, const char* signal, const QObject* receiver,
                           const char* member);

    QObject* parent() const;

private:
    /* Private copy operations keep outside code from copying objects of derived classes. */
    QObject(const QObject&);
    QObject& operator=(const QObject&);
};

#endif
