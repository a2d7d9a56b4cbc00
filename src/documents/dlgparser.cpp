#include "documents/dlgparser.h"

#include "shell/prompt.h"
#include "shell/safefile.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The parser whose Parse() runs; parses never nest, but a receiver may
// check another file's header meanwhile.
const DlgParser* parsing = nullptr;

// The longest header line the reader takes, line end included.
constexpr int MaxHeaderLength = 254;

// Files from this size on are scanned through a mapping.
constexpr qint64 MapThreshold = 1 << 20;
// How much of a file one step of the encoding check looks at.
constexpr qsizetype EncodingPiece = 1 << 20;
// What one read asks for of a file that tells no size.
constexpr qint64 ReadPiece = 64 * 1024;

const char* const widgetTypeNames[] = {
    "Button",        "ButtonGroup", "CheckBox",   "ComboBox",    "Frame",     "GroupBox",
    "LCDNumber",     "Label",       "LineEdit",   "ListBox",     "ListView",  "MenuBar",
    "MultiLineEdit", "ProgressBar", "PushButton", "RadioButton", "ScrollBar", "ScrollView",
    "Slider",        "SpinBox",     "TabBar",     "User"};

bool isIdentStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isNameChar(char c)
{
    return isIdentStart(c) || isDigit(c);
}

bool isKeyChar(char c)
{
    return isNameChar(c) || c == '.' || c == '-';
}

bool tokenIs(const char* text, int length, const char* word)
{
    return int(std::strlen(word)) == length && std::memcmp(text, word, size_t(length)) == 0;
}

// Length of a module widget name (name "::" name) at text, or 0.
int moduleNameLength(const char* text, int available)
{
    int i = 0;
    if (i >= available || !isIdentStart(text[i]))
        return 0;
    while (i < available && isNameChar(text[i]))
        ++i;
    if (i + 2 >= available || text[i] != ':' || text[i + 1] != ':' || !isIdentStart(text[i + 2]))
        return 0;
    i += 2;
    while (i < available && isNameChar(text[i]))
        ++i;
    return i;
}

// Whether the whole text is a layout item name: kind "-" digits ("." digits)*.
// The kind is any name, not only the eight the program writes: a block of a
// kind it does not know must still end at its own "}" rather than close the
// widget set's block, so that the layout helper can report and skip it.
bool isLayoutItemName(const char* text, int length)
{
    if (length == 0 || !isIdentStart(text[0]))
        return false;
    int i = 0;
    while (i < length && isNameChar(text[i]))
        ++i;
    if (i == length || text[i] != '-')
        return false;
    ++i;
    for (;;) {
        const int digitsStart = i;
        while (i < length && isDigit(text[i]))
            ++i;
        if (i == digitsStart)
            return false;
        if (i == length)
            return true;
        if (text[i] != '.')
            return false;
        ++i;
    }
}

// Whether the bytes are valid UTF-8, checked piece by piece; checked(n)
// hears that the first n bytes were. No piece ends inside a character.
bool isValidUtf8(QByteArrayView bytes, const std::function<void(qsizetype)>& checked)
{
    const auto isFollowing = [&bytes](qsizetype i) { return (uchar(bytes[i]) & 0xc0) == 0x80; };
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = qMin(start + EncodingPiece, bytes.size());
        // A character has at most three bytes after its first; more are no UTF-8 anyway.
        for (int back = 0; back < 3 && end < bytes.size() && end > start + 1 && isFollowing(end); ++back)
            --end;
        if (!bytes.sliced(start, end - start).isValidUtf8())
            return false;
        checked(end);
        start = end;
    }
    return true;
}

} // namespace

DlgParser::DlgParser(const QString& fileName, const char* name)
{
    if (name)
        setObjectName(QString::fromUtf8(name));
    path = fileName;
    file.setFileName(fileName);
    CheckHeader(fileName);
}

DlgParser::~DlgParser()
{
    if (file.isOpen())
        file.close();
}

