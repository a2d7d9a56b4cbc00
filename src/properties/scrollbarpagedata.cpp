/*
 * Builds a form for orientation, value range, steps, initial value and tracking, and keeps
 * pointers to its input widgets. The constructor names the widgets in one Build table, arranges
 * them by those names and then looks the inputs up again with Find. The name strings are therefore
 * the link between table, layout and members, and must agree in all three.
 */
#include "properties/scrollbarpagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace PageForm;

ScrollBarPageData::ScrollBarPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // The grid's 3 and 2 go with a three-entry list, a two-entry list and six cells, so adding a
    // row means changing all of them together.
    Build(this,
          {{ButtonGroup, "ButtonGroup_2", "Orientation:"},
           {Label, "Label_2", "Min value:"},
           {LineEdit, "LineEdit_1"},
           {Label, "Label_3", "Max value:"},
           {LineEdit, "LineEdit_2"},
           {Label, "Label_4", "Line step:"},
           {LineEdit, "LineEdit_3"},
           {Label, "Label_5", "Page step:"},
           {LineEdit, "LineEdit_4"},
           {Label, "Label_6", "Inital value:"},
           {LineEdit, "LineEdit_5"},
           {RadioButton, "RadioButton_5", "Horizontal", "ButtonGroup_2"},
           {RadioButton, "RadioButton_6", "Vertical", "ButtonGroup_2"},
           {CheckBox, "isTracking", "Tracking"}},
          V(1, {W("ButtonGroup_2"),
                Grid(3, 3, 2, {1, 1}, {1, 1, 1},
                     {H(1, {W("Label_2"), W("LineEdit_1")}), H(1, {W("Label_3"), W("LineEdit_2")}),
                      H(1, {W("Label_4"), W("LineEdit_3")}), H(1, {W("Label_5"), W("LineEdit_4")}),
                      H(1, {W("Label_6"), W("LineEdit_5")}), W("isTracking")})}),
          {InGroup("ButtonGroup_2", 7, {H(1, {W("RadioButton_5"), W("RadioButton_6")})})}, QSize(410, 240));
    // Has to follow Build, since there is nothing to find by name until the widgets are made.
    LineEdit_1 = Find<QLineEdit>(this, "LineEdit_1");
    LineEdit_2 = Find<QLineEdit>(this, "LineEdit_2");
    LineEdit_3 = Find<QLineEdit>(this, "LineEdit_3");
    LineEdit_4 = Find<QLineEdit>(this, "LineEdit_4");
    LineEdit_5 = Find<QLineEdit>(this, "LineEdit_5");
    RadioButton_5 = Find<QRadioButton>(this, "RadioButton_5");
    RadioButton_6 = Find<QRadioButton>(this, "RadioButton_6");
    isTracking = Find<QCheckBox>(this, "isTracking");
}
