/*
 * Builds a form with controls for orientation, tick marks, range, steps, initial value, tick
 * interval and tracking. The constructor passes Build one table of widgets together with the outer
 * layout and an inner layout for each group, then stores pointers to the inputs. Labels and groups
 * get no pointer, as they are used only by name within that call. A derived page finds the
 * pointers ready once this constructor has returned.
 */
#include "properties/sliderpagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace PageForm;

SliderPageData::SliderPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    // A null name, the default, gives an empty object name.
    setObjectName(QString::fromLatin1(name));
    // The outer layout places both groups as whole blocks, and the InGroup entries arrange the
    // buttons inside them. A new button therefore needs a table row with its group's name and a
    // cell in that group's layout. The 3 and 2 of the larger grid match its three-entry and
    // two-entry lists and its six cells, all of which are taken.
    Build(
        this,
        {{CheckBox, "CheckBox_1", "Tracking"},
         {ButtonGroup, "ButtonGroup_1", "Tickmarks:"},
         {ButtonGroup, "ButtonGroup_2", "Orientation:"},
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
         {RadioButton, "RadioButton_3", "None", "ButtonGroup_1"},
         {RadioButton, "RadioButton_4", "Both", "ButtonGroup_1"},
         {RadioButton, "RadioButton_36", "Above / Left", "ButtonGroup_1"},
         {RadioButton, "RadioButton_37", "Below / Right", "ButtonGroup_1"},
         {Label, "Label_7", "Tick interval:"},
         {LineEdit, "LineEdit_6"}},
        V(1, {H(2, {W("ButtonGroup_2"), W("ButtonGroup_1", 2)}),
              Grid(4, 3, 2, {1, 1}, {1, 1, 1},
                   {H(1, {W("Label_2"), W("LineEdit_1")}), H(1, {W("Label_3"), W("LineEdit_2")}),
                    H(1, {W("Label_4"), W("LineEdit_3")}), H(1, {W("Label_5"), W("LineEdit_4")}),
                    H(1, {W("Label_6"), W("LineEdit_5")}), H(1, {W("Label_7"), W("LineEdit_6")})}),
              W("CheckBox_1")}),
        {InGroup("ButtonGroup_2", 10, {W("RadioButton_5"), W("RadioButton_6")}),
         InGroup("ButtonGroup_1", 10,
                 {Grid(1, 2, 2, {1, 1}, {1, 1},
                       {W("RadioButton_3"), W("RadioButton_36"), W("RadioButton_4"), W("RadioButton_37")})})},
        QSize(450, 350));
    CheckBox_1 = Find<QCheckBox>(this, "CheckBox_1");
    LineEdit_1 = Find<QLineEdit>(this, "LineEdit_1");
    LineEdit_2 = Find<QLineEdit>(this, "LineEdit_2");
    LineEdit_3 = Find<QLineEdit>(this, "LineEdit_3");
    LineEdit_4 = Find<QLineEdit>(this, "LineEdit_4");
    LineEdit_5 = Find<QLineEdit>(this, "LineEdit_5");
    RadioButton_5 = Find<QRadioButton>(this, "RadioButton_5");
    RadioButton_6 = Find<QRadioButton>(this, "RadioButton_6");
    // The numbers do not follow the captions' order: 3 is None, 36 Above / Left, 37 Below / Right
    // and 4 Both.
    RadioButton_3 = Find<QRadioButton>(this, "RadioButton_3");
    RadioButton_4 = Find<QRadioButton>(this, "RadioButton_4");
    RadioButton_36 = Find<QRadioButton>(this, "RadioButton_36");
    RadioButton_37 = Find<QRadioButton>(this, "RadioButton_37");
    LineEdit_6 = Find<QLineEdit>(this, "LineEdit_6");
}
