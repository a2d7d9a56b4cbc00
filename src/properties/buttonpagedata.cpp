/*
 * Creates the plain button page's controls from a table and keeps pointers to the three that hold
 * values.
 */
#include "properties/buttonpagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace PageForm;

ButtonPageData::ButtonPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    Build(this,
          {{Label, "Label_1", "Button text:", nullptr, 0, QSize(70, 30), QSize(70, 10)},
           {LineEdit, "LineEdit_1"},
           {CheckBox, "CheckBox_1", "Auto Repeat"},
           {CheckBox, "CheckBox_2", "Auto Resize"}},
          V(1, {H(1, {W("Label_1"), W("LineEdit_1", 2)}), W("CheckBox_1"), W("CheckBox_2")}), {},
          QSize(400, 170));
    // Has to follow Build, which creates the controls; the label needs no pointer because the page
    // does not touch it later.
    LineEdit_1 = Find<QLineEdit>(this, "LineEdit_1");
    CheckBox_1 = Find<QCheckBox>(this, "CheckBox_1");
    CheckBox_2 = Find<QCheckBox>(this, "CheckBox_2");
}
