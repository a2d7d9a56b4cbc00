/*
 * Keeps six linked edits of class and file names in step while the user types, then checks them
 * and copies them to the dialog. A change of the class name spreads through setText, whose
 * textChanged signal runs the slot of the next edit: class name to class files and to Data class
 * name, Data class name to Data files. Three flags, recomputed in the slots from the current
 * texts, tell whether a group still follows. CheckInput returns the first edit with a problem and
 * leaves the document alone; Apply makes no checks of its own, so CheckInput has to come first.
 */
#include "properties/dialoggenpage.h"

#include "codegen/dialoggenerator.h"
#include "documents/cppnames.h"
#include "documents/dialog.h"
#include "documents/propertyforms.h"

#include <QLineEdit>

DialogGenPage::DialogGenPage(Dialog* dialog, QWidget* parent, const char* name)
    : DialogGenPageData(parent, name), document(dialog)
{
    // Filled before connecting, so the flags start in step whatever the names are.
    itsClassName->setText(dialog->ClassName);
    itsClassHeader->setText(dialog->ClassHeader);
    itsClassSource->setText(dialog->ClassSource);
    itsDataName->setText(dialog->DataName);
    itsDataHeader->setText(dialog->DataHeader);
    itsDataSource->setText(dialog->DataSource);

    ConnectText(itsClassName, &DialogGenPage::ClassNameChanged);
    ConnectText(itsClassHeader, &DialogGenPage::ClassFilesKeyPressed);
    ConnectText(itsClassSource, &DialogGenPage::ClassFilesKeyPressed);
    ConnectText(itsDataName, &DialogGenPage::DataNameChanged);
    ConnectText(itsDataHeader, &DialogGenPage::DataFilesKeyPressed);
    ConnectText(itsDataSource, &DialogGenPage::DataFilesKeyPressed);
}

void DialogGenPage::ConnectText(QLineEdit* edit, void (DialogGenPage::*slot)(const char*))
{
    // textChanged is also emitted for setText, unlike textEdited, and the chain from the class
    // name down to the Data files depends on that.
    connect(edit, &QLineEdit::textChanged, this, [this, slot](const QString& text) {
        // The UTF-8 copy has a name so that it lives until the slot returns; a slot must not keep
        // the pointer.
        const QByteArray bytes = text.toUtf8();
        (this->*slot)(bytes.constData());
    });
}

void DialogGenPage::ClassNameChanged(const char* text)
{
    // Each flag is read once: the nested slots may turn it off for a moment
    // between the two changes of its pair.
    const QString name = QString::fromUtf8(text);
    // When Old becomes New, setting the header gives New.h beside Old.cpp, so ClassFilesKeyPressed
    // clears the flag; setting the source to New.cpp turns it on again. Testing the flag again
    // between the two lines would leave the source name behind.
    if (itsClassFilesInStep) {
        itsClassHeader->setText(name + QLatin1String(".h"));
        itsClassSource->setText(name + QLatin1String(".cpp"));
    }
    // This runs DataNameChanged, which goes on to the Data files if they follow: New gives
    // NewData, then NewData.h and NewData.cpp.
    if (itsDataNameInStep)
        itsDataName->setText(name + QLatin1String("Data"));
}

void DialogGenPage::ClassFilesKeyPressed(const char*)
{
    // Both files have to match, and case counts: for the class Main, Main.h with main.cpp ends the
    // following.
    const QString name = itsClassName->text();
    itsClassFilesInStep = itsClassHeader->text() == name + QLatin1String(".h") &&
                          itsClassSource->text() == name + QLatin1String(".cpp");
}

void DialogGenPage::DataNameChanged(const char* text)
{
    const QString name = QString::fromUtf8(text);
    // After a change made by ClassNameChanged the names match and the flag stays on; a name typed
    // by hand turns it off unless it equals the class name plus Data.
    itsDataNameInStep = name == itsClassName->text() + QLatin1String("Data");
    // The Data files follow their own class name even when that name has left the window class:
    // typing Form gives Form.h and Form.cpp.
    if (itsDataFilesInStep) {
        itsDataHeader->setText(name + QLatin1String(".h"));
        itsDataSource->setText(name + QLatin1String(".cpp"));
    }
}

