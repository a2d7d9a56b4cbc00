/*
 * Keeps one dialog document: text fields, base class and flags in its own members, the widgets in
 * a widget set. Loading runs a parser whose signals fill those members and hand the layout block
 * to the widget set; saving writes the same text form back in an encoding chosen from the one
 * found at loading. Cut, copy and paste pass a piece of that form through the owner's buffer and
 * transfer file. In batch mode the widget set exists but the editing window does not, so code that
 * touches the window has to test for it first. The parser exists just for the length of one read.
 */
#include "documents/dialog.h"
#include "codegen/dialoggenerator.h"

#include "documents/dlgparser.h"
#include "documents/propertyforms.h"
#include "editor/dialogwnd.h"
#include "editor/widgetlayout.h"
#include "layout/layouthelper.h"
#include "layout/layoutwnd.h"
#include "shell/projectwnd.h"
#include "shell/prompt.h"
#include "shell/safefile.h"
#include "shell/showinfront.h"

#include <QCoreApplication>
#include <QTextStream>

#include <new>

namespace {

// The position of an entry in the table below is the value kept in WindowBaseClass, so the table
// must stay in the order of the base class constants, with "Custom" at the place of BaseCustom.
struct BaseClassEntry
{
    const char* name;
    // Null for the custom entry, whose header comes from the document instead.
    const char* header;
};

const BaseClassEntry baseClasses[] = {{"QDialog", "<qdialog.h>"},
                                      {"QTabDialog", "<qtabdlg.h>"},
                                      {"QWidget", "<qwidget.h>"},
                                      {"QFrame", "<qframe.h>"},
                                      {"Custom", nullptr}};

} // namespace

// After either branch WidgetSet is set, so later code uses it without a test; window is set in the
// second branch alone.
Dialog::Dialog(ProjectWnd* owner, const QString& name) : DlgObject(owner, name)
{
    // Batch generation shows nothing: the widget set keeps the model alone,
    // without a window, live widgets or menus.
    if (Prompt::isBatchMode()) {
        WidgetSet = new WidgetLayout(nullptr, "");
    } else {
        CreateWindow();
        BuildMenus();
    }
    status = StatusNone;
}

Dialog::~Dialog()
{
    // The window owns the widget set it handed out in CreateWindow(), so deleting both would free
    // the widget set twice. Without a window the document owns it.
    if (window)
        delete window;
    else
        delete WidgetSet;
}

// The editing window with its widget set; the window's Closed() hides the document.
void Dialog::CreateWindow()
{
    window = new DialogWnd(this, owner, "");
    WidgetSet = window->GetWidgetLayout();
}

void Dialog::SetName(const QString& name, bool changed)
{
    // The base class takes the name in both modes; what follows only brings the titles on screen
    // into line.
    DlgObject::SetName(name, changed);
    if (!window)
        return;
    window->setWindowTitle(QStringLiteral("Paneforge: ") + name);
    window->setWindowIconText(window->windowTitle());
    WidgetSet->SetLayoutCaption(name);
}

// Joins each pair with a space: "Foo.cpp" and "FooData.cpp" give "Foo.cpp FooData.cpp". Both
// headers are also handed back as the ones to run through moc.
void Dialog::GetGeneratedFiles(QString& sources, QString& headers, QString& mocHeaders)
{
    sources = ClassSource + QLatin1Char(' ') + DataSource;
    headers = ClassHeader + QLatin1Char(' ') + DataHeader;
    mocHeaders = headers;
}

// Unlike the joined form above, this leaves out empty names: with a class source "Foo.cpp" and no
// data source, sources holds one entry. What the lists held before is dropped.
void Dialog::GetGeneratedFileNames(QStringList& sources, QStringList& headers)
{
    sources.clear();
    headers.clear();
    // The loop goes over pointers, so the strings are not copied into the list.
    for (const QString* name : {&ClassSource, &DataSource})
        if (!name->isEmpty())
            sources << *name;
    for (const QString* name : {&ClassHeader, &DataHeader})
        if (!name->isEmpty())
            headers << *name;
}

// A type outside the table gives a null string, so a caller may pass an unchecked number; 2 gives
// "QWidget".
QString Dialog::BaseClassName(int type)
{
    if (type < 0 || type >= int(std::size(baseClasses)))
        return QString();
    return QString::fromLatin1(baseClasses[type].name);
}

QString Dialog::BaseClassHeader(int type, const QString& customBaseHeader)
{
    // Tested before the table is read, because the custom entry has no header there. A custom
    // header "base.h" comes back with its double quotes, while the table's own headers carry angle
    // brackets.
    if (type == BaseCustom)
        return QLatin1Char('"') + customBaseHeader + QLatin1Char('"');
    if (type < 0 || type >= int(std::size(baseClasses)))
        return QString();
    return QString::fromLatin1(baseClasses[type].header);
}

