/*
 * Turns a dialog document into two pairs of C++ files: the developer's class header and source,
 * and the Data class header and source. GenerateDocument copies the document's names and options
 * into a DialogCodeSettings, ties a DataClassWriter to its widgets and hands both to a
 * DialogGenerator. Generate then settles which pairs are wanted, checks the names once for both
 * and sends each pair through WriteFiles. The settings are shared by reference, so file names
 * chosen on the way reach the later steps and, at the end, the document.
 */
#include "codegen/dialoggenerator.h"

#include "codegen/classfilewriter.h"
#include "codegen/dataclasswriter.h"
#include "codegen/generatedialog.h"
#include "documents/cppnames.h"
#include "documents/dialog.h"
#include "editor/dialogwnd.h"
#include "editor/widgetframe.h"
#include "editor/widgetlayout.h"
#include "shell/prompt.h"
#include "shell/safefile.h"

#include <QFile>
#include <QTextStream>

#include <new>

// Keeps a reference to the settings, not a copy: they must outlive the generator, and Generate may
// change the four file names in them. The two callbacks may be empty; a Data file then gets its
// banner only.
DialogGenerator::DialogGenerator(DialogCodeSettings& settings, QWidget* dialogParent,
                                 DataHeaderWriter dataHeader, DataSourceWriter dataSource)
    : settings(settings), dialogParent(dialogParent), dataHeaderWriter(std::move(dataHeader)),
      dataSourceWriter(std::move(dataSource))
{
}

// Settles which pairs to write, from the files on disk when forced and from the generate dialog
// otherwise, then checks and writes them. Cancelling returns true with the settings unchanged and
// nothing written.
bool DialogGenerator::Generate(bool force)
{
    // The developer's class files are only written while neither exists, so
    // that completed classes are never overwritten unasked.
    // A file this run wrote already counts, also before its commit.
    const auto exists = [](const QString& name) {
        // An empty name counts as not existing. A document that names neither class file therefore
        // starts with classFiles true.
        return !name.isEmpty() && (QFile::exists(name) || SafeFile::IsPending(name));
    };
    const bool headerExists = exists(settings.classHeader);
    const bool sourceExists = exists(settings.classSource);
    bool classFiles = !headerExists && !sourceExists;
    bool dataFiles = true;
    // One of the pair alone (a run cut short, a file removed by hand) is
    // never completed unasked: the other may hold the developer's code.
    const bool pairTorn =
        headerExists != sourceExists && !settings.classHeader.isEmpty() && !settings.classSource.isEmpty();

    // Forced, the dialog's answers are its settings untouched: it is not even built.
    if (!force) {
        // Only a warning: the dialog still opens, with its class box unticked because one of the
        // two files exists. Ticking the box is the consent to replace that file.
        if (pairTorn)
            Prompt::warning(dialogParent, QStringLiteral("Warning"), TornPairText(headerExists, false),
                            settings.fileName);
        GenerateDialog dialog(settings.fileName, settings.className, settings.classHeader,
                              settings.classSource, settings.dataHeader, settings.dataSource, dialogParent);
        dialog.SetClassFilesChecked(classFiles);
        dialog.SetDataFilesChecked(dataFiles);
        // The names are read from the dialog only after this test, so a cancelled dialog leaves
        // the settings as they were.
        if (Prompt::exec(&dialog) != QDialog::Accepted)
            return true;
        // Both pairs of names are taken over before anything is written, so the
        // class header includes the Data header chosen in this same dialog.
        classFiles = dialog.GetClassFileNames(settings.classHeader, settings.classSource);
        // Each flag becomes the final state of its box. For an unticked box the call returns false
        // and the settings keep their names.
        dataFiles = dialog.GetDataFileNames(settings.dataHeader, settings.dataSource);
    }

    // One check covers both pairs before either is written, so a problem in the Data names also
    // holds back the class files.
    if (!CheckNames(classFiles, dataFiles))
        return false;
    bool ok = true;
    // With one class file present classFiles is already false here, so this only reports and
    // records the failure. The Data files are still written below, but the result stays false.
    if (force && pairTorn) {
        Prompt::critical(nullptr, QStringLiteral("Error..."), TornPairText(headerExists, true),
                         settings.fileName);
        ok = false;
    }
    // The call stands before "&& ok" here and below. The other way round, an earlier failure would
    // short-circuit the call and the pair would be skipped.
    if (classFiles)
        ok = GenerateClassFiles() && ok;
    if (dataFiles)
        ok = GenerateDataFiles() && ok;
    return ok;
}

