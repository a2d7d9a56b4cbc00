/*
 * Declares the form half of the Geometry page: its constructor builds the fields and buttons, and
 * a subclass reaches them through the protected pointers and overrides the two button slots, which
 * do nothing here.
 */
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// Widgets of the Geometry page: position, size and size limits.
class WidgetGeometryPageData : public QWidget
{
    Q_OBJECT

public:
    WidgetGeometryPageData(QWidget* parent = nullptr, const char* name = nullptr);
    ~WidgetGeometryPageData() override;

public slots:
    virtual void SetVariableSize() {}
    virtual void SetFixedSize() {}

protected:
    QLineEdit* xEdit;
    QLineEdit* yEdit;
    QLineEdit* widthEdit;
    QLineEdit* heightEdit;
    QLineEdit* minWidthEdit;
    QLineEdit* minHeightEdit;
    QLineEdit* maxWidthEdit;
    QLineEdit* maxHeightEdit;
    QPushButton* fixedSizeButton;
    QPushButton* variableSizeButton;
};