// The inverse of BaseClassName(), comparing case-sensitively: "QFrame" gives 3, "qframe" gives -1.
int Dialog::BaseClassFromName(const QString& name)
{
    for (int i = 0; i < int(std::size(baseClasses)); ++i)
        if (name == QLatin1String(baseClasses[i].name))
            return i;
    return -1;
}

QString Dialog::GetBaseClassName() const
{
    return BaseClassName(WindowBaseClass);
}

QString Dialog::GetBaseClassHeader() const
{
    return BaseClassHeader(WindowBaseClass, CustomBaseHeader);
}

bool Dialog::Load()
{
    // A document without a file name has nothing to read and counts as loaded with its default
    // values.
    if (fileName.isEmpty()) {
        status = StatusLoaded;
        return true;
    }
    if (!ReadFile())
        return false;
    status = StatusLoaded;
    return true;
}

// Returns false only when the parser cannot start on the file. A file that was read in part still
// returns true, and the part left out is noted, which Save() and Generate() consult before they go
// on.
bool Dialog::ReadFile()
{
    parser = new DlgParser(fileName);
    if (!parser->IsOk()) {
        delete parser;
        parser = nullptr;
        return false;
    }
    // Both connections must stand before Parse(), since the signals it sends are the only way the
    // contents reach the document.
    connect(parser, &DlgParser::DlgKeyValue, this, &Dialog::RestoreDialog);
    connect(parser, &DlgParser::NewLayout, this, &Dialog::RestoreLayout);
    const bool whole = parser->Parse();
    // Taken while the parser still exists; Save() starts from it when it picks the encoding to
    // write.
    encoding = parser->Encoding();
    // The restore has to be ended before the widget set is asked whether it is complete. Its own
    // unread part takes precedence over the line at which the parser stopped.
    WidgetSet->EndRestore();
    if (!WidgetSet->RestoredCompletely())
        NoteReadInPart(WidgetSet->UnreadPart());
    else if (!whole)
        NoteReadInPart(QStringLiteral("the lines from line %1 on").arg(parser->LineNumber()));
    else
        NoteReadWhole();
    delete parser;
    parser = nullptr;
    // The frame takes its restored size once the pending layout events are done.
    if (window)
        QCoreApplication::processEvents();
    WidgetSet->ApplyRestoredSize();
    return true;
}

bool Dialog::LoadedCompletely() const
{
    return UnreadPart().isEmpty();
}

// Takes one key and its value at a time, in whatever order the file has them. Unknown keys are
// passed over, and a key that comes twice keeps its last accepted value.
void Dialog::RestoreDialog(QString& key, QString& value)
{
    struct TextField
    {
        const char* key;
        QString Dialog::*field;
    };
    // A new text field needs an entry here, a line in WriteDialogBlock() and an entry in
    // UnstorableField(), or it is lost on reload or saved unchecked.
    static const TextField textFields[] = {{"ClassHeader", &Dialog::ClassHeader},
                                           {"ClassSource", &Dialog::ClassSource},
                                           {"ClassName", &Dialog::ClassName},
                                           {"DataHeader", &Dialog::DataHeader},
                                           {"DataSource", &Dialog::DataSource},
                                           {"DataName", &Dialog::DataName},
                                           {"WindowCaption", &Dialog::WindowCaption},
                                           {"CustomBase", &Dialog::CustomBase},
                                           {"CustomBaseHeader", &Dialog::CustomBaseHeader}};
    for (const TextField& f : textFields) {
        if (key == QLatin1String(f.key)) {
            this->*f.field = value;
            return;
        }
    }
    if (key == QLatin1String("WindowBaseClass")) {
        // An unknown class name gives -1 and leaves the present base class as it is.
        const int type = BaseClassFromName(value);
        if (type >= 0)
            WindowBaseClass = type;
    } else if (key == QLatin1String("IsModal")) {
        // Only the exact word "TRUE" sets the flag; other text clears it.
        IsModal = value == QLatin1String("TRUE");
    } else if (key == QLatin1String("WindowFlags")) {
        // Text that is not a number gives 0, that is, no flags.
        WindowFlags = value.toInt();
    }
}

void Dialog::RestoreLayout()
{
    // RestoreContents() reads on from the same parser that sent the signal, so the block is
    // consumed in the middle of Parse().
    if (parser)
        WidgetSet->RestoreContents(parser);
}

