#pragma once

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The children of the project forms, each made the one way the forms make
// them: named, placed at its fixed geometry, with the old toolkit's settings.
namespace ProjectForms {

// A child's common settings: object name, geometry, no size limits.
void Place(QWidget* child, const char* name, const QRect& geometry);

QPushButton* Button(QWidget* form, const char* name, const QRect& geometry, const QString& text,
                    bool autoDefault);
// A frameless label, left aligned and vertically centred.
QLabel* Label(QWidget* form, const char* name, const QRect& geometry, const QString& text);
QLineEdit* LineEdit(QWidget* form, const char* name, const QRect& geometry, const QString& text);
QGroupBox* GroupBox(QWidget* form, const char* name, const QRect& geometry, const QString& title);

// The form's own settings after its children: modal, its size, no size limits.
void Finish(QWidget* form, int width, int height);

} // namespace ProjectForms
