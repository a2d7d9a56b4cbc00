/*
 * Creates the combo box page's controls from a table, arranges them by object name and stores
 * pointers to those that ComboBoxPage reads, fills or disables. The item editor with its buttons
 * and list comes first, followed by the style group and the grid of settings.
 */
#include "properties/comboboxpagedata.h"

#include "properties/pageform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace PageForm;

ComboBoxPageData::ComboBoxPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Height is the dimension these two sizes are meant to bind; a width of 32767 is far beyond
    // the form's 435.
    const QSize buttonHeight(32767, 30);
    const QSize labelHeight(32767, 20);
    // The order of the ComboBox_1 entries is part of the data: ComboBoxPage passes the current
    // index straight to SetInsertionPolicy, so "At Top" is stored as 1 and "At Bottom" as 3.
    // Inserting or moving an entry would change the meaning of stored policies. The grid's eight
    // names fill its 2 by 4 cells and put a label directly before its field, as in Label_3 and
    // LineEdit_5.
    Build(this,
          {{ButtonGroup, "ButtonGroup_1", "Style:"},
           {LineEdit, "LineEdit_2"},
           {ListBox, "ListBox_1"},
           {PushButton, "PushButton_1", "Add Item", nullptr, 0, buttonHeight},
           {PushButton, "PushButton_2", "Change Item", nullptr, 0, buttonHeight},
           {PushButton, "PushButton_3", "Delete Item", nullptr, 0, buttonHeight},
           {Label, "Label_1", "Combo box item:", nullptr, 273, labelHeight},
           {Label, "Label_2", "Current items:", nullptr, 273, labelHeight},
           {RadioButton, "RadioButton_1", "Read-only", "ButtonGroup_1"},
           {RadioButton, "RadioButton_2", "Read-write", "ButtonGroup_1"},
           {RadioButton, "RadioButton_3", "Motif 1.x", "ButtonGroup_1"},
           {Label, "Label_3", "Max number of lines shown:", nullptr, 1313},
           {LineEdit, "LineEdit_5"},
           {Label, "Label_4", "Insertion Policy:"},
           {ComboBox, "ComboBox_1",
            "No Insertion\nAt Top\nAt Current\nAt Bottom\nAfter Current\nBefore Current"},
           {CheckBox, "CheckBox_1", "Auto Resize"},
           {Label, "maxCountLabel", "Max number of lines:", nullptr, 1313},
           {LineEdit, "maxCount"},
           {CheckBox, "autoCompletion", "Auto completion"}},
          V(1, {H(1, {V(2, {Stretch(1), W("Label_1"), W("LineEdit_2"), Stretch(1)}),
                      V(1, {Spacing(25), Stretch(1), W("PushButton_1"), W("PushButton_2"), W("PushButton_3"),
                            Stretch(1)}),
                      V(2, {W("Label_2"), W("ListBox_1")})}),
                H(1, {W("ButtonGroup_1"),
                      Grid(2, 4, 2, {1, 1}, {1, 1, 1, 1},
                           {W("Label_3"), W("LineEdit_5"), W("maxCountLabel"), W("maxCount"), W("Label_4"),
                            W("ComboBox_1"), W("CheckBox_1"), W("autoCompletion")})})}),
          {InGroup("ButtonGroup_1", 10, {W("RadioButton_1"), W("RadioButton_2"), W("RadioButton_3")})},
          QSize(435, 306));
    // The lookups need the object names given in the table, so they come after Build.
    ButtonGroup_1 = Find<QGroupBox>(this, "ButtonGroup_1");
    LineEdit_2 = Find<QLineEdit>(this, "LineEdit_2");
    ListBox_1 = Find<QListWidget>(this, "ListBox_1");
    PushButton_1 = Find<QPushButton>(this, "PushButton_1");
    PushButton_2 = Find<QPushButton>(this, "PushButton_2");
    PushButton_3 = Find<QPushButton>(this, "PushButton_3");
    RadioButton_1 = Find<QRadioButton>(this, "RadioButton_1");
    RadioButton_2 = Find<QRadioButton>(this, "RadioButton_2");
    RadioButton_3 = Find<QRadioButton>(this, "RadioButton_3");
    // Label_3 and Label_4 are kept, unlike the other labels, because they are enabled and disabled
    // together with their fields.
    Label_3 = Find<QLabel>(this, "Label_3");
    LineEdit_5 = Find<QLineEdit>(this, "LineEdit_5");
    Label_4 = Find<QLabel>(this, "Label_4");
    ComboBox_1 = Find<QComboBox>(this, "ComboBox_1");
    CheckBox_1 = Find<QCheckBox>(this, "CheckBox_1");
    maxCount = Find<QLineEdit>(this, "maxCount");
    autoCompletion = Find<QCheckBox>(this, "autoCompletion");
}