void DialogGenPage::DataFilesKeyPressed(const char*)
{
    // Also runs between the two setText calls of DataNameChanged, where the flag can be off until
    // the source name has caught up.
    const QString name = itsDataName->text();
    itsDataFilesInStep = itsDataHeader->text() == name + QLatin1String(".h") &&
                         itsDataSource->text() == name + QLatin1String(".cpp");
}

void DialogGenPage::Apply(Dialog* dialog)
{
    dialog->ClassName = itsClassName->text();
    dialog->ClassHeader = itsClassHeader->text();
    dialog->ClassSource = itsClassSource->text();
    dialog->DataName = itsDataName->text();
    dialog->DataHeader = itsDataHeader->text();
    dialog->DataSource = itsDataSource->text();
}

QWidget* DialogGenPage::CheckInput(QString& message) const
{
    struct Field
    {
        QLineEdit* edit;
        const char* what;
    };
    const Field names[] = {{itsClassName, "The window class name"},
                           {itsDataName, "The window data class name"}};
    for (const Field& n : names) {
        const QString text = n.edit->text();
        // An empty name is accepted here, and the last loop skips it too.
        if (text.isEmpty())
            continue;
        if (!CppNames::HasIdentifierForm(text)) {
            message = QString::fromLatin1(n.what) +
                      QStringLiteral(" must be a C++ identifier: letters, digits and \"_\", not starting "
                                     "with a digit.");
            return n.edit;
        }
        if (!CppNames::IsIdentifier(text)) {
            message = CppNames::UnusableNameMessage(QString::fromLatin1(n.what), text);
            return n.edit;
        }
    }
    // The headers are included between double quotes.
    const struct
    {
        QLineEdit* edit;
        const char* what;
        bool included;
    } files[] = {{itsClassHeader, "The class header filename", true},
                 {itsClassSource, "The class source filename", false},
                 {itsDataHeader, "The data class header filename", true},
                 {itsDataSource, "The data class source filename", false}};
    for (const auto& f : files) {
        if (!IsStorableValue(f.edit->text(), LineEnds)) {
            message = QString::fromLatin1(f.what) +
                      QStringLiteral(" must not contain \"}\" or line ends: the dialog file could not "
                                     "read it back.");
            return f.edit;
        }
        // Source names skip this test, as their entries are not marked as included.
        if (f.included && !CppNames::IsIncludeName(f.edit->text())) {
            message = QString::fromLatin1(f.what) +
                      QStringLiteral(" must not contain quotes, angle brackets or control characters: it is "
                                     "included between double quotes.");
            return f.edit;
        }
    }
    // The index in at counts the entries of the list passed here, so the list has to keep the
    // order of files: 2 leads to the Data header edit.
    int at = -1;
    message = CppNames::FileNamesProblem(
        {{QStringLiteral("the class header filename"), itsClassHeader->text()},
         {QStringLiteral("the class source filename"), itsClassSource->text()},
         {QStringLiteral("the data class header filename"), itsDataHeader->text()},
         {QStringLiteral("the data class source filename"), itsDataSource->text()}},
        &at);
    if (!message.isEmpty())
        return files[at].edit;
    // The names against those the dialog's generated code uses.
    CppNames::CodeNames code = DialogGenerator::CodeNamesOf(document);
    // The typed names replace the document's before the problems are worked out, because Apply has
    // not stored them yet. The table below calls both checks while it is being filled, so these
    // two lines must stay above it.
    code.className = itsClassName->text();
    code.dataName = itsDataName->text();
    const struct
    {
        QLineEdit* edit;
        const char* what;
        QString problem;
    } classes[] = {{itsClassName, "The window class name", code.ClassNameProblem(code.className)},
                   {itsDataName, "The window data class name", code.DataNameProblem(code.dataName)}};
    for (const auto& c : classes)
        if (!c.edit->text().isEmpty() && !c.problem.isEmpty()) {
            message = CppNames::NameMessage(QString::fromLatin1(c.what), c.edit->text(), c.problem);
            return c.edit;
        }
    return nullptr;
}
