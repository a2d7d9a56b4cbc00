/*
 * Packs each prompt into a PromptRequest and passes it to currentHandler, which is the built-in
 * handler until setHandler installs another. The built-in one shows Qt's own boxes and dialogs,
 * or, once batchMode is set, answers at once without opening a window. Both variables are plain
 * globals shared by the whole process, so batch mode has to be set before the first prompt of an
 * unattended run. An installed handler receives requests in batch mode too and has to check the
 * mode itself.
 */
#include "shell/prompt.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace {

bool batchMode = false;

class DefaultPromptHandler : public PromptHandler
{
public:
    int message(const PromptRequest& request) override
    {
        if (batchMode) {
            const QByteArray line = Prompt::batchLine(request).toUtf8() + '\n';
            std::fputs(line.constData(), stderr);
            std::fflush(stderr);
            // Returned as it stands, so callers must make the default button the answer an
            // unattended run can live with.
            return request.defaultButton;
        }
        QMessageBox box(request.parent);
        switch (request.kind) {
        case PromptRequest::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case PromptRequest::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case PromptRequest::Question:
            box.setIcon(QMessageBox::Question);
            break;
        default:
            box.setIcon(QMessageBox::Information);
            break;
        }
        box.setWindowTitle(request.caption);
        box.setText(request.text);
        // A box without buttons would get an OK of Qt's own, which the index lookup below could
        // not find.
        const QStringList texts =
            request.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : request.buttons;
        QList<QPushButton*> buttons;
        // All buttons share one role, so only their position in the list tells the answers apart.
        // With several buttons and no escape button set, Qt finds none itself and Esc does
        // nothing.
        for (const QString& text : texts)
            buttons.append(box.addButton(text, QMessageBox::AcceptRole));
        if (request.defaultButton >= 0 && request.defaultButton < buttons.size())
            box.setDefaultButton(buttons.at(request.defaultButton));
        if (request.escapeButton >= 0 && request.escapeButton < buttons.size())
            box.setEscapeButton(buttons.at(request.escapeButton));
        box.exec();
        const int chosen = buttons.indexOf(static_cast<QPushButton*>(box.clickedButton()));
        // The index is -1 when the box ended without one of these buttons; the escape answer then
        // stands in, or the default when escapeButton is -1.
        if (chosen >= 0)
            return chosen;
        return request.escapeButton >= 0 ? request.escapeButton : request.defaultButton;
    }

    QString fileName(const PromptRequest& request) override
    {
        // Reads as a cancelled dialog to the caller.
        if (batchMode)
            return QString();
        if (request.kind == PromptRequest::SaveFile)
            return QFileDialog::getSaveFileName(request.parent, request.caption, request.directory,
                                                request.filter);
        return QFileDialog::getOpenFileName(request.parent, request.caption, request.directory,
                                            request.filter);
    }

    int exec(const PromptRequest& request) override
    {
        if (batchMode || !request.dialog)
            return QDialog::Rejected;
        return request.dialog->exec();
    }
};

DefaultPromptHandler defaultHandler;
// Never null, because setHandler turns null into the default handler; callers need no check.
PromptHandler* currentHandler = &defaultHandler;

// Leaves buttons, defaultButton and escapeButton at their initial values, so the built-in handler
// offers a single OK and returns 0.
int ask(PromptRequest::Kind kind, QWidget* parent, const QString& caption, const QString& text,
        const QString& file)
{
    PromptRequest request;
    request.kind = kind;
    request.parent = parent;
    request.caption = caption;
    request.text = text;
    request.file = file;
    return Prompt::message(request);
}

QString askFile(PromptRequest::Kind kind, QWidget* parent, const QString& caption, const QString& directory,
                const QString& filter)
{
    PromptRequest request;
    request.kind = kind;
    request.parent = parent;
    request.caption = caption;
    request.directory = directory;
    request.filter = filter;
    return currentHandler->fileName(request);
}

} // namespace

int Prompt::information(QWidget* parent, const QString& caption, const QString& text, const QString& file)
{
    return ask(PromptRequest::Information, parent, caption, text, file);
}

int Prompt::warning(QWidget* parent, const QString& caption, const QString& text, const QString& file)
{
    return ask(PromptRequest::Warning, parent, caption, text, file);
}

int Prompt::critical(QWidget* parent, const QString& caption, const QString& text, const QString& file)
{
    return ask(PromptRequest::Critical, parent, caption, text, file);
}

// With buttons Save, Discard, Cancel, defaultButton 0 and escapeButton 2, Esc returns 2, while a
// batch run returns 0 unasked.
int Prompt::question(QWidget* parent, const QString& caption, const QString& text, const QStringList& buttons,
                     int defaultButton, int escapeButton, const QString& file)
{
    PromptRequest request;
    request.kind = PromptRequest::Question;
    request.parent = parent;
    request.caption = caption;
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    request.escapeButton = escapeButton;
    request.file = file;
    return message(request);
}

int Prompt::message(const PromptRequest& request)
{
    return currentHandler->message(request);
}

QString Prompt::getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                const QString& filter)
{
    return askFile(PromptRequest::OpenFile, parent, caption, directory, filter);
}

QString Prompt::getSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                const QString& filter)
{
    return askFile(PromptRequest::SaveFile, parent, caption, directory, filter);
}

int Prompt::exec(QDialog* dialog)
{
    PromptRequest request;
    request.kind = PromptRequest::Exec;
    request.dialog = dialog;
    // The built-in handler ignores the caption; it lets an installed one tell which dialog is
    // meant.
    if (dialog)
        request.caption = dialog->windowTitle();
    return currentHandler->exec(request);
}

void Prompt::setBatchMode(bool batch)
{
    batchMode = batch;
}

bool Prompt::isBatchMode()
{
    return batchMode;
}

// Takes no ownership: the handler must outlive its time as the current one. Passing the returned
// pointer back in restores the earlier state.
PromptHandler* Prompt::setHandler(PromptHandler* handler)
{
    PromptHandler* previous = currentHandler;
    currentHandler = handler ? handler : &defaultHandler;
    return previous;
}

PromptHandler* Prompt::handler()
{
    return currentHandler;
}

QString Prompt::batchLine(const PromptRequest& request)
{
    QString text = request.text;
    // The pair goes first, or each CRLF would leave two blanks: "a\r\nb\nc" with file "x" becomes
    // "x: a b c".
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (!request.file.isEmpty())
        text.prepend(request.file + QLatin1String(": "));
    return text;
}
