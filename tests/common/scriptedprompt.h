#pragma once

#include "shell/prompt.h"

#include <QList>
#include <QStringList>

#include <functional>

// A handler for tests: records every request and answers from queues,
// falling back to the default answer when a queue is empty. It installs
// itself on construction and restores the previous handler on destruction.
class ScriptedPrompt : public PromptHandler
{
public:
    ScriptedPrompt();
    ~ScriptedPrompt() override;

    QList<PromptRequest> requests;                     // everything asked, in order
    QList<int> buttonAnswers;                          // consumed by message()
    QStringList fileAnswers;                           // consumed by fileName()
    QList<std::function<int(QDialog*)>> dialogAnswers; // consumed by exec()

    int message(const PromptRequest& request) override;
    QString fileName(const PromptRequest& request) override;
    int exec(const PromptRequest& request) override;

    // Texts of the recorded message requests (not file dialogs or execs).
    QStringList messageTexts() const;

private:
    PromptHandler* previous;
};
