/*
 * Judges whether names and texts that go into generated C++ source would compile there, and words
 * the reason when they would not. The free functions look at one text alone, its form, keywords
 * and macros, while the CodeNames methods also compare a name with the others of the same dialog.
 * The problem functions return an empty string for a usable name, otherwise a phrase that a
 * message function or the caller builds into a sentence. UsedNames gathers what the generated code
 * itself claims, MakeIndex adds the widgets' names to it, and Problem walks the widgets against
 * that one index and returns the first trouble. An index is a snapshot, so it has to be made again
 * after a widget, connection or layout local changes.
 */
#include "documents/cppnames.h"

#include "documents/enumnames.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace CppNames {

namespace {

// The keywords of C++20, alternative tokens included.
const QSet<QString>& keywords()
{
    // Built on the first call and shared afterwards. The lookup is case-sensitive, so "Class" is
    // no keyword.
    static const QSet<QString> words = [] {
        const QStringList list =
            QStringLiteral("alignas alignof and and_eq asm auto bitand bitor bool break case catch char "
                           "char8_t char16_t char32_t class compl concept const consteval constexpr "
                           "constinit const_cast continue co_await co_return co_yield decltype default "
                           "delete do double dynamic_cast else enum explicit export extern false float "
                           "for friend goto if inline int long mutable namespace new noexcept not not_eq "
                           "nullptr operator or or_eq private protected public register reinterpret_cast "
                           "requires return short signed sizeof static static_assert static_cast struct "
                           "switch template this thread_local throw true try typedef typeid typename "
                           "union unsigned using virtual void volatile wchar_t while xor xor_eq ")
                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return QSet<QString>(list.begin(), list.end());
    }();
    return words;
}

// Object-like macros wherever the generated code is compiled: the old
// toolkit's headers define the first seven, the generated sources "Inherited".
const QSet<QString>& macros()
{
    // SIGNAL and SLOT are not in this set: they take arguments, so the preprocessor expands them
    // only in front of a parenthesis. IsFunctionMacro tests them where that matters, for slot
    // names.
    static const QSet<QString> words = {QStringLiteral("signals"), QStringLiteral("slots"),
                                        QStringLiteral("emit"),    QStringLiteral("Q_OBJECT"),
                                        QStringLiteral("TRUE"),    QStringLiteral("FALSE"),
                                        QStringLiteral("NULL"),    QStringLiteral("Inherited")};
    return words;
}

// One text for both kinds of macro, the object-like ones in WordProblem and the function-like ones
// in SlotProblem.
const QString& macroProblem()
{
    static const QString text = QStringLiteral("is a macro where the generated code is compiled");
    return text;
}

// The three tests exclude one another: a word that passes the form test can still be a keyword or
// a macro. NameProblem compares the returned keyword text, so a change of wording here has to be
// made there too.
QString WordProblem(const QString& word)
{
    if (!HasIdentifierForm(word))
        return QStringLiteral("is no C++ identifier");
    if (keywords().contains(word))
        return QStringLiteral("is a C++ keyword");
    if (macros().contains(word))
        return macroProblem();
    return QString();
}

// The characters that end a trigraph, which a C++98 compiler reads as
// another character (two question marks and "/" as a backslash).
bool isTrigraphEnd(QChar c)
{
    return QStringLiteral("=/'()!<>-").contains(c);
}

bool holdsTrigraph(const QString& text)
{
    for (qsizetype i = 0; i + 2 < text.size(); ++i)
        if (text.at(i) == QLatin1Char('?') && text.at(i + 1) == QLatin1Char('?') &&
            isTrigraphEnd(text.at(i + 2)))
            return true;
    return false;
}

// The path a generated file of this name is written to, for comparing names.
QString filePath(const QString& name)
{
    // Works on the text alone, so the file need not exist. A relative name is taken from the
    // current directory and "." and ".." are folded, so "gen/../a.h" and "a.h" give one path.
    return QDir::cleanPath(QDir::current().absoluteFilePath(name));
}

bool sameFile(const QString& a, const QString& b)
{
    if (filePath(a) == filePath(b))
        return true;
    // Two names of one existing file, through a link.
    const QFileInfo first(a), second(b);
    // canonicalFilePath() is empty for a file that does not exist, so without the two exists()
    // tests any two missing files would count as the same one.
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

QString capitalized(const QString& text)
{
    // front() must not be called on an empty string, hence the test before it.
    return text.isEmpty() ? text : text.front().toUpper() + text.mid(1);
}

// The word VariableProblem puts into "generated %1 block". Pixmap is called "bitmap" there, as in
// the other messages about that block.
const char* blockName(Block block)
{
    switch (block) {
    case Block::Palette:
        return "palette";
    case Block::Font:
        return "font";
    case Block::Pixmap:
        return "bitmap";
    case Block::Tabs:
        return "tab";
    }
    return "";
}

const QString& guardProblem()
{
    static const QString text = QStringLiteral("is the include guard of a generated header");
    return text;
}

// The first widget but `except` that the name is filed under.
int otherThan(const QMultiHash<QString, int>& names, const QString& name, int except)
{
    // Equal keys lie next to one another in a QMultiHash, so the walk may end at the first other
    // key. The result is -1 when nobody else holds the name. Widget indexes start at 0, so passing
    // -1 as `except` leaves no widget out.
    for (auto it = names.constFind(name); it != names.constEnd() && it.key() == name; ++it)
        if (it.value() != except)
            return it.value();
    return -1;
}

const QString& calledProblem()
{
    static const QString text =
        QStringLiteral("is a function of the base class that the generated code calls");
    return text;
}

} // namespace

// Tests the form only, so "class" passes. Letters outside ASCII are refused, even those a C++
// compiler may take.
bool HasIdentifierForm(const QString& text)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(text).hasMatch();
}