// Writes the keys that RestoreDialog() reads, one to a line with the value in braces, after the
// header line that clipboard text starts with too.
void Dialog::WriteDialogBlock(QTextStream& s) const
{
    const auto line = [&s](const char* key, const QString& value) {
        s << "\t" << key << " {";
        WriteText(s, value) << "}\n";
    };
    s << "Wendlet:v1.2:Dialog:\n";
    s << "Dialog {\n";
    line("ClassHeader", ClassHeader);
    line("ClassSource", ClassSource);
    line("ClassName", ClassName);
    line("DataHeader", DataHeader);
    line("DataSource", DataSource);
    line("DataName", DataName);
    line("WindowBaseClass", GetBaseClassName());
    // The modal flag is stored for the two dialog classes alone; with another base class it is not
    // in the file and takes its default on the next load.
    if (WindowBaseClass == BaseQDialog || WindowBaseClass == BaseQTabDialog) {
        s << "\tIsModal {";
        WriteBool(s, IsModal) << "}\n";
    }
    if (WindowBaseClass == BaseCustom) {
        line("CustomBase", CustomBase);
        line("CustomBaseHeader", CustomBaseHeader);
    }
    if (!WindowCaption.isEmpty())
        line("WindowCaption", WindowCaption);
    s << "\tWindowFlags {" << WindowFlags << "}\n";
    s << "}\n";
}

void Dialog::WriteDocument(QTextStream& stream)
{
    WriteDialogBlock(stream);
    WidgetSet->SaveContents(stream);
}

// Hands over the writer itself, so that the encoding can be chosen by the text the document would
// produce. The document may therefore be written out more than once in a save.
FileEncoding::Kind Dialog::WritingEncoding()
{
    return FileEncoding::ForWriting(encoding, [this](QTextStream& s) { WriteDocument(s); });
}

// Gives the description of the first field whose value the file format cannot hold, or a null
// string when they all fit. The table refers to the members without copying them.
QString Dialog::UnstorableField() const
{
    const struct
    {
        const QString& value;
        const char* description;
    } fields[] = {{ClassHeader, "The class header file name"},
                  {ClassSource, "The class source file name"},
                  {ClassName, "The class name"},
                  {DataHeader, "The data class header file name"},
                  {DataSource, "The data class source file name"},
                  {DataName, "The data class name"},
                  {CustomBase, "The custom base class"},
                  {CustomBaseHeader, "The custom base class header"},
                  {WindowCaption, "The window caption"}};
    for (const auto& f : fields)
        if (!IsStorableValue(f.value))
            return QString::fromLatin1(f.description);
    return QString();
}

// Both refusals come before the file is touched. The encoding, the status and the read notes
// change only after a successful write, so a failed save leaves the document as it was.
bool Dialog::Save()
{
    // A value holding "}" would be read back wrongly; refuse rather than damage the file.
    const QString field = UnstorableField();
    if (!field.isEmpty()) {
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         UnstorableValueMessage(field) + QStringLiteral(" ") + fileName +
                             QStringLiteral(" was not saved."),
                         fileName);
        return false;
    }

    if (!MayReplaceUnreadFile(QStringLiteral("dialog"), QStringLiteral("the dialog shown in the editor")))
        return false;

    // Where memory runs out the write fails, and the old file stays.
    bool outOfMemory = false;
    FileEncoding::Kind written = FileEncoding::Utf8;
    const auto write = [this, &written, &outOfMemory](QTextStream& s) {
        try {
            // Inside the try because choosing the encoding may write the whole document and run
            // out of memory too. It has to be applied before the first character goes to the
            // stream.
            written = WritingEncoding();
            FileEncoding::Apply(s, written);
            WriteDocument(s);
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
            // The exception ends here, and the failed stream status tells SafeFile::Write() not to
            // accept the file.
            s.setStatus(QTextStream::WriteFailed);
        }
    };
    QString error;
    if (!SafeFile::Write(fileName, write, &error)) {
        // The stream's failure would otherwise be reported in place of its real cause.
        if (outOfMemory)
            error = SafeFile::NotEnoughMemoryText();
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         QStringLiteral("Couldn't write ") + fileName + QStringLiteral(": ") + error,
                         fileName);
        return false;
    }
    // The file now holds what the document shows, whatever its name.
    NoteReadWhole();
    encoding = written;
    status = StatusSaved;
    // Sent last, so that a receiver finds the new status and encoding already in place.
    emit Saved(this);
    return true;
}

// Generating the dialog's classes is the code generator's; false when a
// chosen file could not be written.
bool Dialog::Generate(bool force)
{
    // The editor would show the dialog without what was not read.
    if (RefusesBatchGeneration())
        return false;
    try {
        // The generator's own result is passed on, so false stands for a failed write as well as
        // for exhausted memory.
        return DialogGenerator::GenerateDocument(this, force);
    } catch (const std::bad_alloc&) {
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         QStringLiteral("Couldn't generate ") + fileName + QStringLiteral(": ") +
                             SafeFile::NotEnoughMemoryText(),
                         fileName);
        return false;
    }
}

