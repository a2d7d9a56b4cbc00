/*
 * Declares a numeric display with a digit count, a number base and a segment style.
 */
#ifndef QLCDNUMBER_H
#define QLCDNUMBER_H

#include "qframe.h"

class QLCDNumber : public QFrame
{
public:
    enum Mode { HEX, DEC, OCT, BIN };
    enum SegmentStyle { Outline, Filled, Flat };

    QLCDNumber(QWidget* parent = 0, const char* name = 0);
    /* A literal 0 as sole argument is ambiguous between this and the parent constructor. */
    QLCDNumber(uint numDigits, QWidget* parent = 0, const char* name = 0);
    ~QLCDNumber();

    int numDigits() const;
    void setNumDigits(int numDigits);
    Mode mode() const;
    void setMode(Mode mode);
    SegmentStyle segmentStyle() const;
    void setSegmentStyle(SegmentStyle style);
    bool smallDecimalPoint() const;

public slots:
    void display(int num);
    /* display(0) picks the int overload, as 0 is an exact match there. */
    void display(const char* str);
    void setSmallDecimalPoint(bool enable);

signals:
    void overflow();
};

#endif