// Expects exactly one file of the pair to exist; headerExists tells which. With only the source
// there, the text begins "The class source a.cpp exists, but its header a.h does not".
QString DialogGenerator::TornPairText(bool headerExists, bool forced) const
{
    const QString& present = headerExists ? settings.classHeader : settings.classSource;
    const QString& missing = headerExists ? settings.classSource : settings.classHeader;
    // All four texts go into one arg call, which replaces the markers in a single pass. In chained
    // calls, a "%2" inside a file name would be taken for a marker.
    const QString text =
        QStringLiteral("The class %1 %2 exists, but its %3 %4 does not")
            .arg(headerExists ? QStringLiteral("header") : QStringLiteral("source"), present,
                 headerExists ? QStringLiteral("source") : QStringLiteral("header"), missing);
    if (forced)
        return text + QStringLiteral(", so the class files were not written: restore ") + missing +
               QStringLiteral(", or remove ") + present + QStringLiteral(" to have both generated again.");
    return text + QStringLiteral(". Tick \"Generate dialog class files\" to write both again (") + present +
           QStringLiteral(" is replaced), or restore ") + missing + QStringLiteral(".");
}

// Keeps the first problem found and shows that one alone. The later checks either test that
// problem is still empty or go through the two lambdas, which do the same, so the order of the
// checks decides what the user sees.
bool DialogGenerator::CheckNames(bool classFiles, bool dataFiles)
{
    const DialogCodeSettings& d = settings;
    // A copy, because the dialog's own names are filled in for the checks only and the settings
    // keep what the widgets and layouts supplied.
    CppNames::CodeNames code = d.codeNames;
    code.className = d.className;
    code.dataName = d.dataName;
    code.baseClass = d.baseClassName;
    code.caption = !d.windowCaption.isEmpty();
    QString problem;
    // The reason is an argument, so it is worked out before the call even when a problem is
    // already known; only its message is dropped. An empty value is passed over here, since
    // GenerateClassFiles and GenerateDataFiles report missing names.
    auto name = [&problem](const QString& value, const char* what, const QString& why) {
        if (problem.isEmpty() && !value.isEmpty() && !why.isEmpty())
            problem = CppNames::NameMessage(QString::fromLatin1(what), value, why);
    };
    auto include = [&problem](const QString& value, const char* what) {
        if (problem.isEmpty() && !CppNames::IsIncludeName(value))
            problem = QString::fromLatin1(what) + QStringLiteral(" ") + value +
                      QStringLiteral(" cannot be included: it must not contain quotes, angle brackets or "
                                     "control characters.");
    };
    // The generated class names the Data class and includes its header, so both are checked here
    // even if the Data files are not written in this run.
    if (classFiles) {
        name(d.className, "The class name", code.ClassNameProblem(d.className));
        name(d.dataName, "The data class name", CppNames::NameProblem(d.dataName));
        include(d.classHeader, "The class header file name");
        include(d.dataHeader, "The data class header file name");
    }
    if (dataFiles) {
        name(d.dataName, "The data class name", CppNames::NameProblem(d.dataName));
        include(d.dataHeader, "The data class header file name");
        // A custom base is the class the document names, included from its header.
        if (problem.isEmpty() && d.baseClassName.isEmpty())
            problem = QStringLiteral("Dialog base class name not specified");
        if (problem.isEmpty() && !CppNames::IsClassName(d.baseClassName))
            problem = CppNames::UnusableNameMessage(QStringLiteral("The base class"), d.baseClassName, true);
        // A custom header comes with its double quotes, so one without a name is the two quote
        // characters rather than an empty text. Both forms count as missing.
        if (problem.isEmpty() && (d.baseClassHeader == QLatin1String("\"\"") || d.baseClassHeader.isEmpty()))
            problem = QStringLiteral("Dialog base class header file name not specified");
        // This text carries its own delimiters, such as "<qdialog.h>", so it goes to IsIncludeText
        // and not to the bare-name check used for the files above.
        if (problem.isEmpty() && !CppNames::IsIncludeText(d.baseClassHeader))
            problem = QStringLiteral("The base class header ") + d.baseClassHeader +
                      QStringLiteral(" cannot be included: it must not contain quotes, angle brackets or "
                                     "control characters.");
    }
    // Every pair, also one not written now: a file of the other pair would be overwritten.
    if (problem.isEmpty() && (classFiles || dataFiles))
        problem =
            CppNames::FileNamesProblem({{QStringLiteral("the class header file name"), d.classHeader},
                                        {QStringLiteral("the class source file name"), d.classSource},
                                        {QStringLiteral("the data class header file name"), d.dataHeader},
                                        {QStringLiteral("the data class source file name"), d.dataSource}});
    // From here on the Data class is judged as a whole, with the dialog's own names set beside
    // those of its widgets and layouts. Only the Data files hold that code, so a run for the class
    // files alone skips it.
    if (problem.isEmpty() && dataFiles)
        problem = code.Problem();
    if (dataFiles)
        name(d.dataName, "The data class name", code.DataNameProblem(d.dataName));
    if (problem.isEmpty() && dataFiles)
        problem = d.bitmapProblem;
    if (problem.isEmpty())
        return true;
    Prompt::critical(nullptr, QStringLiteral("Error"), problem, settings.fileName);
    return false;
}