void Dialog::Hide()
{
    if (window)
        window->hide();
    status = StatusHidden;
}

void Dialog::Show()
{
    if (window)
        BringWindowsForward();
    status = StatusShown;
}

void Dialog::Raise()
{
    // A hidden window stays hidden, unlike in Show(), and the status is left alone.
    if (window && window->isVisible())
        BringWindowsForward();
}

// The editing window comes to the front with its layout window, when that is open.
void Dialog::BringWindowsForward()
{
    QWidget& layouts = WidgetSet->GetLayoutHelper().GetLayoutWnd();
    if (layouts.isVisible())
        ShowInFront(&layouts);
    // Comes after the layout window so that the editing window ends up in front of it.
    ShowInFront(window);
}

bool Dialog::EnterProject(const Project* project)
{
    return DlgObject::EnterProject(project);
}

bool Dialog::LeaveProject(const Project* project)
{
    return DlgObject::LeaveProject(project);
}

void Dialog::CPAvailable(bool available)
{
    if (window)
        window->EnablePaste(available);
}

// Cut and copy write the file's header line and a WidgetLayout block of the
// selected widgets into the main window's buffer, which then goes onto the
// system clipboard.
void Dialog::CutSelectedWidgets()
{
    // Only a cut that went through marks the document as changed; a copy leaves it as it is.
    if (FillClipboardBuffer(true))
        LayoutChanged();
}

void Dialog::CopySelectedWidgets()
{
    FillClipboardBuffer(false);
}

// Returns true once the buffer holds the widgets, even when the system clipboard or the transfer
// file then fails. False means there is no owner or memory ran out while writing them.
bool Dialog::FillClipboardBuffer(bool cut)
{
    if (!owner)
        return false;
    QString& buffer = owner->ClipboardBuffer();
    buffer.clear();
    try {
        QTextStream stream(&buffer);
        // With this line the buffer has the form of a dialog file, which lets the paste use the
        // ordinary parser.
        stream << "Wendlet:v1.2:Dialog:\n";
        // A cut deletes the widgets only once they are written.
        if (cut)
            WidgetSet->CutSelection(stream);
        else
            WidgetSet->SaveSelection(stream);
        stream.flush();
    } catch (const std::bad_alloc&) {
        // Drops the half-written text, so that a later paste cannot meet a broken block, and gives
        // its memory back before the message is shown.
        buffer = QString();
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         QStringLiteral("Couldn't copy the selected widgets: ") +
                             SafeFile::NotEnoughMemoryText(),
                         fileName);
        return false;
    }
    // The buffer holds the widgets, cut ones too, whether or not the system
    // clipboard can take a copy.
    try {
        emit CPDataSet(this);
    } catch (const std::bad_alloc&) {
        // No return follows: the buffer is good, so the transfer file is still written and a cut
        // still counts.
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         QStringLiteral("Couldn't put the selected widgets on the clipboard: ") +
                             SafeFile::NotEnoughMemoryText() +
                             QStringLiteral(". They can still be pasted into the dialogs of this program."),
                         fileName);
    }
    // Paste reads the widgets back through the transfer file: one that
    // cannot be written is reported now, not at the paste.
    owner->WriteCPFile();
    return true;
}

// Pasted widgets are read back through the transfer file like a dialog file
// and join the selection.
void Dialog::PasteSelectedWidgets()
{
    if (!owner)
        return;
    QString transferFile;
    try {
        transferFile = owner->WriteCPFile();
    } catch (const std::bad_alloc&) {
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         QStringLiteral("Couldn't paste the widgets: ") + SafeFile::NotEnoughMemoryText(),
                         fileName);
        return;
    }
    // An empty name means there is no file to read, and the document stays unchanged.
    if (transferFile.isEmpty())
        return;
    parser = new DlgParser(transferFile);
    // Must be on while the widgets are restored, so that they come in selected, and off again
    // afterwards, so that a later load does not select its widgets.
    WidgetSet->SetSelectRestored(true);
    // Only the layout signal is connected. Dialog keys in the pasted text therefore cannot
    // overwrite this document's class names, file names or flags.
    connect(parser, &DlgParser::NewLayout, this, &Dialog::RestoreLayout);
    parser->Parse();
    WidgetSet->EndRestore();
    delete parser;
    WidgetSet->SetSelectRestored(false);
    // Cleared after the delete because RestoreLayout() takes a non-null parser as a sign that a
    // read is under way.
    parser = nullptr;
    LayoutChanged();
}

void Dialog::LayoutChanged()
{
    emit Changed(this);
    status = StatusChanged;
}
