/*
 * Declares a progress display with a total and a current step.
 */
#ifndef QPROGRESSBAR_H
#define QPROGRESSBAR_H

#include "qframe.h"

class QProgressBar : public QFrame
{
public:
    QProgressBar(QWidget* parent = 0, const char* name = 0, WFlags f = 0);
    /* A lone literal 0 selects this overload, not the parent one. */
    QProgressBar(int totalSteps, QWidget* parent = 0, const char* name = 0, WFlags f = 0);

    int totalSteps() const;
    int progress() const;

public slots:
    void reset();
    virtual void setTotalSteps(int totalSteps);
    virtual void setProgress(int progress);
};

#endif
