/*
 * Builds the radio button form, a labelled edit above a small grid of check boxes, and keeps the
 * controls for the derived page.
 */
#include "properties/radiobuttonpagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace PageForm;

RadioButtonPageData::RadioButtonPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // The edit's stretch of 2 against the label's 1 gives it the larger share of the row. Three
    // boxes leave one of the four grid cells over, which Empty() fills.
    Build(this,
          {{Label, "Label_1", "Radio button label:"},
           {LineEdit, "LineEdit_1"},
           {CheckBox, "CheckBox_2", "Checked"},
           {CheckBox, "CheckBox_8", "Auto Repeat"},
           {CheckBox, "CheckBox_9", "Auto Resize"}},
          V(1, {H(1, {W("Label_1"), W("LineEdit_1", 2)}),
                Grid(2, 2, 2, {1, 1}, {1, 1}, {W("CheckBox_8"), W("CheckBox_9"), W("CheckBox_2"), Empty()})}),
          {}, QSize(450, 260));
    LineEdit_1 = Find<QLineEdit>(this, "LineEdit_1");
    CheckBox_2 = Find<QCheckBox>(this, "CheckBox_2");
    CheckBox_8 = Find<QCheckBox>(this, "CheckBox_8");
    CheckBox_9 = Find<QCheckBox>(this, "CheckBox_9");
}
