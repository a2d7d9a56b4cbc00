/*
 * Turns a dialog's widgets, held in z-order, into the C++ header and source of its Data class.
 * WriteHeader declares slots and member pointers, and WriteSource writes a constructor that
 * creates the widgets, sets them up, adds the layout code and sets the geometry. Both pass slots
 * through OwnSlot, so for the same base class the slots declared are the slots given bodies.
 * CodeNames gathers the names this code will use without writing any files. SetGeometry and a
 * layout writer, where wanted, have to be given before the source is written.
 */
#include "codegen/dataclasswriter.h"

#include "codegen/classfilewriter.h"
#include "documents/cppnames.h"
#include "documents/enumnames.h"
#include "widgets/dlgbuttongroup.h"
#include "widgets/dlgtabbar.h"
#include "widgets/dlgwidget.h"

#include <QSet>
#include <QTextStream>
#include <QWidget>

namespace {

// Keeps the first occurrence of each text.
class OrderedSet
{
public:
    bool insert(const QString& text)
    {
        if (seen.contains(text))
            return false;
        seen.insert(text);
        items.append(text);
        return true;
    }
    bool contains(const QString& text) const { return seen.contains(text); }
    const QStringList& list() const { return items; }

private:
    // The set answers whether a text was seen, the list keeps the order of arrival. Writing from
    // the set instead would let the generated order change between runs, since a QSet has no fixed
    // order.
    QSet<QString> seen;
    QStringList items;
};

// Whether an argument list names a type beyond the fundamental ones (a
// class such as QListViewItem or QPoint), which must be declared where a
// slot taking it is declared.
bool namesClassType(const QString& args)
{
    static const QSet<QString> fundamental = {
        QStringLiteral("const"),    QStringLiteral("volatile"), QStringLiteral("signed"),
        QStringLiteral("unsigned"), QStringLiteral("char"),     QStringLiteral("short"),
        QStringLiteral("int"),      QStringLiteral("long"),     QStringLiteral("float"),
        QStringLiteral("double"),   QStringLiteral("bool"),     QStringLiteral("void")};
    // Splits the list into identifiers and stops at the first one outside the set. "const
    // QString&, int" passes over "const" and returns true at "QString", while "unsigned int, bool"
    // runs to the end and returns false. A parameter name or typedef would count as a class too.
    qsizetype i = 0;
    while (i < args.size()) {
        const QChar c = args.at(i);
        if (!c.isLetter() && c != u'_') {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < args.size() && (args.at(i).isLetterOrNumber() || args.at(i) == u'_'))
            ++i;
        if (!fundamental.contains(args.mid(start, i - start)))
            return true;
    }
    return false;
}

void writeSlotDeclarations(QTextStream& s, const QStringList& signatures)
{
    for (const QString& signature : signatures)
        s << "    virtual void " << signature << ";\n";
}

} // namespace

DataClassWriter::DataClassWriter(const QList<DlgWidget*>& zOrder, QWidget* frame)
    : widgets(zOrder), frame(frame)
{
    byLiveWidget.reserve(widgets.size());
    // Widgets without a live widget stay out of the map, so Container cannot find them as the
    // parent of another.
    for (DlgWidget* w : widgets)
        if (w->GetWidget())
            byLiveWidget.insert(w->GetWidget(), w);
    // Only a starting value, which SetGeometry replaces.
    if (frame)
        size = frame->size();
}

void DataClassWriter::SetGeometry(const QPoint& pos, const QSize& dialogSize, const QSize& min,
                                  const QSize& max)
{
    // A negative x or y means the dialog has no set position, and the constructor then only
    // resizes it.
    initialPos = pos;
    size = dialogSize;
    minSize = min;
    maxSize = max;
}

