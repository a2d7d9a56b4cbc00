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

DialogGenerator::DialogGenerator(DialogCodeSettings& settings, QWidget* dialogParent,
                                 DataHeaderWriter dataHeader, DataSourceWriter dataSource)
    : settings(settings), dialogParent(dialogParent), dataHeaderWriter(std::move(dataHeader)),
      dataSourceWriter(std::move(dataSource))
{
}

bool DialogGenerator::Generate(bool force)
{
    // The developer's class files are only written while neither exists, so
    // that completed classes are never overwritten unasked.
    // A file this run wrote already counts, also before its commit.
    const auto exists = [](const QString& name) {
        return !name.isEmpty() && (QFile::exists(name) || SafeFile::IsPending(name));
    };
    bool classFiles = !exists(settings.classHeader) && !exists(settings.classSource);
    bool dataFiles = true;

    // Forced, the dialog's answers are its settings untouched: it is not even built.
    if (!force) {
        GenerateDialog dialog(settings.fileName, settings.className, settings.classHeader,
                              settings.classSource, settings.dataHeader, settings.dataSource, dialogParent);
        dialog.SetClassFilesChecked(classFiles);
        dialog.SetDataFilesChecked(dataFiles);
        if (Prompt::exec(&dialog) != QDialog::Accepted)
            return true;
        // Both pairs of names are taken over before anything is written, so the
        // class header includes the Data header chosen in this same dialog.
        classFiles = dialog.GetClassFileNames(settings.classHeader, settings.classSource);
        dataFiles = dialog.GetDataFileNames(settings.dataHeader, settings.dataSource);
    }

    if (!CheckNames(classFiles, dataFiles))
        return false;
    bool ok = true;
    if (classFiles)
        ok = GenerateClassFiles() && ok;
    if (dataFiles)
        ok = GenerateDataFiles() && ok;
    return ok;
}

bool DialogGenerator::CheckNames(bool classFiles, bool dataFiles)
{
    const DialogCodeSettings& d = settings;
    QString problem;
    auto name = [&problem](const QString& value, const char* what) {
        if (problem.isEmpty() && !value.isEmpty() && !CppNames::IsIdentifier(value))
            problem = CppNames::UnusableNameMessage(QString::fromLatin1(what), value);
    };
    auto include = [&problem](const QString& value, const char* what) {
        if (problem.isEmpty() && !CppNames::IsIncludeName(value))
            problem = QString::fromLatin1(what) + QStringLiteral(" ") + value +
                      QStringLiteral(" cannot be included: it must not contain quotes, angle brackets or "
                                     "control characters.");
    };
    if (classFiles) {
        name(d.className, "The class name");
        name(d.dataName, "The data class name");
        include(d.classHeader, "The class header file name");
        include(d.dataHeader, "The data class header file name");
    }
    if (dataFiles) {
        name(d.dataName, "The data class name");
        include(d.dataHeader, "The data class header file name");
        // A custom base is the class the document names, included from its header.
        if (problem.isEmpty() && d.baseClassName.isEmpty())
            problem = QStringLiteral("Dialog base class name not specified");
        if (problem.isEmpty() && !CppNames::IsClassName(d.baseClassName))
            problem = CppNames::UnusableNameMessage(QStringLiteral("The base class"), d.baseClassName, true);
        if (problem.isEmpty() && (d.baseClassHeader == QLatin1String("\"\"") || d.baseClassHeader.isEmpty()))
            problem = QStringLiteral("Dialog base class header file name not specified");
        if (problem.isEmpty() && !CppNames::IsIncludeText(d.baseClassHeader))
            problem = QStringLiteral("The base class header ") + d.baseClassHeader +
                      QStringLiteral(" cannot be included: it must not contain quotes, angle brackets or "
                                     "control characters.");
        if (problem.isEmpty())
            problem = d.widgetNameProblem;
    }
    if (problem.isEmpty())
        return true;
    Prompt::critical(nullptr, QStringLiteral("Error"), problem, settings.fileName);
    return false;
}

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
    const DialogCodeSettings& d = settings;
    if (!WriteFile(d.classHeader, [&d](QTextStream& s) {
            ClassFileWriter::WriteFileBanner(s, d.classHeader, false);
            ClassFileWriter::WriteClassHeader(s, d.className, d.dataName, d.dataHeader);
        }))
        return false;
    return WriteFile(d.classSource, [&d](QTextStream& s) {
        ClassFileWriter::WriteFileBanner(s, d.classSource, false);
        ClassFileWriter::WriteClassSource(s, d.className, d.classHeader, d.dataName, d.windowCaption);
    });
}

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
        if (!ClassFileWriter::MayReplace(name, &message)) {
            Prompt::critical(nullptr, QStringLiteral("Error..."), message, settings.fileName);
            return false;
        }
    }
    const DialogCodeSettings& d = settings;
    if (!WriteFile(d.dataHeader, [this, &d](QTextStream& s) {
            ClassFileWriter::WriteFileBanner(s, d.dataHeader, true);
            if (dataHeaderWriter)
                dataHeaderWriter(s, d.dataName, d.baseClassName, d.baseClassHeader);
        }))
        return false;
    return WriteFile(d.dataSource, [this, &d](QTextStream& s) {
        ClassFileWriter::WriteFileBanner(s, d.dataSource, true);
        if (dataSourceWriter)
            dataSourceWriter(s, d.dataHeader, d.dataName, d.baseClassName, d.isDialog, d.isModal,
                             d.windowFlags);
    });
}

bool DialogGenerator::WriteFile(const QString& name, const std::function<void(QTextStream&)>& write)
{
    // Streamed into the new file, which replaces the old one only when complete.
    QString reason;
    const FileEncoding::Kind encoding = settings.encoding;
    // Where memory runs out the write fails: the new file is dropped, the old one stays.
    bool outOfMemory = false;
    const auto encoded = [&write, encoding, &outOfMemory](QTextStream& s) {
        FileEncoding::Apply(s, encoding);
        try {
            write(s);
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
            s.setStatus(QTextStream::WriteFailed);
        }
    };
    if (SafeFile::WriteGenerated(name, encoded, settings.fileName, &reason))
        return true;
    if (outOfMemory)
        reason = SafeFile::NotEnoughMemoryText();
    Prompt::critical(nullptr, QStringLiteral("Error..."),
                     QStringLiteral("Cannot write the file %1: %2").arg(name, reason), settings.fileName);
    return false;
}

void DialogGenerator::ReportMissingName(const char* text)
{
    Prompt::critical(nullptr, QStringLiteral("Error"), QString::fromLatin1(text), settings.fileName);
}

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
    set->GetLayoutHelper().TakeLayoutGeometry();
    DataClassWriter writer(set->GetZOrder(), set->GetFrame());
    writer.SetGeometry(set->GetInitialPos(), set->GetSize(), set->GetMinSize(), set->GetMaxSize());
    settings.widgetNameProblem = writer.UnusableName();
    writer.SetLayoutWriter([set](QTextStream& s) { set->GetLayoutHelper().GenerateLayout(s); });

    DialogGenerator generator(
        settings, dialog->GetWindow(),
        [&writer](QTextStream& s, const QString& name, const QString& base, const QString& include) {
            writer.WriteHeader(s, name, base, include);
        },
        [&writer](QTextStream& s, const QString& header, const QString& name, const QString& base,
                  bool isDialog, bool isModal,
                  int flags) { writer.WriteSource(s, header, name, base, isDialog, isModal, flags); });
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