bool DlgParser::CheckHeader(const QString& fileName)
{
    auto fail = [this, &fileName](const QString& text) {
        if (!quiet)
            Prompt::information(nullptr, QStringLiteral("Error..."), text, fileName);
        return false;
    };

    QString error;
    if (!SafeFile::OpenForReading(file, &error)) {
        QString text = QStringLiteral("Couldn't open ") + fileName + QStringLiteral(" for reading");
        if (error == SafeFile::NotRegularText())
            text += QStringLiteral(": ") + error;
        return fail(text);
    }
    // Refused before anything is read: reading would hold the whole file.
    if (file.size() > MaxDocumentSize) {
        file.close();
        return fail(TooLargeText(fileName));
    }

    QByteArray line;
    bool wholeLine = false;
    char c;
    while (line.size() < MaxHeaderLength) {
        if (!file.getChar(&c)) {
            wholeLine = true;
            break;
        }
        line.append(c);
        if (c == '\n') {
            wholeLine = true;
            break;
        }
    }
    bodyStart = file.pos();
    header = line;

    // Fields as strtok splits them: runs of ":" separate, leading ones are skipped,
    // and the line as a C string ends at its first NUL byte.
    const int nul = int(line.indexOf('\0'));
    if (nul >= 0)
        line.truncate(nul);
    QList<QByteArray> fields;
    int i = 0;
    while (fields.size() < 3) {
        while (i < line.size() && line.at(i) == ':')
            ++i;
        if (i >= line.size())
            break;
        const int start = i;
        while (i < line.size() && line.at(i) != ':')
            ++i;
        fields.append(line.mid(start, i - start));
    }

    if (fields.isEmpty())
        return fail(QStringLiteral("Please update this input file using WendletUpd"));
    if (fields.at(0) != "Wendlet")
        return fail(QStringLiteral("Unknown header"));
    if (fields.size() < 3)
        return fail(QStringLiteral("Header mismatch, No version or type information"));

    const FileEncoding::Kind headerEncoding = FileEncoding::Of(line);
    version = FileEncoding::Decode(fields.at(1), headerEncoding);
    type = FileEncoding::Decode(fields.at(2), headerEncoding);
    lineNumber = wholeLine ? 2 : 1;
    running = false;
    fileInfo = QFileInfo(fileName);
    ok = true;
    return true;
}

QString DlgParser::HeaderType(const QString& fileName)
{
    DlgParser parser;
    parser.quiet = true;
    parser.file.setFileName(fileName);
    return parser.CheckHeader(fileName) ? parser.type : QString();
}

QString DlgParser::Subject(const QString& fileName)
{
    // A batch line starts with the file's name already.
    return Prompt::isBatchMode() ? QStringLiteral("the file") : fileName;
}

QString DlgParser::TooLargeText(const QString& fileName)
{
    return QStringLiteral("Couldn't read ") + Subject(fileName) + QStringLiteral(": ") +
           SafeFile::TooLargeText(MaxDocumentSize) + QStringLiteral(" (1 GiB), more than any document holds");
}

void DlgParser::StopParsing()
{
    running = false;
}

bool DlgParser::Parse()
{
    if (!ok || running)
        return false;
    // The file may have changed in place since its header was read: what
    // follows the header now belongs to another text.
    if (!file.seek(0) || file.read(header.size()) != header) {
        ReportShortRead(QStringLiteral("it changed after its header line was read"));
        return false;
    }
    // A file that grew past the limit since its header was read.
    if (file.size() > MaxDocumentSize) {
        Prompt::information(nullptr, QStringLiteral("Error..."), TooLargeText(path), path);
        return false;
    }
    uchar* mapped = nullptr;
    const DlgParser* outer = parsing;
    // However the parse ends, the parser holds nothing of the file after it.
    const auto finish = qScopeGuard([this, &mapped, outer] {
        running = false;
        input = QByteArray();
        if (mapped)
            file.unmap(mapped);
        parsing = outer;
    });
    try {
        return Scan(mapped);
    } catch (const std::bad_alloc&) {
        // What was read so far stays read; the rest of the file is not.
        input = QByteArray();
        ReportShortRead(SafeFile::NotEnoughMemoryText());
        return false;
    }
}