// Tells whether the Data class itself must declare and define the slot. Slots marked BaseClass are
// inherited, and so are those in DialogSlotList when the base is QDialog. Declaring them again
// would override working slots with empty bodies.
bool DataClassWriter::OwnSlot(int access, const QString& signature, const QString& baseClass)
{
    if (access == BaseClass)
        return false;
    // Only a base named exactly QDialog is known to have these.
    return baseClass != QLatin1String("QDialog") || !DialogSlotList().contains(signature);
}

// Sorts the slots by access, each signature once, replacing what the two lists held. A slot
// connected as public in one place and as protected in another is declared only as public, since
// C++ does not allow it to be declared twice in one class.
void DataClassWriter::CollectSlots(const QString& baseClass, QStringList& publicSlots,
                                   QStringList& protectedSlots) const
{
    OrderedSet publics, protecteds;
    for (const DlgWidget* w : widgets)
        for (const SignalConnection* c : w->GetConnections()) {
            const QString signature = c->GetSlot();
            if (!OwnSlot(c->access, signature, baseClass))
                continue;
            if (c->access == Public)
                publics.insert(signature);
            else if (c->access == Protected)
                protecteds.insert(signature);
        }
    publicSlots = publics.list();
    protectedSlots.clear();
    // This has to wait until all connections are read, as the public use may come after the
    // protected one. With foo() protected on the first widget and public on the second, both sets
    // hold foo(), and it is left out here.
    for (const QString& signature : protecteds.list())
        if (!publics.contains(signature))
            protectedSlots << signature;
}

QStringList DataClassWriter::SlotBodies(const QString& baseClass) const
{
    // One set serves both accesses, so a slot used as public and as protected still gets a single
    // definition.
    OrderedSet bodies;
    for (const DlgWidget* w : widgets)
        for (const SignalConnection* c : w->GetConnections())
            if ((c->access == Public || c->access == Protected) &&
                OwnSlot(c->access, c->GetSlot(), baseClass))
                bodies.insert(c->GetSlot());
    return bodies.list();
}

QStringList DataClassWriter::Includes(bool members) const
{
    OrderedSet includes;
    // With members true this picks the headers of widgets that have a member variable, plus those
    // whose slot declarations name a class. With members false it picks those of widgets without a
    // variable. A widget without a variable whose slot takes a class is therefore included by both
    // generated files.
    for (DlgWidget* w : widgets)
        if (w->HasVariable() == members || (members && DeclaresSlotOfItsClasses(w)))
            includes.insert(w->GetHeaderFile());
    return includes.list();
}

bool DataClassWriter::DeclaresSlotOfItsClasses(const DlgWidget* widget)
{
    // Slots of the base class are only named inside SLOT(); the base's
    // dialog slots take no class.
    for (const SignalConnection* c : widget->GetConnections())
        if (c->access != BaseClass && namesClassType(c->args))
            return true;
    return false;
}

CppNames::CodeNames DataClassWriter::CodeNames() const
{
    CppNames::CodeNames names;
    // The same test by which WriteSource chooses setGeometry, and the two must stay alike.
    // Position 0,0 counts as placed, -1,5 does not.
    names.placed = initialPos.x() >= 0 && initialPos.y() >= 0;
    names.widgets.reserve(widgets.size());
    for (DlgWidget* w : widgets)
        names.widgets.append(WidgetCode(w));
    // The layout code is produced into a string just to take its names. WriteSource calls the same
    // writer again, so it must be able to run more than once with the same result.
    if (layoutWriter) {
        QString code;
        QTextStream s(&code);
        layoutWriter(s);
        s.flush();
        names.TakeLayoutCode(code);
    }
    return names;
}

