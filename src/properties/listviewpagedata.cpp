/*
 * Creates the controls of the list view page, lays them out in one column and stores pointers to
 * them for the derived page.
 */
#include "properties/listviewpagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace PageForm;

ListViewPageData::ListViewPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // The stretch at the end of the first two rows takes up part of the spare width, so the fields
    // do not fill the whole row.
    Build(this,
          {{Label, "Label_1", "Tree step size:"},
           {LineEdit, "LineEdit_1"},
           {Label, "Label_2", "Item margin:"},
           {LineEdit, "LineEdit_2"},
           {CheckBox, "CheckBox_1", "Multi selection"},
           {CheckBox, "CheckBox_2", "All columns show focus"},
           {CheckBox, "CheckBox_3", "Root is decorated"}},
          V(1, {H(1, {W("Label_1"), W("LineEdit_1"), Stretch(1)}),
                H(1, {W("Label_2"), W("LineEdit_2"), Stretch(1)}), W("CheckBox_1"), W("CheckBox_2"),
                W("CheckBox_3")}),
          {}, QSize(400, 260));
    // The names must match those in the table above, since the lookup goes by object name.
    LineEdit_1 = Find<QLineEdit>(this, "LineEdit_1");
    LineEdit_2 = Find<QLineEdit>(this, "LineEdit_2");
    CheckBox_1 = Find<QCheckBox>(this, "CheckBox_1");
    CheckBox_2 = Find<QCheckBox>(this, "CheckBox_2");
    CheckBox_3 = Find<QCheckBox>(this, "CheckBox_3");
}
