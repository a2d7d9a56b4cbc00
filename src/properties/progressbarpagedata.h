/*
 * Holds the progress bar form, whose constructor sets the edits a derived page binds.
 */
#pragma once

#include <QWidget>

class QLineEdit;

class ProgressBarPageData : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressBarPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QLineEdit* LineEdit_2;
    QLineEdit* LineEdit_3;
};
