/*
 * Creates a caption, a multi-line field and a row of three check boxes, then stores pointers to
 * the controls for the derived page.
 */
#include "properties/multilineeditpagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QPlainTextEdit>

using namespace PageForm;

MultiLineEditPageData::MultiLineEditPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // The caption and the field share an inner box of stretch 4 against 1 for the check boxes, so
    // the text gets most of the extra height.
    Build(this,
          {{Label, "Label_1", "Multi line edit text:", nullptr, 273, QSize(32767, 20)},
           {MultiLineEdit, "MultiLineEdit_1"},
           {CheckBox, "CheckBox_1", "Read only"},
           {CheckBox, "CheckBox_2", "Overwrite mode"},
           {CheckBox, "autoUpdate", "Auto update"}},
          V(1, {V(4, {W("Label_1"), W("MultiLineEdit_1")}),
                H(1, {W("CheckBox_1"), W("CheckBox_2"), W("autoUpdate")})}),
          {}, QSize(430, 290));
    MultiLineEdit_1 = Find<QPlainTextEdit>(this, "MultiLineEdit_1");
    CheckBox_1 = Find<QCheckBox>(this, "CheckBox_1");
    CheckBox_2 = Find<QCheckBox>(this, "CheckBox_2");
    autoUpdate = Find<QCheckBox>(this, "autoUpdate");
}
