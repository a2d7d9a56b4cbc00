#pragma once

#include "documents/fileencoding.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QString>

// Reads the system's own files. The constructor checks the header line
// ("Wendlet:<version>:<type>:"); Parse() scans the rest and reports every
// start of a block, key/value pair and end of a block as a signal. What the
// keys mean is the receivers' business.
class DlgParser : public QObject
{
    Q_OBJECT

public:
    // Documents larger than this are refused unread: no dialog comes near it.
    static constexpr qint64 MaxDocumentSize = qint64(1) << 30;

    explicit DlgParser(const QString& fileName, const char* name = nullptr);
    ~DlgParser() override;

    // True when it read the file to its end; false when it could not
    // (the reason has been reported) or a receiver stopped it.
    bool Parse();
    // Ends Parse() once the current signal has been delivered.
    void StopParsing();
    // The line the scanner stands on: after a parse that stopped early, the
    // first line not read whole.
    int LineNumber() const { return lineNumber; }
    // While Parse() delivers a pair of a widget or layout item block: how
    // many of the pairs after it in the same block have this key. Reads
    // ahead without delivering or reporting anything.
    int PairsAhead(const QString& key);

    // What the receivers' lines on standard error start with while a parse
    // runs: the file's name as given and ": ", so that a line about one of
    // several files names it. Empty outside a parse.
    static QByteArray MessagePrefix();

    // The type word of the file's header line, read without any message;
    // empty when the file cannot be opened or its header fails the check.
    static QString HeaderType(const QString& fileName);

    // The encoding of the file's text, known once Parse() has begun: the
    // values it delivers are decoded from it.
    FileEncoding::Kind Encoding() const { return encoding; }
    QString Type() const { return type; }
    QString Version() const { return version; }
    bool IsOk() const { return ok; }
    const QFileInfo& FileInfo() const { return fileInfo; }

signals:
    void NewProject();
    void ProjectKeyValue(QString& key, QString& value);
    void EndProject();
    void NewDialog();
    void DlgKeyValue(QString& key, QString& value);
    void EndDialog();
    void NewLayout();
    void LayoutKeyValue(QString& key, QString& value);
    void EndLayout();
    void NewWidget(QString& typeName);
    void WidgetKeyValue(QString& key, QString& value);
    void EndWidget();
    void NewLayoutItem(QString& itemName);
    void LayoutItemKeyValue(QString& key, QString& value);
    void EndLayoutItem();
    void NewPixmap();
    void PixmapKeyValue(QString& key, QString& value);
    void EndPixmap();

private:
    enum Condition { Outside, InProject, InDialog, InPixmap, InWidgetLayout, InWidget, InLayoutItem };
    enum Token {
        EndOfInput,
        Ignored,
        StartProject,
        StartDialog,
        StartLayout,
        StartPixmap,
        StartWidget,
        StartLayoutItem,
        EndPixmapBlock,
        EndWidgetBlock,
        EndLayoutItemBlock,
        EndLayoutBlock,
        EndDialogBlock,
        EndProjectBlock,
        Pair
    };

    DlgParser() = default;
    bool CheckHeader(const QString& fileName);
    // The file as a message names it: by its name, or in batch mode, where
    // the line starts with that name, as "the file".
    static QString Subject(const QString& fileName);
    static QString TooLargeText(const QString& fileName);
    void ReportShortRead(const QString& reason);
    // Parse() once the file is known to be the one checked: reads the body
    // (mapped stays set while a mapping holds it) and delivers its tokens.
    bool Scan(uchar*& mapped);
    Token NextToken();
    // The scanner's rules, each at the current position. Blanks, tabs and
    // line ends: true when it skipped some.
    bool SkipSpace();
    // A word: a block header where one may stand (true, with its token), else a key.
    bool ReadWord(Token* token);
    // A "{": a value up to its "}" (true, with its token), else a stray brace.
    bool ReadBraced(Token* token);
    // A "}" inside a block: the block ends.
    Token CloseBlock();
    void SkipToBrace(bool keepBrace);
    bool HasCloseBraceFrom(int position);
    void Deliver(Token token);
    void Skip(int count);
    QString Decode(const char* text, int size) const;
    void ReportSkipped();

    QString path; // the file's name as given
    QString type;
    QString version;
    QString blockTypeName;
    QString key;
    QString value;
    int lineNumber = 1;
    QFile file;
    bool running = false;
    bool lookingAhead = false; // PairsAhead() runs: values are not taken
    QFileInfo fileInfo;
    bool ok = false;
    bool quiet = false; // the header check shows no message

    // Scanner state for one parse.
    QByteArray header; // the header line as read, to tell a file changed since
    FileEncoding::Kind encoding = FileEncoding::Utf8;
    qint64 bodyStart = 0;
    QByteArray input;
    int position = 0;
    Condition condition = Outside;
    int nextClose = -1; // index of the next "}" at or after the last query; -2: none left
    // Characters no rule of the format takes: counted and reported once, never echoed.
    qint64 skipped = 0;
    int firstSkippedLine = 0;
};
