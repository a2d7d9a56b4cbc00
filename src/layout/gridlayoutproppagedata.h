/*
 * Declares the form's widgets and two virtual slots through which a derived page reacts to the
 * column list and its fields. The widget pointers are set by the constructor and have no value
 * before it.
 */
#pragma once

#include "layout/layoutitemproppage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

// The form of the grid layout page: the grid's settings and its column list.
class GridLayoutPropPageData : public LayoutItemPropPage
{
    Q_OBJECT

public:
    GridLayoutPropPageData(QWidget* parent, const char* name);
    ~GridLayoutPropPageData() override;

public slots:
    virtual void StretchSpacingChanged(const QString&);
    // Receives the list row counted from 0, or -1 when no row is current.
    virtual void ColumnSelected(int);

protected:
    QGroupBox* GroupBox_1;
    QLabel* Label_7;
    QLineEdit* LineEdit_6;
    QLabel* Label_8;
    QLineEdit* LineEdit_7;
    QLineEdit* LineEdit_8;
    QComboBox* ComboBox_2;
    QListWidget* ListBox_1;
    QLabel* Label_11;
    QLabel* Label_12;
    QLabel* Label_13;
    QLabel* Label_14;
    QLineEdit* LineEdit_9;
    QLineEdit* LineEdit_10;
    QLineEdit* LineEdit_11;
    QLabel* Label_15;
};
