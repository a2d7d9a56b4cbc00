#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The children of the pixmap editor's generated forms, each made with its
// object name, geometry and the settings its kind shares in every form.
namespace PixmapFormParts {

QLabel* Label(QWidget* parent, const char* name, const QString& text, const QRect& geometry);
QLineEdit* Edit(QWidget* parent, const char* name, const QRect& geometry);
QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QRect& geometry);
QGroupBox* Group(QWidget* parent, const char* name, const QString& title, const QRect& geometry);
QCheckBox* Check(QWidget* parent, const char* name, const QString& text, const QRect& geometry);

// Ends a form: its design size, no size limits, then scaled to the font so
// that the texts fit (without a list: the form's own labels and buttons).
void Finish(QWidget* form, int width, int height, const QList<QWidget*>& texts = {});

} // namespace PixmapFormParts
