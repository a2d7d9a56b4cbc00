/*
 * Builds the group box form from a table of widgets and a layout description, then looks up by
 * name the edit and the three buttons that the page binds.
 */
#include "properties/groupboxpagedata.h"

#include "properties/pageform.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace PageForm;

GroupBoxPageData::GroupBoxPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // The fourth field of a radio button names the group it belongs to. Such buttons are placed by
    // the InGroup entry, and the main layout places only the group itself.
    Build(
        this,
        {{ButtonGroup, "ButtonGroup_2", "Title alignment:"},
         {Label, "Label_1", "Group box title:"},
         {LineEdit, "LineEdit_1"},
         {RadioButton, "RadioButton_4", "Left", "ButtonGroup_2"},
         {RadioButton, "RadioButton_5", "Center", "ButtonGroup_2"},
         {RadioButton, "RadioButton_6", "Right", "ButtonGroup_2"}},
        V(1, {H(1, {W("Label_1"), W("LineEdit_1", 2)}), W("ButtonGroup_2")}),
        {InGroup("ButtonGroup_2", 10, {H(1, {W("RadioButton_4"), W("RadioButton_5"), W("RadioButton_6")})})},
        QSize(430, 300));
    LineEdit_1 = Find<QLineEdit>(this, "LineEdit_1");
    RadioButton_4 = Find<QRadioButton>(this, "RadioButton_4");
    RadioButton_5 = Find<QRadioButton>(this, "RadioButton_5");
    RadioButton_6 = Find<QRadioButton>(this, "RadioButton_6");
}
