/*
 * Builds the spin box form and gives its inputs descriptive members. The constructor makes the
 * widgets from a table, lays them out by name and resolves each input with Find. The object names
 * are plain numbered ones such as LineEdit_8, so the assignments at the end are where a number is
 * tied to its meaning.
 */
#include "properties/spinboxpagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace PageForm;

SpinBoxPageData::SpinBoxPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Empty() fills the cell after the step field, so the list still has the six cells that go
    // with the grid's 3 and 2. The empty braces before the size stand where other forms lay out
    // their groups; this one has none.
    Build(this,
          {{Label, "Label_10", "Min value:"},
           {LineEdit, "LineEdit_8"},
           {Label, "Label_11", "Max value:"},
           {LineEdit, "LineEdit_9"},
           {Label, "Label_12", "Value step:"},
           {LineEdit, "LineEdit_10"},
           {Label, "Label_13", "Prefix:"},
           {LineEdit, "LineEdit_11"},
           {Label, "Label_14", "Suffix:"},
           {LineEdit, "LineEdit_12"},
           {Label, "Label_15", "Special value:"},
           {LineEdit, "LineEdit_13"},
           {CheckBox, "CheckBox_3", "Wrap values"}},
          V(1, {Grid(2, 3, 2, {1, 1}, {1, 1, 1},
                     {H(1, {W("Label_10"), W("LineEdit_8")}), H(1, {W("Label_11"), W("LineEdit_9")}),
                      H(1, {W("Label_12"), W("LineEdit_10")}), Empty(),
                      H(1, {W("Label_13"), W("LineEdit_11")}), H(1, {W("Label_14"), W("LineEdit_12")})}),
                H(1, {W("Label_15"), W("LineEdit_13", 2)}), W("CheckBox_3")}),
          {}, QSize(420, 250));
    itsMinValue = Find<QLineEdit>(this, "LineEdit_8");
    itsMaxValue = Find<QLineEdit>(this, "LineEdit_9");
    itsValueStep = Find<QLineEdit>(this, "LineEdit_10");
    itsPrefix = Find<QLineEdit>(this, "LineEdit_11");
    itsSuffix = Find<QLineEdit>(this, "LineEdit_12");
    itsSpecialValue = Find<QLineEdit>(this, "LineEdit_13");
    itsWrapCheck = Find<QCheckBox>(this, "CheckBox_3");
}
