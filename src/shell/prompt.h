#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// One request that goes through the prompt seam: a message box, a question,
// a file dialog or a modal exec().
struct PromptRequest
{
    enum Kind { Information, Warning, Critical, Question, OpenFile, SaveFile, Exec };

    Kind kind = Information;
    QString caption;
    QString text;          // message text
    QString file;          // document file the message is about (prefixes the batch line)
    QStringList buttons;   // button texts; empty means a single "OK"
    int defaultButton = 0; // answer taken in batch mode
    int escapeButton = -1;
    QString directory; // file dialogs: start directory
    QString filter;    // file dialogs: name filter
    QWidget* parent = nullptr;
    QDialog* dialog = nullptr; // Exec only
};

// Answers prompt requests. The default handler shows real dialogs, or in
// batch mode writes messages to standard error and takes the default answer.
class PromptHandler
{
public:
    virtual ~PromptHandler() = default;
    // Index of the chosen button.
    virtual int message(const PromptRequest& request) = 0;
    // Chosen file name, empty when cancelled.
    virtual QString fileName(const PromptRequest& request) = 0;
    // Result of the modal dialog (QDialog::Accepted or Rejected, or done()'s code).
    virtual int exec(const PromptRequest& request) = 0;
};

// Every message box, question, file dialog and modal exec() of the program
// goes through these functions.
class Prompt
{
public:
    static int information(QWidget* parent, const QString& caption, const QString& text,
                           const QString& file = QString());
    static int warning(QWidget* parent, const QString& caption, const QString& text,
                       const QString& file = QString());
    static int critical(QWidget* parent, const QString& caption, const QString& text,
                        const QString& file = QString());
    // A question with the given buttons; returns the chosen button's index.
    static int question(QWidget* parent, const QString& caption, const QString& text,
                        const QStringList& buttons, int defaultButton = 0, int escapeButton = -1,
                        const QString& file = QString());
    static int message(const PromptRequest& request);

    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                   const QString& filter);
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                   const QString& filter);

    // Runs a modal dialog. In batch mode it is not shown and yields QDialog::Rejected.
    static int exec(QDialog* dialog);

    // Whether this is a batch run ("-g"): the one answer of the whole run,
    // set once at start-up. The main window and projects ask it as
    // ProjectWnd::IsBatchMode().
    static void setBatchMode(bool batch);
    static bool isBatchMode();

    // Installs a handler (null restores the default one); returns the previous handler.
    static PromptHandler* setHandler(PromptHandler* handler);
    static PromptHandler* handler();

    // The line a message becomes in batch mode: the optional "file: " prefix,
    // then the text with its line ends turned into blanks.
    static QString batchLine(const PromptRequest& request);
};