bool IsReserved(const QString& word)
{
    return keywords().contains(word) || macros().contains(word);
}

bool IsFunctionMacro(const QString& word)
{
    // Kept out of IsReserved, so a variable may be called SLOT: a name with no parenthesis behind
    // it is not expanded.
    return word == QLatin1String("SIGNAL") || word == QLatin1String("SLOT");
}

bool IsIdentifier(const QString& text)
{
    return HasIdentifierForm(text) && !IsReserved(text);
}

bool HasClassNameForm(const QString& text)
{
    // A leading "::" is accepted and a trailing one is not: "::ui::Panel" has the form, "ui::" has
    // not. Keywords are not looked at here, NameProblem tests them part by part.
    static const QRegularExpression className(
        QStringLiteral("^(::)?[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$"));
    return className.match(text).hasMatch();
}

bool IsClassName(const QString& text)
{
    return NameProblem(text, true).isEmpty();
}

// With `qualified` the text may be a class name with "::" in it, otherwise it has to be a single
// word. An empty text gets a phrase of its own in both cases.
QString NameProblem(const QString& text, bool qualified)
{
    if (text.isEmpty())
        return QStringLiteral("is empty");
    if (!qualified)
        return WordProblem(text);
    if (!HasClassNameForm(text))
        return QStringLiteral("is no C++ class name");
    // Skipping empty parts drops the one in front of a leading "::", which would otherwise fail as
    // a word.
    for (const QString& part : text.split(QStringLiteral("::"), Qt::SkipEmptyParts)) {
        const QString problem = WordProblem(part);
        // The form test above has already passed for the parts, so what remains is a keyword or a
        // macro, and the text tells which. For "ui::class" the result is: holds the C++ keyword
        // "class".
        if (!problem.isEmpty())
            return problem == QLatin1String("is a C++ keyword")
                       ? QStringLiteral("holds the C++ keyword \"%1\"").arg(part)
                       : QStringLiteral("holds the macro \"%1\"").arg(part);
    }
    return QString();
}

// Meant for a name that has already failed: for a usable one the phrase is empty and the sentence
// has a gap. `qualified` has to be the same as in the test that failed, or the phrase may be empty
// or another one.
QString UnusableNameMessage(const QString& what, const QString& text, bool qualified)
{
    return NameMessage(what, text, NameProblem(text, qualified));
}

// `problem` is a phrase beginning with a verb, such as "is a C++ keyword", that continues the
// quoted name. `what` begins the sentence, so it comes with a capital letter.
QString NameMessage(const QString& what, const QString& text, const QString& problem)
{
    return what + QStringLiteral(" \"") + text + QStringLiteral("\" ") + problem +
           QStringLiteral(": the generated code could not use it as a name.");
}

QString LocalMessage(const QString& local, const QString& problem)
{
    return QStringLiteral("Without a variable the generated code names the widget \"") + local +
           QStringLiteral("\" after its name, but \"") + local + QStringLiteral("\" ") + problem +
           QStringLiteral(": give the widget a variable or another name.");
}

