/*
 * Declares the text field and three check boxes that a derived page fills and reads back.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;

class MultiLineEditPageData : public QWidget
{
    Q_OBJECT

public:
    explicit MultiLineEditPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected:
    QPlainTextEdit* MultiLineEdit_1;
    QCheckBox* CheckBox_1;
    QCheckBox* CheckBox_2;
    QCheckBox* autoUpdate;
};
