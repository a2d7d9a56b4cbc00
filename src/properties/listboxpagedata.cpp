/*
 * Builds the list box form in two parts: above, the item edit, the three item buttons and the list
 * of current items side by side; below, a grid of nine check boxes. Build creates everything from
 * the table, and the constructor then looks up by name the widgets that the derived page connects
 * and binds.
 */
#include "properties/listboxpagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace PageForm;

ListBoxPageData::ListBoxPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Caps the two labels at a height of 20 while leaving their width practically free, so that
    // spare height goes to other widgets.
    const QSize labelHeight(32767, 20);
    // The empty braces near the end stand where other forms list their InGroup entries; this form
    // has no group boxes.
    Build(this,
          {{Label, "Label_6", "List box item:", nullptr, 0x111, labelHeight},
           {LineEdit, "LineEdit_3"},
           {Label, "Label_7", "Current items:", nullptr, 0x111, labelHeight},
           {ListBox, "ListBox_3"},
           {PushButton, "PushButton_4", "Add Item"},
           {PushButton, "PushButton_5", "Change Item"},
           {PushButton, "PushButton_6", "Delete Item"},
           {CheckBox, "CheckBox_1", "Drag selection"},
           {CheckBox, "CheckBox_2", "Automatic scrolling"},
           {CheckBox, "CheckBox_3", "Scroll bar"},
           {CheckBox, "CheckBox_4", "Automatic scroll bar"},
           {CheckBox, "CheckBox_5", "Bottom scroll bar"},
           {CheckBox, "CheckBox_6", "Automatic bottom scroll bar"},
           {CheckBox, "CheckBox_7", "Smooth scrolling"},
           {CheckBox, "CheckBox_8", "Multiple Selection"},
           {CheckBox, "autoUpdate", "Auto update"}},
          V(1, {H(3, {V(2, {Stretch(1), W("Label_6"), W("LineEdit_3"), Stretch(1)}),
                      V(1, {Spacing(25), Stretch(1), W("PushButton_4"), W("PushButton_5"), W("PushButton_6"),
                            Stretch(1)}),
                      V(2, {W("Label_7"), W("ListBox_3")})}),
                Grid(2, 3, 3, {2, 2, 3}, {1, 1, 1},
                     {W("CheckBox_8"), W("CheckBox_3"), W("CheckBox_4"), W("CheckBox_1"), W("CheckBox_5"),
                      W("CheckBox_6"), W("autoUpdate"), W("CheckBox_7"), W("CheckBox_2")})}),
          {}, QSize(475, 326));
    // LineEdit_3 is the text for a new or changed item, and ListBox_3 is the page's working copy
    // of the items.
    LineEdit_3 = Find<QLineEdit>(this, "LineEdit_3");
    ListBox_3 = Find<QListWidget>(this, "ListBox_3");
    PushButton_4 = Find<QPushButton>(this, "PushButton_4");
    PushButton_5 = Find<QPushButton>(this, "PushButton_5");
    PushButton_6 = Find<QPushButton>(this, "PushButton_6");
    // The numbers follow the flags and not the places in the grid: Multiple Selection comes first
    // in the grid but is CheckBox_8, which ListBoxPage binds to flag 7.
    CheckBox_1 = Find<QCheckBox>(this, "CheckBox_1");
    CheckBox_2 = Find<QCheckBox>(this, "CheckBox_2");
    CheckBox_3 = Find<QCheckBox>(this, "CheckBox_3");
    CheckBox_4 = Find<QCheckBox>(this, "CheckBox_4");
    CheckBox_5 = Find<QCheckBox>(this, "CheckBox_5");
    CheckBox_6 = Find<QCheckBox>(this, "CheckBox_6");
    CheckBox_7 = Find<QCheckBox>(this, "CheckBox_7");
    CheckBox_8 = Find<QCheckBox>(this, "CheckBox_8");
    autoUpdate = Find<QCheckBox>(this, "autoUpdate");
}