// A quote or angle bracket could end the name early, and a line end would end the directive
// itself. An empty text passes here; IsIncludeText refuses it by its length.
bool IsIncludeName(const QString& text)
{
    for (const QChar c : text)
        if (c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') ||
            c.category() == QChar::Other_Control)
            return false;
    return !holdsTrigraph(text);
}

bool IsIncludeText(const QString& text)
{
    // Two delimiters and one character are the least there can be, so "" and <> in their
    // delimiters alone are refused. The test also makes front() and back() valid below.
    if (text.size() < 3)
        return false;
    const QChar open = text.front(), close = text.back();
    const bool quoted = open == QLatin1Char('"') && close == QLatin1Char('"');
    const bool bracketed = open == QLatin1Char('<') && close == QLatin1Char('>');
    // The delimiters have to match, and only what is between them is tested. For "a.h" in quotes
    // the size is 5, so mid(1, 3) gives a.h.
    return (quoted || bracketed) && IsIncludeName(text.mid(1, text.size() - 2));
}

// VariableProblem refuses these names only for a widget that has the block: inside it the local
// would hide the member of that name. A local added to the generated block has to be added here as
// well.
QStringList BlockLocals(Block block)
{
    // As the widget code declares them in its blocks.
    switch (block) {
    case Block::Palette:
        return {QStringLiteral("normal"), QStringLiteral("disabled"), QStringLiteral("active"),
                QStringLiteral("palette")};
    case Block::Font:
        return {QStringLiteral("font")};
    case Block::Pixmap:
        return {QStringLiteral("pixmap")};
    case Block::Tabs:
        return {QStringLiteral("tab")};
    }
    return {};
}

// UsedNames claims these for the whole class, unlike the locals, since a member of the same name
// would hide the class wherever the class's code names it.
QStringList BlockClasses(Block block)
{
    switch (block) {
    case Block::Palette:
        return {QStringLiteral("QColorGroup"), QStringLiteral("QColor"), QStringLiteral("QRgb"),
                QStringLiteral("QPalette")};
    case Block::Font:
        return {QStringLiteral("QFont")};
    case Block::Pixmap:
        return {QStringLiteral("QPixmap")};
    case Block::Tabs:
        return {QStringLiteral("QTab")};
    }
    return {};
}

// Walks the signature as the preprocessor would read a macro argument. An empty signature has no
// problem here, and whether the text is a proper function signature is not tested.
QString MacroArgumentProblem(const QString& signature)
{
    int depth = 0;
    for (qsizetype i = 0; i < signature.size(); ++i) {
        const QChar c = signature.at(i);
        // Behind the last character `next` is a null QChar, which equals none of the characters it
        // is compared with.
        const QChar next = i + 1 < signature.size() ? signature.at(i + 1) : QChar();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            return QStringLiteral("holds a quote or a backslash, which SIGNAL() and SLOT() cannot take");
        if (c == QLatin1Char('/') && (next == QLatin1Char('/') || next == QLatin1Char('*')))
            return QStringLiteral("holds \"//\" or \"/*\", which would start a comment");
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("holds a control character");
        if (c == QLatin1Char('?') && next == QLatin1Char('?') && i + 2 < signature.size() &&
            isTrigraphEnd(signature.at(i + 2)))
            return QStringLiteral("holds the trigraph \"%1\"").arg(signature.mid(i, 3));
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            // Tested at each closing parenthesis, because a count at the end alone would accept
            // ")(": it goes to -1 and back to 0.
            if (--depth < 0)
                return QStringLiteral("holds parentheses that do not pair");
        } else if (c == QLatin1Char(',') && depth == 0) {
            return QStringLiteral("holds a comma outside parentheses, which would give SIGNAL() or SLOT() "
                                  "two arguments");
        }
    }
    // A depth above 0 means a parenthesis was left open, as in "set(int", which ends at 1.
    return depth == 0 ? QString() : QStringLiteral("holds parentheses that do not pair");
}

