/*
 * Describes the frame form as a table of widgets and a nested layout, lets Build create it, and
 * then fetches the input widgets by object name. The names tie the three steps together, so a
 * renamed entry must change in the table, the layout and the Find call alike.
 */
#include "properties/framepagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace PageForm;

FramePageData::FramePageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // The order of the combo box entries is part of the data: FramePage uses the index as the
    // style value. Panel is shape 2 and Raised is shadow 2, which gives 0x02 | 0x20 = 0x22.
    Build(this,
          {{GroupBox, "GroupBox_1", "Frame style:", nullptr, 0, QSize(), QSize(35, 30)},
           {ComboBox, "ComboBox_1", "No Frame\nBox\nPanel\nWin Panel\nHorizontal Line\nVertical Line",
            "GroupBox_1"},
           {ComboBox, "ComboBox_2", "None\nPlain\nRaised\nSunken", "GroupBox_1"},
           {CheckBox, "CheckBox_1", "Allow H/V lines"},
           {Label, "Label_2", "Line width:", nullptr, 0x521},
           {LineEdit, "LineEdit_1"},
           {Label, "Label_3", "Mid-line width:", nullptr, 0x521},
           {LineEdit, "LineEdit_2"},
           {Label, "marginLabel", "Margin:"},
           {LineEdit, "margin"}},
          V(1, {W("GroupBox_1"), W("CheckBox_1"),
                H(1, {W("Label_2"), W("LineEdit_1"), W("Label_3"), W("LineEdit_2")}),
                H(1, {W("marginLabel"), W("margin"), Spacing(5), Stretch(2)})}),
          {InGroup("GroupBox_1", 10, {H(1, {W("ComboBox_1", 2), W("ComboBox_2")})})}, QSize(385, 266));
    ComboBox_1 = Find<QComboBox>(this, "ComboBox_1");
    ComboBox_2 = Find<QComboBox>(this, "ComboBox_2");
    CheckBox_1 = Find<QCheckBox>(this, "CheckBox_1");
    LineEdit_1 = Find<QLineEdit>(this, "LineEdit_1");
    LineEdit_2 = Find<QLineEdit>(this, "LineEdit_2");
    margin = Find<QLineEdit>(this, "margin");
}
