#pragma once

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Checks of the names that go into generated code, so that it compiles.
namespace CppNames {

// Letters, digits and "_", not starting with a digit. Enough for a name that
// reaches the code only behind a prefix or in a string (a widget's name).
bool HasIdentifierForm(const QString& text);
// A word the generated code cannot use as a name: a C++ keyword, or a word
// that is an object-like macro where it is compiled (the old toolkit's
// "signals", "slots", "emit", "Q_OBJECT", "TRUE" and "FALSE", "NULL", and
// "Inherited" of the generated sources).
bool IsReserved(const QString& word);
// The old toolkit's function-like macros, "SIGNAL" and "SLOT": a name the
// code follows with "(" (a slot) cannot be one; a variable can.
bool IsFunctionMacro(const QString& word);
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
// The same message with a problem of the caller's.
QString NameMessage(const QString& what, const QString& text, const QString& problem);
// Why a widget without a variable cannot be named after its name, as the
// pages say it: "local" is what the code would name it, "problem" why not.
QString LocalMessage(const QString& local, const QString& problem);

// Fit to stand between the quotes of an #include: no double quote, no angle
// bracket, no control character and no trigraph, which would change the name
// where it is compiled as C++98.
bool IsIncludeName(const QString& text);
// An include as the code writes it: a fitting, non-empty name between double
// quotes or angle brackets.
bool IsIncludeText(const QString& text);

// The locals and classes of a block of statements that a widget's generated
// code writes in braces of its own, as the widget code writes them.
enum class Block { Palette, Font, Pixmap, Tabs };
QStringList BlockLocals(Block block);
QStringList BlockClasses(Block block);

// Why a signature cannot stand as the one argument of SIGNAL() or SLOT()
// ("holds a comma outside parentheses"); empty when it can.
QString MacroArgumentProblem(const QString& signature);

// Why the two names of bitmap data arrays, which are declared side by side,
// cannot be used ("the data variable name is empty"); empty when they can.
QString DataNamesProblem(const QString& dataVarName, const QString& dataLenName);

// A generated file name and what it is ("the class header file name").
struct FileName
{
    QString what;
    QString name;
};
// Why generated files of these names cannot be written side by side: two
// names of one file (one file would overwrite the other), or a name that
// would end or nest the comment banner that quotes it. Empty names are left
// out. The message names the files; empty when they can be written. *at, if
// given, takes the index of the name to mend (the later one of a pair).
QString FileNamesProblem(const QList<FileName>& files, int* at = nullptr);

// The names one dialog's generated Data class and its constructor declare
// and use, so that a name given to it can be checked against them. The
// code generator fills it from the dialog; the pages fill in what they edit.
class CodeNames
{
public:
    struct Connection
    {
        int access = 1; // 0 the base class's slot, 1 protected, 2 public
        QString slot;
        QString signalSignature;
        QString slotSignature;
    };
    struct Widget
    {
        QString name;     // its local is "paneforge_" + name when it has no variable
        QString variable; // empty: none
        QString className;
        QString header; // the include text
        QList<Block> blocks;
        bool dataArrays = false; // its bitmap is loaded from data of these names
        QString dataVarName;
        QString dataLenName;
        QList<Connection> connections;

        QString VariableName() const;
    };

    QString dataName;
    QString className;
    QString baseClass;
    bool caption = false; // the class source sets a caption
    bool placed = false;  // the dialog is placed (setGeometry), else resized
    QList<Widget> widgets;
    // Locals the layout code declares, and the classes it names.
    QStringList layoutLocals;
    QStringList layoutClasses;

    // Takes the locals and classes that the layout statements declare.
    void TakeLayoutCode(const QString& code);

    // Why the widget at index (or, at -1, a widget not among them) cannot
    // have the member variable; a phrase ("is a C++ keyword"), empty when
    // it can.
    QString VariableProblem(int index, const QString& variable) const;
    // Why the widget at index, without a variable, cannot be known by the
    // local its name gives; empty when it can.
    QString LocalProblem(int index, const QString& name) const;
    // Why a slot the dialog declares cannot be named so.
    QString SlotProblem(const QString& slot) const;
    // Why the widget at index cannot load its bitmap from data of these names.
    QString DataNamesProblem(int index, const QString& dataVarName, const QString& dataLenName) const;
    // Why the data class, or the dialog's class, cannot be named so.
    QString DataNameProblem(const QString& name) const;
    QString ClassNameProblem(const QString& name) const;
    // The first name of the widgets that the generated Data class could not
    // compile, as a message naming the widget and the name; empty when all can.
    QString Problem() const;

    // Whether a connection's slot is declared in the Data class.
    bool Declared(const Connection& connection) const;

private:
    // Names the Data class and its constructor use (the constructor's
    // arguments aside), with what each is, that a member would hide.
    QHash<QString, QString> UsedNames() const;
    // Every name of the code filed once, so that a check of all is linear.
    struct Index
    {
        QHash<QString, QString> used;
        QMultiHash<QString, int> variables; // by the widgets that have them
        QMultiHash<QString, int> locals;    // of the widgets without a variable
        QSet<QString> declaredSlots;
        QSet<QString> layoutLocals;
    };
    Index MakeIndex() const;
    QString VariableProblem(const Index& names, int index, const QString& variable) const;
    QString LocalProblem(const Index& names, int index, const QString& name) const;
    QString SlotProblem(const Index& names, const QString& slot) const;
};

} // namespace CppNames