// Tests the two names by themselves, with no knowledge of the dialog; the CodeNames method of this
// name calls it first. The phrase returned already says which name it is about, so it is not meant
// for NameMessage.
QString DataNamesProblem(const QString& dataVarName, const QString& dataLenName)
{
    // The generated code declares both names and loads the bitmap from them.
    const struct
    {
        const QString& name;
        const char* what;
    } names[] = {{dataVarName, "the data variable name"}, {dataLenName, "the data length name"}};
    for (const auto& n : names) {
        const QString what = QString::fromLatin1(n.what);
        if (n.name.isEmpty())
            return what + QStringLiteral(" is empty");
        // IsIdentifier and NameProblem apply the same form, keyword and macro tests, so a name
        // refused here has a phrase to show.
        if (!IsIdentifier(n.name))
            return what + QStringLiteral(" \"") + n.name + QStringLiteral("\" ") + NameProblem(n.name);
    }
    if (dataVarName == dataLenName)
        return QStringLiteral("the data variable and the data length have the same name \"") + dataVarName +
               QStringLiteral("\"");
    return QString();
}

// Returns a whole sentence, or an empty string when the files can be written side by side. `at`
// may be null; otherwise it receives the index of the file at fault, or -1 when there is none.
QString FileNamesProblem(const QList<FileName>& files, int* at)
{
    for (qsizetype i = 0; i < files.size(); ++i) {
        const FileName& file = files.at(i);
        // Set before the tests, so that each return below leaves the right index behind.
        if (at)
            *at = int(i);
        // The banner quotes the name inside a comment.
        if (file.name.contains(QLatin1String("*/")))
            return capitalized(file.what) + QStringLiteral(" ") + file.name +
                   QStringLiteral(" holds \"*/\", which would end the comment at the top of the generated "
                                  "file.");
        if (file.name.contains(QLatin1String("/*")))
            return capitalized(file.what) + QStringLiteral(" ") + file.name +
                   QStringLiteral(" holds \"/*\", which would open a comment inside the comment at the top "
                                  "of the generated file.");
    }
    // Each pair is compared once, after the names have all passed the comment tests. Of two names
    // for one file the later one is reported in `at`.
    for (qsizetype i = 0; i < files.size(); ++i)
        for (qsizetype j = i + 1; j < files.size(); ++j) {
            const FileName& a = files.at(i);
            const FileName& b = files.at(j);
            if (at)
                *at = int(j);
            // Empty names are left out: an empty name resolves to the current directory, so two of
            // them would count as one file.
            if (!a.name.isEmpty() && !b.name.isEmpty() && sameFile(a.name, b.name))
                return capitalized(a.what) + QStringLiteral(" ") + a.name + QStringLiteral(" and ") + b.what +
                       QStringLiteral(" ") + b.name +
                       QStringLiteral(" name one file: one generated file would overwrite the other.");
        }
    if (at)
        *at = -1;
    return QString();
}

QString CodeNames::Widget::VariableName() const
{
    // The prefix is also put together in LocalProblem, and the two have to agree or clashes
    // between locals go unnoticed. A widget "ok" without a variable becomes "paneforge_ok".
    return variable.isEmpty() ? QStringLiteral("paneforge_") + name : variable;
}

void CodeNames::TakeLayoutCode(const QString& code)
{
    // Every layout is declared on a line of its own: a tab, its class, "* ",
    // its local and " = new ".
    static const QRegularExpression declaration(
        QStringLiteral("^\\t([A-Za-z_][A-Za-z0-9_]*)\\* ([A-Za-z_][A-Za-z0-9_]*) = new "),
        QRegularExpression::MultilineOption);
    // With the multiline option "^" matches at the start of each line. A line of a tab and
    // "QBoxLayout* top = new QBoxLayout" gives the class QBoxLayout and the local top. What is
    // found is added to what earlier calls took; a class is kept once, while repeated locals fall
    // together in MakeIndex.
    for (auto match = declaration.globalMatch(code); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (!layoutClasses.contains(m.captured(1)))
            layoutClasses.append(m.captured(1));
        layoutLocals.append(m.captured(2));
    }
}

// Whether the generated class declares the connection's slot itself, and so takes up its name. A
// slot that is not declared is left out of the name tests.
bool CodeNames::Declared(const Connection& connection) const
{
    if (connection.access != 1 && connection.access != 2)
        return false;
    // Only a base named exactly QDialog is known to have these.
    return baseClass != QLatin1String("QDialog") || !DialogSlotList().contains(connection.slotSignature);
}