CppNames::CodeNames::Widget DataClassWriter::WidgetCode(DlgWidget* widget)
{
    CppNames::CodeNames::Widget code;
    code.name = widget->GetName();
    code.variable = widget->GetVariable();
    code.className = widget->GetWidgetClassName();
    code.header = widget->GetHeaderFile();
    // The blocks GenerateProperties writes in braces of their own.
    if (widget->HasOwnPalette())
        code.blocks << CppNames::Block::Palette;
    if (widget->HasOwnFont())
        code.blocks << CppNames::Block::Font;
    bool use = false, fromData = false, ignoredFlag = false;
    QString ignored;
    widget->GetBitmapSettings(use, ignoredFlag, ignoredFlag, fromData, code.dataVarName, code.dataLenName,
                              ignored);
    if (use)
        code.blocks << CppNames::Block::Pixmap;
    // A bitmap set to come from data but not in use needs no arrays.
    code.dataArrays = use && fromData;
    // The cast gives null for other kinds of widget, and a tab bar without labels adds no block.
    if (const auto* tabBar = qobject_cast<const DlgTabBar*>(widget);
        tabBar && !tabBar->GetTabLabels().isEmpty())
        code.blocks << CppNames::Block::Tabs;
    for (const SignalConnection* c : widget->GetConnections())
        code.connections.append({c->access, c->slot, c->GetSignal(), c->GetSlot()});
    return code;
}

// Returns the message for the first widget in z-order that has a problem, or an empty string when
// there is none.
QString DataClassWriter::BitmapDataProblem() const
{
    for (const DlgWidget* w : widgets) {
        const QString problem = w->BitmapDataProblem();
        if (!problem.isEmpty())
            return QStringLiteral("The widget ") + w->GetName() +
                   QStringLiteral(" loads its bitmap from data, but ") + problem +
                   QStringLiteral(". Nothing was generated.");
    }
    return QString();
}

void DataClassWriter::WriteHeader(QTextStream& s, const QString& dataName, const QString& baseClass,
                                  const QString& baseInclude) const
{
    s << "#ifndef " << dataName << "_included\n";
    s << "#define " << dataName << "_included\n";
    s << "\n";
    s << "#include " << baseInclude << "\n";
    for (const QString& include : Includes(true))
        s << "#include " << include << "\n";
    s << "\n";
    s << "class " << dataName << " : public " << baseClass << "\n";
    s << "{\n";
    s << "    Q_OBJECT\n";
    s << "\n";
    ClassFileWriter::WriteStructors(s, dataName);
    QStringList publicSlots, protectedSlots;
    CollectSlots(baseClass, publicSlots, protectedSlots);
    s << "public slots:\n\n";
    writeSlotDeclarations(s, publicSlots);
    s << "\n";
    s << "protected slots:\n\n";
    writeSlotDeclarations(s, protectedSlots);
    s << "\n";
    s << "protected:\n";
    // These are the pointers the constructor fills in. Widgets without a variable get a local one
    // in GenerateWidgetCode instead.
    for (DlgWidget* w : widgets)
        if (w->HasVariable())
            s << "    " << w->GetWidgetClassName() << "* " << w->GetVariable() << ";\n";
    s << "\n";
    s << "};\n";
    s << "\n";
    s << "#endif // " << dataName << "_included\n";
}