bool DlgParser::Scan(uchar*& mapped)
{
    // A large file is scanned through a mapping whose pages are given back
    // as the scan passes them, so that reading holds no copy of the file.
    // Smaller ones are read at their exact size: reading until the end grows
    // the buffer to twice the file.
    const qint64 fileSize = file.size();
    const qint64 size = fileSize - bodyStart;
    static_assert(MaxDocumentSize <= std::numeric_limits<int>::max(), "scan positions are int");
    if (!file.isSequential() && size >= MapThreshold)
        mapped = file.map(0, fileSize);
    qint64 released = 0; // the mapped bytes given back so far
    if (mapped) {
        input = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped) + bodyStart, qsizetype(size));
    } else if (file.isSequential() || size <= 0) {
        // A file that tells no size, or none left, is read in pieces up to
        // the limit, never beyond it: asking for the limit at once would
        // allocate it, even for an empty body.
        const qint64 limit = MaxDocumentSize - bodyStart + 1;
        input.clear();
        while (input.size() < limit) {
            const QByteArray piece = file.read(qMin<qint64>(ReadPiece, limit - input.size()));
            if (piece.isEmpty())
                break;
            input += piece;
        }
        if (bodyStart + input.size() > MaxDocumentSize) {
            input = QByteArray();
            Prompt::information(nullptr, QStringLiteral("Error..."), TooLargeText(path), path);
            return false;
        }
    } else {
        input.resize(qsizetype(size));
        const qint64 got = file.read(input.data(), size);
        input.resize(qsizetype(qMax<qint64>(got, 0)));
        // A file that grew meanwhile is read whole all the same.
        if (got == size)
            input += file.readAll();
    }
    if (file.error() != QFileDevice::NoError) {
        input = QByteArray();
        ReportShortRead(file.errorString());
        return false;
    }
    // Only what lies before the scan position is given back; the scanner
    // never looks behind it, and a page read again would come back from the
    // file unchanged.
    const auto release = [&](qint64 before) {
        if (!mapped || bodyStart + before - released < 2 * MapThreshold)
            return;
        const qint64 page = qint64(sysconf(_SC_PAGESIZE));
        const qint64 end = (bodyStart + before - page) / page * page;
        if (end > released) {
            madvise(mapped + released, size_t(end - released), MADV_DONTNEED);
            released = end;
        }
    };
    // A file that is no valid UTF-8 is of the old 8-bit era: Latin-1.
    encoding =
        header.isValidUtf8() && isValidUtf8(input, release) ? FileEncoding::Utf8 : FileEncoding::Latin1;
    released = 0;
    position = 0;
    condition = Outside;
    nextClose = -1;
    skipped = 0;
    firstSkippedLine = 0;
    running = true;
    parsing = this;
    bool atEnd = false;
    while (running) {
        const Token token = NextToken();
        if (token == EndOfInput) {
            atEnd = true;
            break;
        }
        Deliver(token);
        release(position);
    }
    ReportSkipped();
    std::fflush(stderr);
    return atEnd;
}

QByteArray DlgParser::MessagePrefix()
{
    return parsing ? parsing->path.toLocal8Bit() + ": " : QByteArray();
}

void DlgParser::ReportShortRead(const QString& reason)
{
    Prompt::warning(nullptr, QStringLiteral("Warning"),
                    QStringLiteral("Couldn't read ") + Subject(path) + QStringLiteral(" to its end: ") +
                        reason + QStringLiteral(". The lines from line %1 on were not read.").arg(lineNumber),
                    path);
}

int DlgParser::PairsAhead(const QString& wanted)
{
    if (!running || (condition != InWidget && condition != InLayoutItem))
        return 0;
    // The scanner's whole state, put back when the block has been looked through.
    const int savedPosition = position;
    const int savedLine = lineNumber;
    const Condition savedCondition = condition;
    const int savedClose = nextClose;
    const qint64 savedSkipped = skipped;
    const int savedFirstSkipped = firstSkippedLine;
    const QString savedKey = key;
    const QString savedValue = value;
    int count = 0;
    lookingAhead = true;
    while (NextToken() == Pair)
        if (key == wanted)
            ++count;
    lookingAhead = false;
    position = savedPosition;
    lineNumber = savedLine;
    condition = savedCondition;
    nextClose = savedClose;
    skipped = savedSkipped;
    firstSkippedLine = savedFirstSkipped;
    key = savedKey;
    value = savedValue;
    return count;
}