// Maps each name the generated code claims, whatever the widgets' variables are called, to the
// phrase that says why it is taken.
QHash<QString, QString> CodeNames::UsedNames() const
{
    QHash<QString, QString> used;
    // The first reason given for a name stays, so the order of the calls below decides which
    // message a name claimed twice gets. Empty names are passed over, which lets an unset base or
    // data class through without a test.
    auto add = [&used](const QString& name, const QString& what) {
        if (!name.isEmpty() && !used.contains(name))
            used.insert(name, what);
    };
    const QString called = calledProblem();
    // Only the function that is called is claimed: when `placed` is set, "resize" stays free for a
    // variable.
    add(placed ? QStringLiteral("setGeometry") : QStringLiteral("resize"), called);
    add(QStringLiteral("setMinimumSize"), called);
    add(QStringLiteral("setMaximumSize"), called);
    if (caption)
        add(QStringLiteral("setCaption"), called);
    // One connection anywhere is enough to claim "connect", so the search ends at the first.
    for (const Widget& w : widgets)
        if (!w.connections.isEmpty()) {
            add(QStringLiteral("connect"), called);
            break;
        }
    // A qualified class is found whatever a member is named.
    const QString named = QStringLiteral("is a class the generated code names");
    auto addClass = [&add, &named](const QString& name) {
        if (!name.contains(QLatin1String("::")))
            add(name, named);
    };
    addClass(QStringLiteral("QWidget"));
    addClass(baseClass);
    for (const Widget& w : widgets) {
        addClass(w.className);
        for (Block block : w.blocks)
            for (const QString& name : BlockClasses(block))
                addClass(name);
    }
    for (const QString& name : layoutClasses)
        addClass(name);
    add(dataName, QStringLiteral("is the name of the data class"));
    // For a data class "PanelData" this claims "PanelData_included". A guard is a macro, so the
    // preprocessor would replace a variable of that name.
    if (!dataName.isEmpty())
        add(dataName + QStringLiteral("_included"), guardProblem());
    if (!className.isEmpty())
        add(className + QStringLiteral("_included"), guardProblem());
    return used;
}

// A widget goes into exactly one of the two hashes, by whether it has a variable. Both allow a
// name several times, so that a clash between two widgets is still there to be found.
CodeNames::Index CodeNames::MakeIndex() const
{
    Index index;
    index.used = UsedNames();
    for (int i = 0; i < widgets.size(); ++i) {
        const Widget& w = widgets.at(i);
        if (w.variable.isEmpty())
            index.locals.insert(w.VariableName(), i);
        else
            index.variables.insert(w.variable, i);
        for (const Connection& c : w.connections)
            if (Declared(c))
                index.declaredSlots.insert(c.slot);
    }
    index.layoutLocals = QSet<QString>(layoutLocals.begin(), layoutLocals.end());
    return index;
}

// Makes a new index for the one question. Code that asks about many widgets should make the index
// once and use the other form, as Problem does.
QString CodeNames::VariableProblem(int index, const QString& variable) const
{
    return VariableProblem(MakeIndex(), index, variable);
}

// `variable` need not be the widget's present one, so a new name can be tried before it is set. An
// index outside the list, such as -1, asks for no widget in particular: the tests of the widget's
// own blocks are then skipped.
QString CodeNames::VariableProblem(const Index& names, int index, const QString& variable) const
{
    QString problem = NameProblem(variable);
    if (!problem.isEmpty())
        return problem;
    if (variable == QLatin1String("name") || variable == QLatin1String("parent"))
        return QStringLiteral("is an argument of the generated constructor");
    if (const auto it = names.used.constFind(variable); it != names.used.constEnd())
        return it.value();
    if (index >= 0 && index < widgets.size()) {
        const Widget& own = widgets.at(index);
        for (Block block : own.blocks)
            if (BlockLocals(block).contains(variable))
                return QStringLiteral("is a local variable of the widget's generated %1 block")
                    .arg(QLatin1String(blockName(block)));
        if (own.dataArrays && (variable == own.dataVarName || variable == own.dataLenName))
            return QStringLiteral("is a data name of the widget's bitmap");
    }
    // The widget's own entry is passed over, or a variable that is kept as it is would clash with
    // itself.
    if (const int other = otherThan(names.variables, variable, index); other >= 0)
        return QStringLiteral("is the variable of the widget %1 too").arg(widgets.at(other).name);
    // These keys carry the prefix, so a variable "paneforge_ok" clashes with a widget "ok" that
    // has no variable.
    if (const int other = otherThan(names.locals, variable, index); other >= 0)
        return QStringLiteral("is the local variable of the widget %1").arg(widgets.at(other).name);
    if (names.declaredSlots.contains(variable))
        return QStringLiteral("is a slot of the dialog");
    if (names.layoutLocals.contains(variable))
        return QStringLiteral("is a local variable of the generated layout code");
    return QString();
}

