#pragma once

#include <QRect>
#include <QString>

#include <initializer_list>

class QButtonGroup;
class QAbstractButton;
class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The children of the dialog property pages, each made with the settings the
// pages share: object name, starting geometry, limits 0 x 0 to 32767 x 32767
// and the focus policy of its kind. The layouts place the children later; the
// geometry is what the form fitter measures.
namespace DialogPageForm {

// Left aligned and vertically centred unless told otherwise.
QLabel* Label(QWidget* parent, const char* name, const QRect& geometry, const QString& text);
QLabel* Label(QWidget* parent, const char* name, const QRect& geometry, const QString& text, int alignment);
QLineEdit* LineEdit(QWidget* parent, const char* name, const QRect& geometry, int maxHeight = 32767);
QRadioButton* RadioButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text);
QCheckBox* CheckBox(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                    int maxHeight = 32767);
QPushButton* PushButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                        int maxHeight = 32767);
// A box with a sunken frame and its title on the left.
QGroupBox* GroupBox(QWidget* parent, const char* name, const QRect& geometry, const QString& title);
// A raised horizontal line.
QFrame* HorizontalLine(QWidget* parent, const char* name, const QRect& geometry, int maxHeight);

// Every column gets a minimum width of 5 and its stretch; every row a
// minimum height of 0 and the stretch 1.
void SetGridStretch(QGridLayout* grid, std::initializer_list<int> columnStretch, int rows);

// Sets a radio button of an exclusive group on or off; off is possible also
// for the one that is on, which an exclusive group alone refuses.
void SetRadio(QButtonGroup* group, QAbstractButton* button, bool on);

} // namespace DialogPageForm