void DlgParser::Skip(int count)
{
    if (skipped == 0)
        firstSkippedLine = lineNumber;
    skipped += count;
    position += count;
}

void DlgParser::ReportSkipped()
{
    if (skipped == 0)
        return;
    // One line for the whole file: a damaged file may hold millions of them.
    const QByteArray name = path.toLocal8Bit();
    if (skipped == 1)
        std::fprintf(stderr, "%s: 1 character that is no part of the file format was skipped, in line %d\n",
                     name.constData(), firstSkippedLine);
    else
        std::fprintf(stderr,
                     "%s: %lld characters that are no part of the file format were skipped, the first in "
                     "line %d\n",
                     name.constData(), static_cast<long long>(skipped), firstSkippedLine);
}

void DlgParser::Deliver(Token token)
{
    switch (token) {
    case StartProject:
        emit NewProject();
        break;
    case StartDialog:
        emit NewDialog();
        break;
    case StartLayout:
        emit NewLayout();
        break;
    case StartPixmap:
        emit NewPixmap();
        break;
    case StartWidget:
        emit NewWidget(blockTypeName);
        break;
    case StartLayoutItem:
        emit NewLayoutItem(blockTypeName);
        break;
    case EndPixmapBlock:
        emit EndPixmap();
        break;
    case EndWidgetBlock:
        emit EndWidget();
        break;
    case EndLayoutItemBlock:
        emit EndLayoutItem();
        break;
    case EndLayoutBlock:
        emit EndLayout();
        break;
    case EndDialogBlock:
        emit EndDialog();
        break;
    case EndProjectBlock:
        emit EndProject();
        break;
    case Pair:
        switch (condition) {
        case InProject:
            emit ProjectKeyValue(key, value);
            break;
        case InDialog:
            emit DlgKeyValue(key, value);
            break;
        case InPixmap:
            emit PixmapKeyValue(key, value);
            break;
        case InWidgetLayout:
            emit LayoutKeyValue(key, value);
            break;
        case InWidget:
            emit WidgetKeyValue(key, value);
            break;
        case InLayoutItem:
            emit LayoutItemKeyValue(key, value);
            break;
        case Outside:
            break;
        }
        break;
    default:
        break;
    }
}

bool DlgParser::HasCloseBraceFrom(int from)
{
    if (nextClose == -2)
        return false;
    if (nextClose < from) {
        nextClose = input.indexOf('}', from);
        if (nextClose < 0) {
            nextClose = -2;
            return false;
        }
    }
    return true;
}

void DlgParser::SkipToBrace(bool keepBrace)
{
    const int size = int(input.size());
    while (position < size) {
        const char c = input.at(position);
        if (c == '{') {
            if (!keepBrace)
                ++position;
            return;
        }
        if (c == '\n')
            ++lineNumber;
        ++position;
    }
}

DlgParser::Token DlgParser::NextToken()
{
    const int size = int(input.size());
    const char* data = input.constData();
    for (;;) {
        if (position >= size)
            return EndOfInput;
        const char c = data[position];
        Token token = Ignored;
        if (SkipSpace())
            continue;
        if (isIdentStart(c)) {
            if (ReadWord(&token))
                return token;
            continue;
        }
        if (c == '{') {
            if (ReadBraced(&token))
                return token;
            continue;
        }
        if (c == '}' && condition != Outside) {
            ++position;
            return CloseBlock();
        }
        Skip(1);
    }
}

bool DlgParser::SkipSpace()
{
    const int size = int(input.size());
    const char* data = input.constData();
    const char c = data[position];
    if (c == ' ' || c == '\t') {
        while (position < size && (data[position] == ' ' || data[position] == '\t'))
            ++position;
        return true;
    }
    // A CR LF pair is one line end, as a file written with DOS line ends means it.
    if (c == '\n' || (c == '\r' && position + 1 < size && data[position + 1] == '\n')) {
        position += c == '\r' ? 2 : 1;
        ++lineNumber;
        return true;
    }
    return false;
}