QString CodeNames::LocalProblem(int index, const QString& name) const
{
    return LocalProblem(MakeIndex(), index, name);
}

// Takes the widget's name, not the local made from it; the phrases about clashes refer to the
// local.
QString CodeNames::LocalProblem(const Index& names, int index, const QString& name) const
{
    // An empty name gives the local "paneforge_".
    if (!name.isEmpty() && !HasIdentifierForm(name))
        return QStringLiteral("is no C++ identifier");
    const QString local = QStringLiteral("paneforge_") + name;
    if (const int other = otherThan(names.variables, local, index); other >= 0)
        return QStringLiteral("is the variable of the widget %1").arg(widgets.at(other).name);
    if (const int other = otherThan(names.locals, local, index); other >= 0)
        return QStringLiteral("is the local variable of the widget %1 too").arg(widgets.at(other).name);
    if (names.layoutLocals.contains(local))
        return QStringLiteral("is a local variable of the generated layout code");
    return QString();
}

QString CodeNames::SlotProblem(const QString& slot) const
{
    return SlotProblem(MakeIndex(), slot);
}

QString CodeNames::SlotProblem(const Index& names, const QString& slot) const
{
    QString problem = NameProblem(slot);
    if (!problem.isEmpty())
        return problem;
    // A slot's name is followed by a parenthesis where it is declared, which is just where a
    // function-like macro would be expanded.
    if (IsFunctionMacro(slot))
        return macroProblem();
    // The slot's own connection calls connect.
    if (slot == QLatin1String("connect"))
        return calledProblem();
    if (const auto it = names.used.constFind(slot); it != names.used.constEnd())
        return it.value();
    // No widget is left out, since a slot and a variable are members of one class even when both
    // belong to the same widget.
    if (const int owner = otherThan(names.variables, slot, -1); owner >= 0)
        return QStringLiteral("is the variable of the widget %1").arg(widgets.at(owner).name);
    return QString();
}

QString CodeNames::DataNamesProblem(int index, const QString& dataVarName, const QString& dataLenName) const
{
    // The namespace has to be written out, because inside the class the member function of this
    // name hides the free one.
    QString problem = CppNames::DataNamesProblem(dataVarName, dataLenName);
    if (!problem.isEmpty())
        return problem;
    // Declared in the bitmap block, before which the widget is named.
    const struct
    {
        const QString& name;
        const char* what;
    } names[] = {{dataVarName, "the data variable name"}, {dataLenName, "the data length name"}};
    for (const auto& n : names) {
        const QString quoted =
            QString::fromLatin1(n.what) + QStringLiteral(" \"") + n.name + QStringLiteral("\" ");
        if (BlockLocals(Block::Pixmap).contains(n.name))
            return quoted + QStringLiteral("is a local variable of the widget's generated bitmap block");
        // VariableName covers both cases, the member variable and the local made from the name;
        // only the wording differs.
        if (index >= 0 && index < widgets.size() && n.name == widgets.at(index).VariableName())
            return quoted + (widgets.at(index).variable.isEmpty()
                                 ? QStringLiteral("is the widget's local variable")
                                 : QStringLiteral("is the widget's variable"));
        if ((!dataName.isEmpty() && n.name == dataName + QStringLiteral("_included")) ||
            (!className.isEmpty() && n.name == className + QStringLiteral("_included")))
            return quoted + guardProblem();
    }
    return QString();
}

QString CodeNames::DataNameProblem(const QString& name) const
{
    QString problem = NameProblem(name);
    if (!problem.isEmpty())
        return problem;
    // Comes before the general test, which would find the base class too but call it just a class
    // the generated code names.
    if (name == baseClass)
        return QStringLiteral("is the name of its base class");
    // The tests run on a copy without the present data name, as otherwise keeping that name would
    // be reported as a clash with itself. The class name stays in, so its guard is still compared.
    CodeNames others = *this;
    others.dataName.clear();
    const QHash<QString, QString> used = others.UsedNames();
    if (const auto it = used.constFind(name); it != used.constEnd())
        return it.value();
    for (const Widget& w : widgets) {
        if (w.variable == name)
            return QStringLiteral("is the variable of the widget %1").arg(w.name);
        for (const Connection& c : w.connections)
            if (c.slot == name && Declared(c))
                return QStringLiteral("is a slot of the dialog");
    }
    return QString();
}

