#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// The form of the "Geometry" page: initial position, size and size limits
// of the dialog under design.
class DialogGeometryPageData : public QWidget
{
    Q_OBJECT

public:
    explicit DialogGeometryPageData(QWidget* parent = nullptr, const char* name = nullptr);

public slots:
    virtual void SetVariableSize();
    virtual void SetFixedSize();

protected:
    QLineEdit* xEdit;
    QLineEdit* yEdit;
    QLineEdit* maxWidthEdit;
    QLineEdit* minWidthEdit;
    QLineEdit* widthEdit;
    QLineEdit* heightEdit;
    QLineEdit* minHeightEdit;
    QLineEdit* maxHeightEdit;
    QPushButton* variableSizeButton;
    QPushButton* fixedSizeButton;
};