bool DlgParser::ReadWord(Token* token)
{
    const int size = int(input.size());
    const char* text = input.constData() + position;
    int length = 0;
    while (position + length < size && isKeyChar(text[length]))
        ++length;
    if (condition == Outside) {
        struct Keyword
        {
            const char* word;
            Condition block;
            Token token;
        };
        static const Keyword keywords[] = {{"Project", InProject, StartProject},
                                           {"Dialog", InDialog, StartDialog},
                                           {"WidgetLayout", InWidgetLayout, StartLayout},
                                           {"Pixmap", InPixmap, StartPixmap}};
        for (const Keyword& k : keywords) {
            if (tokenIs(text, length, k.word)) {
                position += length;
                SkipToBrace(false);
                condition = k.block;
                *token = k.token;
                return true;
            }
        }
    } else if (condition == InWidgetLayout) {
        const int moduleLength = moduleNameLength(text, size - position);
        bool widget = moduleLength > length;
        if (widget) {
            length = moduleLength;
        } else {
            for (const char* name : widgetTypeNames)
                if (tokenIs(text, length, name))
                    widget = true;
        }
        if (widget || isLayoutItemName(text, length)) {
            blockTypeName = QString::fromUtf8(text, length);
            position += length;
            SkipToBrace(false);
            condition = widget ? InWidget : InLayoutItem;
            *token = widget ? StartWidget : StartLayoutItem;
            return true;
        }
    }
    key = QString::fromUtf8(text, length);
    position += length;
    SkipToBrace(true);
    return false;
}

bool DlgParser::ReadBraced(Token* token)
{
    if (!HasCloseBraceFrom(position + 1)) {
        if (condition == Outside) {
            ++position;
            std::fprintf(stderr, "Error in line %d\n", lineNumber);
            *token = Ignored;
            return true;
        }
        Skip(1);
        return false;
    }
    const int close = nextClose;
    // Looking ahead needs the keys alone: a long text is not decoded again.
    if (lookingAhead) {
        position = close + 1;
        *token = condition == Outside ? Ignored : Pair;
        return true;
    }
    const char* raw = input.constData() + position + 1;
    const int rawSize = close - position - 1;
    // Line ends (LF or CR LF) and tabs come back as single blanks;
    // a value without them, the usual one, is taken as it stands.
    const bool plain = std::find_if(raw, raw + rawSize, [](char v) {
                           return v == '\n' || v == '\r' || v == '\t';
                       }) == raw + rawSize;
    value = Decode(raw, rawSize);
    if (!plain) {
        // In place: the characters of a long text are not copied once more.
        QChar* text = value.data();
        const qsizetype length = value.size();
        qsizetype kept = 0;
        for (qsizetype i = 0; i < length; ++i) {
            const char16_t v = text[i].unicode();
            if (v == u'\n') {
                ++lineNumber;
                text[kept++] = u' ';
            } else if (v == u'\r' && i + 1 < length && text[i + 1] == u'\n') {
                // The following LF gives the blank.
            } else {
                text[kept++] = v == u'\t' ? QChar(u' ') : text[i];
            }
        }
        value.truncate(kept);
    }
    position = close + 1;
    *token = condition == Outside ? Ignored : Pair;
    return true;
}

QString DlgParser::Decode(const char* text, int size) const
{
    return FileEncoding::Decode(QByteArrayView(text, size), encoding);
}

DlgParser::Token DlgParser::CloseBlock()
{
    switch (condition) {
    case InPixmap:
        condition = Outside;
        return EndPixmapBlock;
    case InWidget:
        condition = InWidgetLayout;
        return EndWidgetBlock;
    case InLayoutItem:
        condition = InWidgetLayout;
        return EndLayoutItemBlock;
    case InWidgetLayout:
        condition = Outside;
        return EndLayoutBlock;
    case InDialog:
        condition = Outside;
        return EndDialogBlock;
    case InProject:
        condition = Outside;
        return EndProjectBlock;
    case Outside:
        break;
    }
    return Ignored; // a "}" outside every block is skipped before it gets here
}