QString CodeNames::ClassNameProblem(const QString& name) const
{
    QString problem = NameProblem(name);
    if (!problem.isEmpty())
        return problem;
    if (name == dataName)
        return QStringLiteral("is the data class name too, so the class would derive from itself");
    // The present class name and its guard are about to be replaced, so they must not count.
    // Clearing the data name takes its guard out of the map as well, which is why that guard is
    // compared separately below.
    CodeNames others = *this;
    others.className.clear();
    others.dataName.clear();
    const QHash<QString, QString> used = others.UsedNames();
    if (const auto it = used.constFind(name); it != used.constEnd())
        return it.value();
    if (!dataName.isEmpty() && name == dataName + QStringLiteral("_included"))
        return guardProblem();
    return QString();
}

// Returns the first problem as a full sentence, in the order of the widgets, or an empty string.
// The class name and the data class name are not judged here; ClassNameProblem and DataNameProblem
// do that.
QString CodeNames::Problem() const
{
    // Made once for the whole walk: an index for each widget would go through all the widgets
    // again each time.
    const Index names = MakeIndex();
    for (int i = 0; i < widgets.size(); ++i) {
        const Widget& w = widgets.at(i);
        const QString who = QStringLiteral("the widget ") + w.name;
        if (!w.variable.isEmpty()) {
            const QString problem = VariableProblem(names, i, w.variable);
            if (!problem.isEmpty())
                return NameMessage(QStringLiteral("The variable of ") + who, w.variable, problem);
        } else {
            const QString problem = LocalProblem(names, i, w.name);
            // Names the widget itself rather than its local, since the name is what has to be
            // changed.
            if (problem == QLatin1String("is no C++ identifier"))
                return QStringLiteral("The widget \"") + w.name +
                       QStringLiteral("\" has no variable, and its name is no C++ identifier: the generated "
                                      "code could not name it. Give it a variable or a name of letters, "
                                      "digits and \"_\".");
            if (!problem.isEmpty())
                return NameMessage(QStringLiteral("The local variable of ") + who, w.VariableName(), problem);
        }
        if (!IsClassName(w.className))
            return UnusableNameMessage(QStringLiteral("The class of ") + who, w.className, true);
        if (!IsIncludeText(w.header))
            return QStringLiteral("The header file of ") + who + QStringLiteral(", ") + w.header +
                   QStringLiteral(", cannot be included: it needs a name without quotes, angle brackets, "
                                  "control characters or trigraphs.");
        for (const Connection& c : w.connections) {
            // A slot of the base class is only named inside SLOT().
            if (Declared(c)) {
                const QString problem = SlotProblem(names, c.slot);
                if (!problem.isEmpty())
                    return NameMessage(QStringLiteral("The slot of a connection of ") + who, c.slot, problem);
            }
            // Both signatures are tested for inherited slots too, because they stand inside
            // SIGNAL() and SLOT() whether or not the class declares the slot.
            const struct
            {
                const QString& signature;
                const char* what;
            } signatures[] = {{c.signalSignature, "signal"}, {c.slotSignature, "slot"}};
            for (const auto& s : signatures) {
                const QString problem = MacroArgumentProblem(s.signature);
                if (!problem.isEmpty())
                    return QStringLiteral("The %1 of a connection of ").arg(QLatin1String(s.what)) + who +
                           QStringLiteral(", \"") + s.signature + QStringLiteral("\", ") + problem +
                           QStringLiteral(": the generated code could not compile it.");
            }
        }
        if (w.dataArrays) {
            // The phrase already holds the quoted data name, so it is set into the sentence
            // directly instead of going through NameMessage.
            const QString problem = DataNamesProblem(i, w.dataVarName, w.dataLenName);
            if (!problem.isEmpty())
                return QStringLiteral("The bitmap of ") + who + QStringLiteral(" is loaded from data, but ") +
                       problem + QStringLiteral(".");
        }
    }
    return QString();
}

} // namespace CppNames