void DataClassWriter::WriteSource(QTextStream& s, const QString& dataHeader, const QString& dataName,
                                  const QString& baseClass, bool isDialog, bool isModal,
                                  int windowFlags) const
{
    s << "#include <qpixmap.h>\n";
    s << "#include <qlayout.h>\n";
    s << "#include \"" << dataHeader << "\"\n";
    s << "\n";
    s << "#define Inherited " << baseClass << "\n";
    s << "\n";
    for (const QString& include : Includes(false))
        s << "#include " << include << "\n";
    s << "\n";
    ClassFileWriter::WriteConstructorHead(s, dataName);
    // A dialog base takes the modal flag between name and window flags, so a modal dialog with
    // flags 0 gives "Inherited( parent, name, TRUE, 0 )". Other bases have no such argument, and
    // isModal is ignored for them.
    if (isDialog)
        s << "\tInherited( parent, name, " << (isModal ? "TRUE" : "FALSE") << ", " << windowFlags << " )\n";
    else
        s << "\tInherited( parent, name, " << windowFlags << " )\n";
    s << "{\n";
    // Containers come first here, because each creation names its parent's variable, which must
    // already be declared and set.
    for (DlgWidget* w : CreationOrder())
        GenerateWidgetCode(w, s);
    {
        // Not named again, but it lives exactly as long as the loop below, and the braces end it
        // before the layout is written. The loop itself waits until every widget is created, so
        // its code can name any of them.
        const DlgButtonGroup::InsertIndex buttons(widgets);
        for (DlgWidget* w : widgets)
            GenerateWidgetPostCode(w, s);
    }
    // The layout code follows the creation of all widgets, so the variables it places already
    // exist.
    if (layoutWriter)
        layoutWriter(s);
    if (initialPos.x() >= 0 && initialPos.y() >= 0)
        s << "\tsetGeometry( " << initialPos.x() << "," << initialPos.y() << ", " << size.width() << ","
          << size.height() << " );\n";
    else
        s << "\tresize( " << size.width() << "," << size.height() << " );\n";
    s << "\tsetMinimumSize( " << minSize.width() << ", " << minSize.height() << " );\n";
    s << "\tsetMaximumSize( " << maxSize.width() << ", " << maxSize.height() << " );\n";
    s << "}\n";
    s << "\n\n";
    ClassFileWriter::WriteDestructor(s, dataName);
    // The base class must be the one given to WriteHeader, or slots would be declared without a
    // body or defined without a declaration.
    for (const QString& signature : SlotBodies(baseClass))
        s << "void " << dataName << "::" << signature << "\n{\n}\n";
}

// Null means that the widget sits directly in the dialog, and its generated parent is then "this".
// A widget without a live parent gives the same.
DlgWidget* DataClassWriter::Container(const DlgWidget* widget) const
{
    // Walk up past widgets of the toolkit's own (viewports and the like)
    // to the frame or the nearest registered widget.
    for (const QWidget* p = widget->GetLiveParent(); p && p != frame; p = p->parentWidget())
        if (DlgWidget* container = byLiveWidget.value(p))
            return container;
    return nullptr;
}

// Keeps the z-order except where a container has to move ahead of what it holds. For button,
// group, label with the button inside the group, the button's chain is button, group and is added
// reversed. The group's own turn then adds nothing, and the result is group, button, label.
QList<DlgWidget*> DataClassWriter::CreationOrder() const
{
    QList<DlgWidget*> order;
    order.reserve(widgets.size());
    QSet<const DlgWidget*> placed;
    placed.reserve(widgets.size());
    QList<DlgWidget*> chain;
    for (DlgWidget* w : widgets) {
        // The widget and those of its containers not placed yet, outermost last.
        chain.clear();
        // Stopping at the first placed container is enough, since its own containers were placed
        // together with it or earlier.
        for (DlgWidget* c = w; c && !placed.contains(c); c = Container(c)) {
            chain.append(c);
            placed.insert(c);
        }
        for (auto it = chain.crbegin(); it != chain.crend(); ++it)
            order.append(*it);
    }
    return order;
}

void DataClassWriter::GenerateWidgetCode(DlgWidget* widget, QTextStream& s) const
{
    const QString variable = widget->GetVariableName();
    // A widget with a variable is already a member of the class. A local of the same name would
    // hide it and leave the member unset.
    if (!widget->HasVariable())
        s << "\t" << widget->GetWidgetClassName() << "* " << variable << ";\n";
    const DlgWidget* container = Container(widget);
    const QString parent = container ? container->GetVariableName() : QStringLiteral("this");
    widget->GenerateCreation(s, variable, parent);
    widget->GenerateProperties(s, "\t" + variable + widget->GetMemberOperator(), widgets);
    s << "\n";
}

void DataClassWriter::GenerateWidgetPostCode(DlgWidget* widget, QTextStream& s) const
{
    // Builds the same prefix as GenerateWidgetCode and relies on the variable declared there, so
    // it must be written into the same constructor body, after it.
    widget->GeneratePostCreation(s, "\t" + widget->GetVariableName() + widget->GetMemberOperator(), widgets);
}
