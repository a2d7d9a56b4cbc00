/*
 * Builds a form of three radio-button groups, one for the resize policy and one for each scroll
 * bar, and keeps a pointer to each button. The constructor lists the widgets in a table, lays out
 * the groups and the buttons within them, and finally finds the buttons by name. The buttons get
 * no values here; the derived page decides what each one stands for.
 */
#include "properties/scrollviewpagedata.h"

#include "properties/pageform.h"

#include <QRadioButton>

using namespace PageForm;

ScrollViewPageData::ScrollViewPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // The table lists the groups from 3 down to 1, while the layout places them as 1, 2, 3. Each
    // button names its group in the fourth field, so each group keeps a choice of its own.
    Build(
        this,
        {{ButtonGroup, "ButtonGroup_3", "Horizontal scroll bar:"},
         {ButtonGroup, "ButtonGroup_2", "Vertical scroll bar:"},
         {ButtonGroup, "ButtonGroup_1", "Resize policy:"},
         {RadioButton, "RadioButton_1", "Default", "ButtonGroup_1"},
         {RadioButton, "RadioButton_2", "Manual", "ButtonGroup_1"},
         {RadioButton, "RadioButton_3", "Auto one", "ButtonGroup_1"},
         {RadioButton, "RadioButton_4", "Auto", "ButtonGroup_2"},
         {RadioButton, "RadioButton_5", "Always on", "ButtonGroup_2"},
         {RadioButton, "RadioButton_6", "Always off", "ButtonGroup_2"},
         {RadioButton, "RadioButton_7", "Auto", "ButtonGroup_3"},
         {RadioButton, "RadioButton_8", "Always on", "ButtonGroup_3"},
         {RadioButton, "RadioButton_9", "Always off", "ButtonGroup_3"}},
        V(1, {W("ButtonGroup_1"), W("ButtonGroup_2"), W("ButtonGroup_3")}),
        {InGroup("ButtonGroup_1", 10, {H(1, {W("RadioButton_1"), W("RadioButton_2"), W("RadioButton_3")})}),
         InGroup("ButtonGroup_2", 10, {H(1, {W("RadioButton_4"), W("RadioButton_5"), W("RadioButton_6")})}),
         InGroup("ButtonGroup_3", 10, {H(1, {W("RadioButton_7"), W("RadioButton_8"), W("RadioButton_9")})})},
        QSize(400, 230));
    RadioButton_1 = Find<QRadioButton>(this, "RadioButton_1");
    RadioButton_2 = Find<QRadioButton>(this, "RadioButton_2");
    RadioButton_3 = Find<QRadioButton>(this, "RadioButton_3");
    RadioButton_4 = Find<QRadioButton>(this, "RadioButton_4");
    RadioButton_5 = Find<QRadioButton>(this, "RadioButton_5");
    RadioButton_6 = Find<QRadioButton>(this, "RadioButton_6");
    RadioButton_7 = Find<QRadioButton>(this, "RadioButton_7");
    RadioButton_8 = Find<QRadioButton>(this, "RadioButton_8");
    RadioButton_9 = Find<QRadioButton>(this, "RadioButton_9");
}
