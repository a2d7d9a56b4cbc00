/*
 * Replays a test's scripted replies through the Prompt handler hook. The requests list grows
 * before a reply is chosen, so prompts raised while a dialog's steps run are recorded after the
 * dialog's own. An empty queue falls back without waiting for input.
 */
#include "scriptedprompt.h"

#include <QDialog>

ScriptedPrompt::ScriptedPrompt() : previous(Prompt::setHandler(this)) {}

ScriptedPrompt::~ScriptedPrompt()
{
    Prompt::setHandler(previous);
}

int ScriptedPrompt::message(const PromptRequest& request)
{
    requests.append(request);
    return buttonAnswers.isEmpty() ? request.defaultButton : buttonAnswers.takeFirst();
}

QString ScriptedPrompt::fileName(const PromptRequest& request)
{
    requests.append(request);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

int ScriptedPrompt::exec(const PromptRequest& request)
{
    requests.append(request);
    if (dialogAnswers.isEmpty())
        return QDialog::Rejected;
    // The answer leaves the queue before it runs, so a nested exec takes the next.
    return dialogAnswers.takeFirst()(request.dialog);
}

QStringList ScriptedPrompt::messageTexts() const
{
    QStringList texts;
    for (const PromptRequest& request : requests) {
        if (request.kind <= PromptRequest::Question)
            texts.append(request.text);
    }
    return texts;
}
