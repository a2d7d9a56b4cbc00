#pragma once

// Text forms of property values in the system's files. Writers put exactly
// one blank between items; readers read from a stream over one value alone
// and never fail (a missing number reads as 0).

#include "documents/dlgvalues.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>
#include <QTextStream>

class QWidget;

// Two tabs: opens every property line of a widget block.
extern const QString PropertyIndent;

QTextStream& operator<<(QTextStream& s, const QSize& size);
QTextStream& operator>>(QTextStream& s, QSize& size);
QTextStream& operator<<(QTextStream& s, const QPoint& point);
QTextStream& operator>>(QTextStream& s, QPoint& point);
// Written as left, top, width, height; read as x, y, width, height.
QTextStream& operator<<(QTextStream& s, const QRect& rect);
QTextStream& operator>>(QTextStream& s, QRect& rect);
// Seven packed colour numbers in group order.
QTextStream& operator<<(QTextStream& s, const DlgColorGroup& group);
QTextStream& operator>>(QTextStream& s, DlgColorGroup& group);
// Normal, disabled and active group: 21 numbers.
QTextStream& operator<<(QTextStream& s, const DlgPalette& palette);
QTextStream& operator>>(QTextStream& s, DlgPalette& palette);
// "family" size weight italic underline strikeout fixedpitch stylehint charset
QTextStream& operator<<(QTextStream& s, const DlgFont& font);
QTextStream& operator>>(QTextStream& s, DlgFont& font);

QTextStream& WriteBool(QTextStream& s, bool value);
// A value's text, handed to the stream in pieces: a stream keeps what it is
// given until it converts it at once, so a long text given whole would be
// held twice more while it is written.
QTextStream& WriteText(QTextStream& s, QStringView text);
// True exactly when the word is "TRUE".
QTextStream& ReadBool(QTextStream& s, bool& value);

// The file format has no escape: a value ends at the first "}". Whatever a
// user types into the model must pass this check. A value that its reader
// takes from one line also must not hold the characters in alsoRefused.
bool IsStorableValue(const QString& value, QStringView alsoRefused = {});
// What a one-line value must not hold besides "}".
inline constexpr QStringView LineEnds = u"\n\r";
// Fit to stand between the quotes of an #include and in the file: no quote,
// no angle bracket, no control character and no "}".
bool IsStorableIncludeName(const QString& name);
// The message that explains a refused value; `what` names the field ("The caption").
QString UnstorableValueMessage(const QString& what);
// Checks the value and, when it cannot be stored, says so in an "Error" box
// and returns false.
bool CheckStorableValue(QWidget* parent, const QString& value, const QString& what);

// Whether the font form reads the family back as it is. Its reader joins the
// words of the family with single blanks and takes a word that ends in a
// double quote as the family's last, so a family must not hold "}", white
// space other than single blanks, a blank at its start, or a double quote
// before a blank.
bool IsStorableFontFamily(const QString& family);
// The message that explains a refused font family.
QString UnstorableFontFamilyMessage();
