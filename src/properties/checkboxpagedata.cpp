/*
 * Creates the check box page's controls from a table and keeps pointers to the four that hold
 * values.
 */
#include "properties/checkboxpagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace PageForm;

CheckBoxPageData::CheckBoxPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Placement follows the arrangement, not the table: CheckBox_1 is declared before the other
    // two check boxes but listed last in the arrangement.
    Build(this,
          {{Label, "Label_1", "Check box label:", nullptr, 0, QSize(103, 30), QSize(103, 10)},
           {LineEdit, "LineEdit_1"},
           {CheckBox, "CheckBox_1", "Checked"},
           {CheckBox, "CheckBox_10", "Auto Repeat"},
           {CheckBox, "CheckBox_11", "Auto Resize"}},
          V(1, {H(1, {W("Label_1"), W("LineEdit_1")}), W("CheckBox_10"), W("CheckBox_11"), W("CheckBox_1")}),
          {}, QSize(410, 220));
    LineEdit_1 = Find<QLineEdit>(this, "LineEdit_1");
    CheckBox_1 = Find<QCheckBox>(this, "CheckBox_1");
    CheckBox_10 = Find<QCheckBox>(this, "CheckBox_10");
    CheckBox_11 = Find<QCheckBox>(this, "CheckBox_11");
}
