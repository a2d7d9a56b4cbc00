/*
 * Builds the progress bar form from a table of controls and a grid, then looks up the two edits by
 * name for the derived page.
 */
#include "properties/progressbarpagedata.h"

#include "properties/pageform.h"

#include <QLineEdit>

using namespace PageForm;

ProgressBarPageData::ProgressBarPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    Build(this,
          {{Label, "Label_2", "Number of Steps:"},
           {LineEdit, "LineEdit_2"},
           {Label, "Label_3", "Progress Step:"},
           {LineEdit, "LineEdit_3"}},
          Grid(1, 2, 3, {2, 1, 1}, {1, 1},
               {W("Label_2"), W("LineEdit_2"), Empty(), W("Label_3"), W("LineEdit_3"), Empty()}),
          {}, QSize(420, 250));
    // Find casts without a check, so the type must fit the kind in the table.
    LineEdit_2 = Find<QLineEdit>(this, "LineEdit_2");
    LineEdit_3 = Find<QLineEdit>(this, "LineEdit_3");
}
