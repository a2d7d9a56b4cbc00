/*
 * Builds the push button form: a label and edit in a row above a grid of six check boxes. The
 * controls are then looked up by name and kept for the derived page.
 */
#include "properties/pushbuttonpagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace PageForm;

PushButtonPageData::PushButtonPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // The table's order sets the focus order, the grid's order only the places: CheckBox_1 is the
    // first box created but fills the fifth cell, row three, column one.
    Build(this,
          {{Label, "Label_1", "Button text:"},
           {LineEdit, "LineEdit_1"},
           {CheckBox, "CheckBox_1", "Toggle button"},
           {CheckBox, "CheckBox_2", "Default button"},
           {CheckBox, "CheckBox_3", "Auto-default button"},
           {CheckBox, "CheckBox_6", "Auto Repeat"},
           {CheckBox, "CheckBox_7", "Auto Resize"},
           {CheckBox, "isMenuButton", "Menu button"}},
          V(1, {H(1, {W("Label_1"), W("LineEdit_1", 2)}),
                Grid(2, 3, 2, {1, 1}, {1, 1, 1},
                     {W("CheckBox_6"), W("CheckBox_7"), W("CheckBox_2"), W("CheckBox_3"), W("CheckBox_1"),
                      W("isMenuButton")})}),
          {}, QSize(430, 280));
    // The names must match the table exactly, and each type its kind, since Find casts without a
    // check.
    LineEdit_1 = Find<QLineEdit>(this, "LineEdit_1");
    CheckBox_1 = Find<QCheckBox>(this, "CheckBox_1");
    CheckBox_2 = Find<QCheckBox>(this, "CheckBox_2");
    CheckBox_3 = Find<QCheckBox>(this, "CheckBox_3");
    CheckBox_6 = Find<QCheckBox>(this, "CheckBox_6");
    CheckBox_7 = Find<QCheckBox>(this, "CheckBox_7");
    isMenuButton = Find<QCheckBox>(this, "isMenuButton");
}
