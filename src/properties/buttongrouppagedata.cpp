/*
 * Creates the button group page's controls from a table and then fetches the ones the page works
 * with by object name.
 */
#include "properties/buttongrouppagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace PageForm;

ButtonGroupPageData::ButtonGroupPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // The names tie the parts together: a control is declared in the table, placed by the same
    // name in the arrangement below, and looked up again afterwards. Renaming one means changing
    // it in these places alike. The radio buttons also name ButtonGroup_1 as their group.
    Build(
        this,
        {{ButtonGroup, "ButtonGroup_1", "Title alignment:"},
         {Label, "Label_1", "Button group title:", nullptr, 0, QSize(110, 30)},
         {LineEdit, "LineEdit_1"},
         {CheckBox, "CheckBox_1", "Exclusive"},
         {RadioButton, "RadioButton_1", "Left", "ButtonGroup_1"},
         {RadioButton, "RadioButton_2", "Center", "ButtonGroup_1"},
         {RadioButton, "RadioButton_3", "Right", "ButtonGroup_1"}},
        V(1, {H(1, {W("Label_1"), W("LineEdit_1")}), W("ButtonGroup_1"), W("CheckBox_1")}),
        {InGroup("ButtonGroup_1", 10, {H(1, {W("RadioButton_1"), W("RadioButton_2"), W("RadioButton_3")})})},
        QSize(440, 240));
    LineEdit_1 = Find<QLineEdit>(this, "LineEdit_1");
    CheckBox_1 = Find<QCheckBox>(this, "CheckBox_1");
    RadioButton_1 = Find<QRadioButton>(this, "RadioButton_1");
    RadioButton_2 = Find<QRadioButton>(this, "RadioButton_2");
    RadioButton_3 = Find<QRadioButton>(this, "RadioButton_3");
}
