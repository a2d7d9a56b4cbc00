/*
 * Builds a small form with a class name field and a header file field, each listed after its
 * label, and keeps pointers to both so that a derived page can read and set them.
 */
#include "properties/userpagedata.h"

#include "properties/pageform.h"

#include <QLineEdit>

using namespace PageForm;

UserPageData::UserPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    Build(this,
          {{Label, "Label_1", "Class name:", nullptr, 273},
           {LineEdit, "LineEdit_1"},
           {Label, "Label_2", "Class header file:", nullptr, 273},
           {LineEdit, "LineEdit_2"}},
          V(1, {V(1, {W("Label_1"), W("LineEdit_1")}), V(1, {W("Label_2"), W("LineEdit_2")}), Stretch(1)}),
          {}, QSize(390, 210));
    itsUserClassName = Find<QLineEdit>(this, "LineEdit_1");
    itsUserClassHeader = Find<QLineEdit>(this, "LineEdit_2");
}
