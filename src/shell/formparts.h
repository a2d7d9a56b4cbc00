#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The children of the program's forms, each made the one way every form
// makes it: its object name, the focus policy of its kind (the old
// toolkit's: buttons and check boxes by Tab, fields strongly, labels and
// boxes not at all) and its kind's settings. A child given a geometry is
// placed there with the limits 0 x 0 to 32767 x 32767, which the form fitter
// scales; a null geometry leaves the child to the layouts, with Qt's limits.
// A maxHeight other than -1 is the child's maximum height.
namespace FormParts {

// The geometry of a child that the layouts alone place.
inline const QRect ByLayout;

// Without a frame (frame style 0). Alignment in the old bits; the default is
// left, vertically centred.
QLabel* Label(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
              int alignment = 0x121);
QLineEdit* LineEdit(QWidget* parent, const char* name, const QRect& geometry, int maxHeight = -1);
// Never a default or auto-default button.
QPushButton* PushButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                        int maxHeight = -1);
QCheckBox* CheckBox(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                    int maxHeight = -1);
QRadioButton* RadioButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text);
// A sunken box with its title on the left.
QGroupBox* GroupBox(QWidget* parent, const char* name, const QRect& geometry, const QString& title);
// Read-only, ten visible entries.
QComboBox* ComboBox(QWidget* parent, const char* name, const QRect& geometry, const QStringList& items);
// A raised horizontal line.
QFrame* HorizontalLine(QWidget* parent, const char* name, const QRect& geometry, int maxHeight);
// Names and places a child of another kind as the builders above do.
void Place(QWidget* child, const char* name, const QRect& geometry);

// A box with the spacing.
QBoxLayout* Box(bool vertical, int spacing = 5);
// A grid with the spacing whose columns and rows all stretch by 1.
QGridLayout* Grid(int rows, int columns, int spacing = 5);
// Every column gets a minimum width of 5 and its stretch; every row a
// minimum height of 0 and the stretch 1.
void SetGridStretch(QGridLayout* grid, std::initializer_list<int> columnStretch, int rows);

// The form's design size, and no size limits of its own.
void SetDesignSize(QWidget* form, int width, int height);
// Ends a form of fixed geometry: its design size, then scaled to the font so
// that the texts fit (without a list: the form's own labels and buttons).
void Finish(QWidget* form, int width, int height, const QList<QWidget*>& texts = {});

} // namespace FormParts
