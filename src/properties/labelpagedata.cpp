/*
 * Builds the label form: a table names each widget with its text and group, a nested layout
 * arranges them, and Find then fetches those that carry values. The order of the table is not the
 * order on screen: the vertical group is listed first, but the layout puts the horizontal one
 * above it.
 */
#include "properties/labelpagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace PageForm;

LabelPageData::LabelPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Both groups have a button called Center, so only the object names tell them apart:
    // RadioButton_2 is the horizontal one and RadioButton_5 the vertical one.
    Build(
        this,
        {{LineEdit, "LineEdit_1"},
         {ButtonGroup, "ButtonGroup_2", "Vertical alignment:"},
         {ButtonGroup, "ButtonGroup_1", "Horizontal alignment:"},
         {Label, "Label_6", "Label text:"},
         {CheckBox, "CheckBox_1", "Expand tabs"},
         {CheckBox, "CheckBox_2", "Automatic word breaking"},
         {RadioButton, "RadioButton_1", "Left", "ButtonGroup_1"},
         {RadioButton, "RadioButton_2", "Center", "ButtonGroup_1"},
         {RadioButton, "RadioButton_3", "Right", "ButtonGroup_1"},
         {RadioButton, "RadioButton_4", "Top", "ButtonGroup_2"},
         {RadioButton, "RadioButton_5", "Center", "ButtonGroup_2"},
         {RadioButton, "RadioButton_6", "Bottom", "ButtonGroup_2"},
         {CheckBox, "CheckBox_3", "Auto Resize"},
         {Label, "Label_2", "Margin:"},
         {LineEdit, "LineEdit_2"}},
        V(1,
          {H(1, {W("Label_6"), W("LineEdit_1", 2)}), W("ButtonGroup_1"), W("ButtonGroup_2"),
           Grid(1, 2, 2, {2, 1}, {1, 1},
                {W("CheckBox_1"), W("CheckBox_3"), W("CheckBox_2"), H(1, {W("Label_2"), W("LineEdit_2")})})}),
        {InGroup("ButtonGroup_1", 10, {H(1, {W("RadioButton_1"), W("RadioButton_2"), W("RadioButton_3")})}),
         InGroup("ButtonGroup_2", 10, {H(1, {W("RadioButton_4"), W("RadioButton_5"), W("RadioButton_6")})})},
        QSize(380, 330));
    // The lookups come after Build because the widgets do not exist before it. The labels and
    // group boxes are not kept, as they hold no value to load or store.
    LineEdit_1 = Find<QLineEdit>(this, "LineEdit_1");
    CheckBox_1 = Find<QCheckBox>(this, "CheckBox_1");
    CheckBox_2 = Find<QCheckBox>(this, "CheckBox_2");
    RadioButton_1 = Find<QRadioButton>(this, "RadioButton_1");
    RadioButton_2 = Find<QRadioButton>(this, "RadioButton_2");
    RadioButton_3 = Find<QRadioButton>(this, "RadioButton_3");
    RadioButton_4 = Find<QRadioButton>(this, "RadioButton_4");
    RadioButton_5 = Find<QRadioButton>(this, "RadioButton_5");
    RadioButton_6 = Find<QRadioButton>(this, "RadioButton_6");
    CheckBox_3 = Find<QCheckBox>(this, "CheckBox_3");
    // This is the margin edit, while LineEdit_1 is the label text.
    LineEdit_2 = Find<QLineEdit>(this, "LineEdit_2");
}