// Gathers the names without writing a file, with the writer set up much as in GenerateDocument.
// The writer knows only the widgets and layouts, so the dialog's own names are added afterwards.
CppNames::CodeNames DialogGenerator::CodeNamesOf(Dialog* dialog)
{
    WidgetLayout* set = dialog->GetWidgetSet();
    DataClassWriter writer(set->GetZOrder(), set->GetFrame());
    writer.SetGeometry(set->GetInitialPos(), set->GetSize(), set->GetMinSize(), set->GetMaxSize());
    // Must be set before CodeNames is called, because the names it collects include those of the
    // layout statements.
    writer.SetLayoutWriter([set](QTextStream& s) { set->GetLayoutHelper().GenerateLayout(s); });
    CppNames::CodeNames code = writer.CodeNames();
    code.className = dialog->ClassName;
    code.dataName = dialog->DataName;
    code.baseClass = dialog->WindowBaseClass == BaseCustom ? dialog->CustomBase : dialog->GetBaseClassName();
    code.caption = !dialog->WindowCaption.isEmpty();
    return code;
}

// Stops at the first missing name, before any file is touched. There is no MayReplace check as for
// the Data files: Generate picks this pair only when neither file exists or the user ticked its
// box.
bool DialogGenerator::GenerateClassFiles()
{
    if (settings.classHeader.isEmpty()) {
        ReportMissingName("Dialog class header file name not specified");
        return false;
    }
    if (settings.classSource.isEmpty()) {
        ReportMissingName("Dialog class source file name not specified");
        return false;
    }
    // The Data header and the Data class name below are needed although neither Data file is
    // written here: the class header text is built from both.
    if (settings.dataHeader.isEmpty()) {
        ReportMissingName("Dialog data class header file name not specified");
        return false;
    }
    // Without them the class would be declared as "class  : public".
    if (settings.className.isEmpty()) {
        ReportMissingName("Dialog class name not specified");
        return false;
    }
    if (settings.dataName.isEmpty()) {
        ReportMissingName("Dialog data class name not specified");
        return false;
    }
    // The callbacks capture this reference and run inside WriteFiles, while it is still in scope.
    const DialogCodeSettings& d = settings;
    return WriteFiles({{d.classHeader,
                        [&d](QTextStream& s) {
                            ClassFileWriter::WriteFileBanner(s, d.classHeader, false);
                            ClassFileWriter::WriteClassHeader(s, d.className, d.dataName, d.dataHeader);
                        }},
                       {d.classSource, [&d](QTextStream& s) {
                            ClassFileWriter::WriteFileBanner(s, d.classSource, false);
                            ClassFileWriter::WriteClassSource(s, d.className, d.classHeader, d.dataName,
                                                              d.windowCaption);
                        }}});
}

// Tests only the names of its own files and class. The base class and its header are checked by
// CheckNames, which Generate runs first.
bool DialogGenerator::GenerateDataFiles()
{
    if (settings.dataHeader.isEmpty()) {
        ReportMissingName("Dialog data header file name not specified");
        return false;
    }
    if (settings.dataSource.isEmpty()) {
        ReportMissingName("Dialog data source file name not specified");
        return false;
    }
    if (settings.dataName.isEmpty()) {
        ReportMissingName("Dialog data class name not specified");
        return false;
    }
    // Regenerated at every run, but only over files generated before: a
    // dialog file can name any file here.
    for (const QString& name : {settings.dataHeader, settings.dataSource}) {
        QString message;
        // Both files are asked about before either is written, so a refusal for the source also
        // leaves the header as it was.
        if (!ClassFileWriter::MayReplace(name, &message)) {
            Prompt::critical(nullptr, QStringLiteral("Error..."), message, settings.fileName);
            return false;
        }
    }
    const DialogCodeSettings& d = settings;
    return WriteFiles({{d.dataHeader,
                        [this, &d](QTextStream& s) {
                            ClassFileWriter::WriteFileBanner(s, d.dataHeader, true);
                            if (dataHeaderWriter)
                                dataHeaderWriter(s, d.dataName, d.baseClassName, d.baseClassHeader);
                        }},
                       {d.dataSource, [this, &d](QTextStream& s) {
                            ClassFileWriter::WriteFileBanner(s, d.dataSource, true);
                            if (dataSourceWriter)
                                dataSourceWriter(s, d.dataHeader, d.dataName, d.baseClassName, d.isDialog,
                                                 d.isModal, d.windowFlags);
                        }}});
}

