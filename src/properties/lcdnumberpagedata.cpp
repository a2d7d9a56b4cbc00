/*
 * Builds the LCD number form from a widget table and a nested layout, with the mode and segment
 * style groups side by side above the digit count and the decimal point box. The value widgets are
 * then looked up by name for the derived page.
 */
#include "properties/lcdnumberpagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace PageForm;

LCDNumberPageData::LCDNumberPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Each radio button names its group in the fourth field and is arranged by that group's
    // InGroup entry: the four modes in a two by two grid, the three styles one after another.
    Build(this,
          {{ButtonGroup, "ButtonGroup_2", "Segment Style:"},
           {ButtonGroup, "ButtonGroup_1", "Mode:"},
           {Label, "Label_4", "Number of digits:"},
           {LineEdit, "LineEdit_2"},
           {CheckBox, "CheckBox_2", "Small decimal point"},
           {RadioButton, "RadioButton_1", "Hexadecimal", "ButtonGroup_1"},
           {RadioButton, "RadioButton_2", "Decimal", "ButtonGroup_1"},
           {RadioButton, "RadioButton_3", "Octal", "ButtonGroup_1"},
           {RadioButton, "RadioButton_4", "Binary", "ButtonGroup_1"},
           {RadioButton, "RadioButton_5", "Outline", "ButtonGroup_2"},
           {RadioButton, "RadioButton_6", "Filled", "ButtonGroup_2"},
           {RadioButton, "RadioButton_7", "Flat", "ButtonGroup_2"}},
          V(1, {H(2, {W("ButtonGroup_1", 2), W("ButtonGroup_2", 1)}),
                H(1, {W("Label_4"), W("LineEdit_2"), Stretch(2)}), W("CheckBox_2")}),
          {InGroup("ButtonGroup_1", 7,
                   {Grid(1, 2, 2, {1, 1}, {1, 1},
                         {W("RadioButton_1"), W("RadioButton_3"), W("RadioButton_2"), W("RadioButton_4")})}),
           InGroup("ButtonGroup_2", 10, {W("RadioButton_5"), W("RadioButton_6"), W("RadioButton_7")})},
          QSize(420, 330));
    LineEdit_2 = Find<QLineEdit>(this, "LineEdit_2");
    CheckBox_2 = Find<QCheckBox>(this, "CheckBox_2");
    // Buttons 1 to 4 are Hexadecimal, Decimal, Octal and Binary, which LCDNumberPage binds to the
    // modes 0 to 3.
    RadioButton_1 = Find<QRadioButton>(this, "RadioButton_1");
    RadioButton_2 = Find<QRadioButton>(this, "RadioButton_2");
    RadioButton_3 = Find<QRadioButton>(this, "RadioButton_3");
    RadioButton_4 = Find<QRadioButton>(this, "RadioButton_4");
    // Buttons 5 to 7 are Outline, Filled and Flat, bound to the segment styles 0 to 2.
    RadioButton_5 = Find<QRadioButton>(this, "RadioButton_5");
    RadioButton_6 = Find<QRadioButton>(this, "RadioButton_6");
    RadioButton_7 = Find<QRadioButton>(this, "RadioButton_7");
}
