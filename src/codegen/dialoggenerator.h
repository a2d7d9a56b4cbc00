#pragma once

#include "documents/cppnames.h"
#include "documents/fileencoding.h"
#include "shell/safefile.h"

#include <QString>

#include <functional>

class Dialog;
class QTextStream;
class QWidget;

// What generating a dialog document reads of it; the four file names are
// written back with the names chosen in the generate dialog.
struct DialogCodeSettings
{
    QString fileName; // the dialog document's file
    QString className;
    QString classHeader;
    QString classSource;
    QString dataName;
    QString dataHeader;
    QString dataSource;
    QString windowCaption;
    QString baseClassName;   // "QDialog", ..., or the custom base class
    QString baseClassHeader; // "<qdialog.h>", ..., or the custom header in double quotes
    bool isDialog = true;    // QDialog or QTabDialog based
    bool isModal = true;
    int windowFlags = 0;
    // The names the widgets and layouts give the Data class
    // (DataClassWriter::CodeNames); the checks add the names above.
    CppNames::CodeNames codeNames;
    // Why a bitmap that a widget loads from data could not be written
    // (DataClassWriter::BitmapDataProblem); empty when all can.
    QString bitmapProblem;
    // The encoding the files are written in: the document's (its literals
    // hold the bytes its file holds).
    FileEncoding::Kind encoding = FileEncoding::Utf8;
};

// Generates the four files of a dialog document: runs the generate dialog
// (unless forced), writes the class files when chosen and the Data class
// files, whose text comes from the dialog's widget set.
class DialogGenerator
{
public:
    using DataHeaderWriter = std::function<void(QTextStream& stream, const QString& dataName,
                                                const QString& baseClass, const QString& baseInclude)>;
    using DataSourceWriter =
        std::function<void(QTextStream& stream, const QString& dataHeader, const QString& dataName,
                           const QString& baseClass, bool isDialog, bool isModal, int windowFlags)>;

    DialogGenerator(DialogCodeSettings& settings, QWidget* dialogParent, DataHeaderWriter dataHeader,
                    DataSourceWriter dataSource);

    // False when a chosen file was not written: its name was empty or the
    // file could not be written, or, forced, only one of the class files
    // exists (each is reported). Cancelling is no failure.
    bool Generate(bool force);

    bool GenerateClassFiles();
    bool GenerateDataFiles();

    // Generates a dialog document: its names and settings in, the chosen
    // file names back, its status generated on every path. The Data class
    // text comes from the document's widget set.
    static bool GenerateDocument(Dialog* dialog, bool force);
    // The names a dialog document's generated code declares and uses, its
    // own names included, for the pages that check a name against them.
    static CppNames::CodeNames CodeNamesOf(Dialog* dialog);

private:
    // Names that would reach the chosen files as code that cannot compile
    // are reported, and then nothing is written. Empty names are left to the
    // two steps, which report them in their order.
    bool CheckNames(bool classFiles, bool dataFiles);
    // The message about a class pair of which only one file exists: forced,
    // why nothing was written; otherwise what the generate dialog offers.
    QString TornPairText(bool headerExists, bool forced) const;
    bool WriteFiles(const QList<SafeFile::GeneratedFile>& pair);
    void ReportMissingName(const char* text);

    DialogCodeSettings& settings;
    QWidget* dialogParent;
    DataHeaderWriter dataHeaderWriter;
    DataSourceWriter dataSourceWriter;
};