// Wraps each file's callback in one that sets the encoding and catches a lack of memory, then
// passes the pair on as one unit. A failure is reported here, so callers only pass on the result.
bool DialogGenerator::WriteFiles(const QList<SafeFile::GeneratedFile>& pair)
{
    // Each is streamed into its new file; the two replace the old ones
    // together, or neither does. Where memory runs out the write fails: the
    // new files are dropped, the old ones stay.
    const FileEncoding::Kind encoding = settings.encoding;
    bool outOfMemory = false;
    QList<SafeFile::GeneratedFile> encoded;
    // The wrappers refer to the entries of pair instead of copying them, so they can be used only
    // as long as pair exists.
    for (const SafeFile::GeneratedFile& file : pair)
        encoded.append({file.path, [&file, encoding, &outOfMemory](QTextStream& s) {
                            // Has to come before the first text, since the stream encodes whatever
                            // is written with the setting it has then.
                            FileEncoding::Apply(s, encoding);
                            // The exception is caught inside the callback and turned into a failed
                            // stream status, so that it does not unwind through
                            // SafeFile::WriteGenerated.
                            try {
                                file.write(s);
                            } catch (const std::bad_alloc&) {
                                outOfMemory = true;
                                s.setStatus(QTextStream::WriteFailed);
                            }
                        }});
    QString failed, reason;
    if (SafeFile::WriteGenerated(encoded, settings.fileName, &failed, &reason))
        return true;
    // The writer sees only a failed stream, so the reason it gives is replaced by the true one.
    if (outOfMemory)
        reason = SafeFile::NotEnoughMemoryText();
    Prompt::critical(nullptr, QStringLiteral("Error..."),
                     QStringLiteral("Cannot write the file %1: %2").arg(failed, reason), settings.fileName);
    return false;
}

void DialogGenerator::ReportMissingName(const char* text)
{
    Prompt::critical(nullptr, QStringLiteral("Error"), QString::fromLatin1(text), settings.fileName);
}

// Works on a local copy of the document's names and options; the document itself gets the four
// file names and its status only at the end.
bool DialogGenerator::GenerateDocument(Dialog* dialog, bool force)
{
    DialogCodeSettings settings;
    settings.fileName = dialog->GetName();
    settings.className = dialog->ClassName;
    settings.classHeader = dialog->ClassHeader;
    settings.classSource = dialog->ClassSource;
    settings.dataName = dialog->DataName;
    settings.dataHeader = dialog->DataHeader;
    settings.dataSource = dialog->DataSource;
    settings.windowCaption = dialog->WindowCaption;
    // A Custom base derives from the class the document names, not from "Custom".
    settings.baseClassName =
        dialog->WindowBaseClass == BaseCustom ? dialog->CustomBase : dialog->GetBaseClassName();
    settings.baseClassHeader = dialog->GetBaseClassHeader();
    settings.isDialog = dialog->WindowBaseClass == BaseQDialog || dialog->WindowBaseClass == BaseQTabDialog;
    settings.isModal = dialog->IsModal;
    settings.windowFlags = dialog->WindowFlags;
    settings.encoding = dialog->WritingEncoding();

    WidgetLayout* set = dialog->GetWidgetSet();
    // Comes before the geometry, the names and the code are read from the widget set, so that all
    // of them see the state it leaves.
    set->GetLayoutHelper().TakeLayoutGeometry();
    DataClassWriter writer(set->GetZOrder(), set->GetFrame());
    writer.SetGeometry(set->GetInitialPos(), set->GetSize(), set->GetMinSize(), set->GetMaxSize());
    // Worked out before Generate so that CheckNames can refuse the Data files before anything is
    // written.
    settings.bitmapProblem = writer.BitmapDataProblem();
    writer.SetLayoutWriter([set](QTextStream& s) { set->GetLayoutHelper().GenerateLayout(s); });
    settings.codeNames = writer.CodeNames();

    // The callbacks hold the writer by reference. It is declared before the generator and so is
    // destroyed after it.
    DialogGenerator generator(
        settings, dialog->GetWindow(),
        [&writer](QTextStream& s, const QString& name, const QString& base, const QString& include) {
            writer.WriteHeader(s, name, base, include);
        },
        [&writer](QTextStream& s, const QString& header, const QString& name, const QString& base,
                  bool isDialog, bool isModal,
                  int flags) { writer.WriteSource(s, header, name, base, isDialog, isModal, flags); });
    // The names are copied back whatever the result. After a cancel they are the old ones; after a
    // failed write the document still keeps those chosen in the dialog.
    const bool ok = generator.Generate(force);

    // The names are saved with the document's next save; taking them over
    // does not mark it changed.
    dialog->ClassHeader = settings.classHeader;
    dialog->ClassSource = settings.classSource;
    dialog->DataHeader = settings.dataHeader;
    dialog->DataSource = settings.dataSource;
    dialog->SetStatus(StatusGenerated);
    return ok;
}
