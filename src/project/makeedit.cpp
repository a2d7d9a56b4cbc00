#include "project/makeedit.h"

#include "shell/prompt.h"
#include "shell/safefile.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTextStream>

MakeEdit::MakeEdit(const QString& makefile, QWidget* parent, const char* name)
    : MakeEditData(parent, name), fileName(makefile)
{
    // Each line of the file follows the form's empty first line. Only a
    // regular file is read: a FIFO would block the program.
    QFile file(fileName);
    QString error;
    if (SafeFile::OpenForReading(file, &error)) {
        QTextStream stream(&file);
        QString text;
        while (!stream.atEnd()) {
            text += QLatin1Char('\n');
            text += stream.readLine();
        }
        editor->setPlainText(text);
        loaded = true;
    }
    editor->document()->setModified(false);
}

void MakeEdit::SaveMakefile()
{
    if (loaded && !editor->document()->isModified()) {
        accept();
        return;
    }
    QString text = editor->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));

    // Written whole or not at all, and only over a regular file (or none).
    QString error;
    const bool written = SafeFile::Write(fileName, text.toUtf8(), &error);
    if (!written) {
        Prompt::critical(nullptr, QStringLiteral("Error..."),
                         QStringLiteral("Unable to write to ") + fileName);
        reject();
        return;
    }
    accept();
}
