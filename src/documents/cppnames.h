#pragma once

class QString;

// Checks of the names that go into generated code, so that it compiles.
namespace CppNames {

// Letters, digits and "_", not starting with a digit. Enough for a name that
// reaches the code only behind a prefix or in a string (a widget's name).
bool HasIdentifierForm(const QString& text);
// A word the generated code cannot use as a name: a C++ keyword, or a word
// that is a macro where it is compiled (the old toolkit's "signals", "slots",
// "emit", "TRUE" and "FALSE", "NULL", and "Inherited" of the generated sources).
bool IsReserved(const QString& word);
// A name the generated code can declare: of identifier form and not reserved.
bool IsIdentifier(const QString& text);
// Words of identifier form joined by "::", optionally led by "::".
bool HasClassNameForm(const QString& text);
// Such words, none of them reserved.
bool IsClassName(const QString& text);
// Why the text cannot be such a name ("is a C++ keyword"); empty when it can.
QString NameProblem(const QString& text, bool qualified = false);
// "<what> "<text>" <problem>: the generated code could not use it as a name."
QString UnusableNameMessage(const QString& what, const QString& text, bool qualified = false);

// Fit to stand between the quotes of an #include: no double quote, no angle
// bracket and no control character.
bool IsIncludeName(const QString& text);
// An include as the code writes it: a fitting, non-empty name between double
// quotes or angle brackets.
bool IsIncludeText(const QString& text);

} // namespace CppNames
