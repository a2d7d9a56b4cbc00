#pragma once

#include <QString>
#include <QStringList>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSize;
class QString;

class QWidget;

// Builders of the children that the widget property dialog's common pages
// repeat: each makes one child with its object name and the settings these
// forms share.
namespace CommonPageForm {

QLabel* Label(QWidget* parent, const char* name, const QString& text);
// Framed, up to 32767 characters, strong focus.
QLineEdit* Edit(QWidget* parent, const char* name);
QPushButton* Button(QWidget* parent, const char* name, const QString& text);
QCheckBox* Check(QWidget* parent, const char* name, const QString& text);
// Read-only, strong focus, ten visible entries.
QComboBox* Combo(QWidget* parent, const char* name, const QStringList& items);

QBoxLayout* Box(bool vertical, int spacing = 5);
// Every column and row with the given minimum and stretch.
QGridLayout* Grid(int rows, int columns, int spacing = 5);

// Lets only C++ identifiers be typed into an edit.
void AcceptIdentifiers(QLineEdit* edit);
// Lets only (optionally negative) whole numbers be typed into an edit.
void AcceptNumbers(QLineEdit* edit);
// A typed number, or `old` when the text is none.
int NumberOr(const QLineEdit* edit, int old);

// The two Geometry pages refuse size limits that cross, which neither a
// dialog file nor a window keeps as given: the edit of the first minimum
// above its maximum, with the reason in message; null when none is.
QWidget* RefuseCrossedLimits(const QSize& minimum, const QSize& maximum, QLineEdit* minWidth,
                             QLineEdit* minHeight, QString& message);

} // namespace CommonPageForm
