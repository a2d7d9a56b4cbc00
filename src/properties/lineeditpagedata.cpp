/*
 * Builds the line edit form from a widget table and a nested layout, then looks up by name the
 * widgets whose values the derived page binds.
 */
#include "properties/lineeditpagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace PageForm;

LineEditPageData::LineEditPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    Build(
        this,
        {{ButtonGroup, "ButtonGroup_1", "Echo mode:"},
         {LineEdit, "LineEdit_1"},
         {Label, "Label_1", "Text:"},
         {Label, "Label_2", "Maximum length:"},
         {LineEdit, "LineEdit_2"},
         {CheckBox, "CheckBox_1", "Show frame"},
         {RadioButton, "RadioButton_1", "Normal", "ButtonGroup_1"},
         {RadioButton, "RadioButton_2", "No echo", "ButtonGroup_1"},
         {RadioButton, "RadioButton_3", "Password", "ButtonGroup_1"}},
        V(1, {H(1, {W("Label_1"), W("LineEdit_1", 2)}), W("ButtonGroup_1"),
              H(1, {W("Label_2"), W("LineEdit_2"), Stretch(1)}), W("CheckBox_1")}),
        {InGroup("ButtonGroup_1", 10, {H(1, {W("RadioButton_1"), W("RadioButton_2"), W("RadioButton_3")})})},
        QSize(400, 270));
    // LineEdit_1 is the text and LineEdit_2 the maximum length; both are plain edits, so swapping
    // the names would still compile.
    LineEdit_1 = Find<QLineEdit>(this, "LineEdit_1");
    LineEdit_2 = Find<QLineEdit>(this, "LineEdit_2");
    CheckBox_1 = Find<QCheckBox>(this, "CheckBox_1");
    // The three buttons are Normal, No echo and Password, which LineEditPage binds to the echo
    // modes 0, 1 and 2.
    RadioButton_1 = Find<QRadioButton>(this, "RadioButton_1");
    RadioButton_2 = Find<QRadioButton>(this, "RadioButton_2");
    RadioButton_3 = Find<QRadioButton>(this, "RadioButton_3");
}
