#include "config/appconf.h"
#include "shell/safefile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

const int MaxLineLength = 1023;
// A configuration is a few lines; anything this large is not one.
const qint64 MaxFileSize = 16 * 1024 * 1024;

void report(const QString& text)
{
    const QByteArray line = text.toLocal8Bit() + '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
}

// isspace() in the C locale.
bool isWhite(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\r' || c == u'\n';
}

// Letters, digits and "_/-!.*%": the characters of group paths and entry names.
bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
           u == '/' || u == '-' || u == '!' || u == '.' || u == '*' || u == '%';
}

int skipWhite(const QString& text, int pos)
{
    while (pos < text.size() && isWhite(text.at(pos)))
        ++pos;
    return pos;
}

// A value as the file holds it: quoted when it starts with a blank or a quote,
// with tab, line end and backslash (and, when quoted, the quote) escaped.
QString writtenForm(const QString& value)
{
    const bool quoted =
        !value.isEmpty() &&
        (value.at(0) == u'"' || (isWhite(value.at(0)) && value.at(0) != u'\t' && value.at(0) != u'\n'));
    QString out;
    if (quoted)
        out += u'"';
    for (QChar c : value) {
        if (c == u'\t')
            out += QLatin1String("\\t");
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\\')
            out += QLatin1String("\\\\");
        else if (c == u'"' && quoted)
            out += QLatin1String("\\\"");
        else
            out += c;
    }
    if (quoted)
        out += u'"';
    return out;
}

// Undoes writtenForm. A quote inside a quoted value before its last character
// is reported and dropped; a backslash at the very end is kept.
QString readForm(const QString& raw)
{
    const bool quoted = raw.startsWith(u'"');
    int begin = 0;
    int end = raw.size();
    if (quoted) {
        begin = 1;
        if (raw.size() >= 2 && raw.endsWith(u'"'))
            end = raw.size() - 1;
    }
    QString value(QLatin1String(""));
    for (int i = begin; i < end; ++i) {
        const QChar c = raw.at(i);
        if (c == u'\\' && i + 1 < end) {
            const QChar next = raw.at(++i);
            if (next == u'n')
                value += u'\n';
            else if (next == u't')
                value += u'\t';
            else
                value += next;
        } else if (c == u'"' && quoted) {
            report(QStringLiteral("invalid string '") + raw + QStringLiteral("' in configuration file."));
        } else {
            value += c;
        }
    }
    return value;
}

} // namespace

// ---------------------------------------------------------------------------

AppConfigBase::~AppConfigBase() = default;

void AppConfigBase::SetPath(const QString& path)
{
    ChangePath(QString());
    ChangePath(path);
}

void AppConfigBase::ChangePath(const QString& path)
{
    if (path.isEmpty()) {
        currentPath.clear();
        return;
    }
    QString given = path;
    QString joined;
    if (given.startsWith(u'/')) {
        given.remove(0, 1);
        joined = given;
    } else {
        joined = currentPath.isEmpty() ? given : currentPath + u'/' + given;
    }
    QStringList kept;
    for (const QString& part : joined.split(u'/')) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (kept.isEmpty())
                report(QStringLiteral("extra '..' in the path '") + given + QStringLiteral("'."));
            else
                kept.removeLast();
            continue;
        }
        kept.append(part);
    }
    currentPath = kept.join(u'/');
}

bool AppConfigBase::Flush()
{
    return true;
}

long AppConfigBase::ReadEntry(const QString& key, long def)
{
    const QString value = ReadEntry(key, QString());
    if (value.isNull())
        return def;
    const QByteArray bytes = value.toLocal8Bit();
    return std::strtol(bytes.constData(), nullptr, 10);
}

bool AppConfigBase::WriteEntry(const QString& key, long value)
{
    return WriteEntry(key, QString::number(value));
}

// ---------------------------------------------------------------------------

ConfigEntry* ConfigGroup::AddEntry(const QString& entryName)
{
    auto created = std::make_unique<ConfigEntry>();
    created->group = this;
    created->name = entryName;
    return entries.Append(std::move(created));
}

ConfigGroup* ConfigGroup::AddSubgroup(const QString& groupName)
{
    auto created = std::make_unique<ConfigGroup>();
    created->parent = this;
    created->name = groupName;
    return subgroups.Append(std::move(created));
}

QString ConfigGroup::FullPath() const
{
    QStringList parts;
    for (const ConfigGroup* group = this; group && group->parent; group = group->parent)
        parts.prepend(group->name);
    return parts.join(u'/');
}

// ---------------------------------------------------------------------------

AppConfig::AppConfig(const QString& name, bool localOnly, bool useSubdirectory)
    : AppConfig(name, localOnly, useSubdirectory, QStringLiteral("/etc"))
{
}

AppConfig::AppConfig(const QString& name, bool localOnly, bool useSubdirectory,
                     const QString& globalDirectory)
    : configName(name), localOnly(localOnly), useSubdirectory(useSubdirectory), globalDir(globalDirectory)
{
    Load();
}

AppConfig::~AppConfig()
{
    if (!userFileFailed)
        Flush();
}

void AppConfig::Reload(const QString& globalDirectory)
{
    globalDir = globalDirectory;
    Load();
}

void AppConfig::Load()
{
    root = std::make_unique<ConfigGroup>();
    current = root.get();
    currentPath.clear();
    pendingComment.clear();
    userFileFailed = false;

    if (!localOnly) {
        const QString global = GlobalFileName();
        if (QFile::exists(global))
            ReadFile(global, false);
    }
    const QString user = UserFileName();
    if (QFile::exists(user))
        ReadFile(user, true);

    readingUserFile = false;
    current = root.get();
    currentPath.clear();
}

QString AppConfig::GlobalFileName() const
{
    QString file = globalDir + u'/' + configName;
    if (!configName.contains(u'.'))
        file += QLatin1String(".conf");
    return file;
}

QString AppConfig::UserFileName()
{
    const char* home = std::getenv("HOME");
    QString dir;
    if (!home || !*home) {
        report(QStringLiteral("can't find user's HOME, looking for config file in current directory."));
        dir = QStringLiteral(".");
    } else {
        dir = QFile::decodeName(home);
    }
    QString file = dir + QLatin1String("/.") + configName;
    if (useSubdirectory) {
        ::mkdir(QFile::encodeName(file).constData(), 0755);
        file += QLatin1String("/config");
    }
    return file;
}

void AppConfig::ReadFile(const QString& fileName, bool userFile)
{
    QByteArray contents;
    QString error;
    if (!SafeFile::ReadAll(fileName, MaxFileSize, &contents, &error)) {
        report(QStringLiteral("file '") + fileName + QStringLiteral("' was not read: ") + error + '.');
        // What could not be read must not be replaced by what was.
        if (userFile)
            userFileFailed = true;
        return;
    }

    readFileName = fileName;
    readingUserFile = userFile;
    skipSection = false;
    SetPath(QStringLiteral("/"));
    lineNumber = 1;

    qsizetype start = 0;
    while (start < contents.size()) {
        qsizetype end = contents.indexOf('\n', start);
        const qsizetype next = end < 0 ? contents.size() : end + 1;
        if (end < 0)
            end = contents.size();
        if (end - start > MaxLineLength) {
            // Reading stops here; keep the file from being cut down at exit.
            if (userFile)
                userFileFailed = true;
            break;
        }
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString line = decoder(QByteArrayView(contents.constData() + start, end - start));
        // A line that is not UTF-8 could not be written back as it was.
        if ((!ParseLine(line) || decoder.hasError()) && userFile)
            userFileFailed = true;
        ++lineNumber;
        start = next;
    }
    skipSection = false;
}

void AppConfig::AddPendingComment(const QString& text)
{
    if (readingUserFile)
        pendingComment += text + u'\n';
}

bool AppConfig::ParseLine(const QString& line)
{
    int pos = skipWhite(line, 0);
    if (pos >= line.size() || line.at(pos) == u'#' || line.at(pos) == u';') {
        if (!line.isEmpty())
            AddPendingComment(line);
        return true;
    }

    if (line.at(pos) == u'[') {
        const int begin = ++pos;
        while (pos < line.size() && isNameChar(line.at(pos)))
            ++pos;
        if (pos >= line.size() || line.at(pos) != u']') {
            report(QStringLiteral("file '") + readFileName +
                   QStringLiteral("': unexpected character at line ") + QString::number(lineNumber) +
                   QStringLiteral(" (missing ']'?)"));
            // The entries up to the next header belong to a group that cannot be
            // named: leave them out rather than put them into the previous group.
            skipSection = true;
            return false;
        }
        skipSection = false;
        SetPath(u'/' + line.mid(begin, pos - begin));
        if (!pendingComment.isEmpty()) {
            current->m_szComment += pendingComment;
            pendingComment.clear();
        }
        const int afterBracket = ++pos;
        // White space of any kind (a carriage return too), as a blank-only
        // comment line may hold it: such a line written behind the header
        // must read back as it was.
        while (pos < line.size() && isWhite(line.at(pos)))
            ++pos;
        if (pos == line.size() && afterBracket < pos) {
            // Blanks behind the header are written back there, as a written
            // comment line continues the header line; read back, they must be kept.
            AddPendingComment(line.mid(afterBracket));
        } else if (pos < line.size()) {
            if (line.at(pos) == u'#' || line.at(pos) == u';') {
                AddPendingComment(line.mid(afterBracket));
            } else {
                report(QStringLiteral("file '") + readFileName + QStringLiteral("', line ") +
                       QString::number(lineNumber) + QStringLiteral(": '") + line.mid(pos) +
                       QStringLiteral("' ignored after group header."));
            }
        }
        return true;
    }

    const int begin = pos;
    while (pos < line.size() && isNameChar(line.at(pos)))
        ++pos;
    const QString name = line.mid(begin, pos - begin);
    pos = skipWhite(line, pos);
    if (pos >= line.size() || line.at(pos) != u'=') {
        report(QStringLiteral("file '") + readFileName + QStringLiteral("': expected '=' at line ") +
               QString::number(lineNumber) + QStringLiteral("."));
        return false;
    }
    if (skipSection)
        return true;
    pos = skipWhite(line, pos + 1);

    // "!" marks an immutable entry; the entry's name is what follows it, so a
    // second "!name" line finds the entry the first one made.
    const bool immutable = name.startsWith(u'!');
    const QString entryName = immutable ? name.mid(1) : name;
    ConfigEntry* entry = current->Entry(entryName);
    if (!entry) {
        entry = current->AddEntry(entryName);
        entry->immutable = immutable;
    }
    if (!pendingComment.isEmpty()) {
        // A second occurrence of an entry adds its comment to the first one's.
        entry->m_szComment += pendingComment;
        pendingComment.clear();
    }
    SetValue(entry, readForm(line.mid(pos)), true, readingUserFile);
    return true;
}

void AppConfig::MarkChanged(ConfigEntry* entry)
{
    entry->changed = true;
    // A changed group's ancestors are all marked already.
    for (ConfigGroup* group = entry->group; group && !group->changed; group = group->parent)
        group->changed = true;
}

void AppConfig::SetValue(ConfigEntry* entry, const QString& value, bool fromFile, bool user)
{
    if (entry->hasValue && entry->immutable) {
        report(QStringLiteral("attempt to change an immutable entry '") + entry->name +
               QStringLiteral("' ignored."));
        return;
    }
    if (!entry->immutable && !fromFile)
        MarkChanged(entry);
    entry->user = user;
    if (user)
        MarkChanged(entry);
    entry->value = value.isNull() ? QString(QLatin1String("")) : value;
    entry->hasValue = true;
}

void AppConfig::ChangePath(const QString& path)
{
    AppConfigBase::ChangePath(path);
    ConfigGroup* group = root.get();
    if (!currentPath.isEmpty()) {
        for (const QString& part : currentPath.split(u'/')) {
            ConfigGroup* sub = group->Subgroup(part);
            group = sub ? sub : group->AddSubgroup(part);
        }
    }
    current = group;
}

ConfigEnumerator* AppConfig::EnumSubgroups()
{
    QStringList names;
    for (const auto& group : current->subgroups)
        names.append(group->name);
    return new ConfigEnumerator(names);
}

ConfigEnumerator* AppConfig::EnumEntries()
{
    QStringList names;
    for (const auto& entry : current->entries)
        names.append(entry->name);
    return new ConfigEnumerator(names);
}

QString AppConfig::ReadEntry(const QString& key, const QString& def)
{
    const ConfigEntry* entry = current->Entry(key);
    if (!entry || !entry->hasValue)
        return def;
    return entry->value;
}

bool AppConfig::WriteEntry(const QString& key, const QString& value)
{
    ConfigEntry* entry = current->Entry(key);
    if (!entry)
        entry = current->AddEntry(key);
    SetValue(entry, value, false, true);
    return true;
}

bool AppConfig::DeleteEntry(const QString& key)
{
    if (!current->entries.Remove(key))
        return false;
    ConfigGroup* marked = current->parent ? current->parent : current;
    for (; marked; marked = marked->parent)
        marked->changed = true;

    while (current->entries.empty() && current->subgroups.empty()) {
        if (current == root.get()) {
            root->changed = false;
            break;
        }
        ConfigGroup* parent = current->parent;
        parent->subgroups.Remove(current->name);
        current = parent;
    }
    return true;
}

void AppConfig::WriteGroup(QByteArray& out, ConfigGroup* group, const ConfigEntry** overlong)
{
    bool first = true;
    for (const auto& entry : group->entries) {
        if (!entry->changed || !entry->hasValue)
            continue;
        const qsizetype from = out.size();
        const QByteArray comment = entry->m_szComment.toUtf8();
        if (first) {
            out += group->m_szComment.toUtf8();
            if (group->parent) {
                const QByteArray header = '[' + group->FullPath().toUtf8() + ']';
                out += header;
                // The first entry's comment continues the header line, where
                // a comment behind a header came from, unless that line would
                // grow longer than a line read back may be.
                const qsizetype firstLine = comment.indexOf('\n');
                if (comment.isEmpty() || header.size() + firstLine > MaxLineLength)
                    out += '\n';
            }
            first = false;
        }
        out += comment;
        // The first "!" of a name is the immutable mark, which reading takes
        // off: a name that starts with one is written behind another, or the
        // next read would find (and overwrite) the entry of the bare name.
        if (entry->name.startsWith(u'!'))
            out += '!';
        out += (entry->name + QLatin1String(" = ") + writtenForm(entry->value)).toUtf8() + '\n';
        if (!entry->user)
            entry->changed = false;
        // A line that reading would stop at loses it and everything behind it.
        for (qsizetype line = from; !*overlong && line < out.size();) {
            const qsizetype next = out.indexOf('\n', line) + 1;
            if (next - 1 - line > MaxLineLength)
                *overlong = entry.get();
            line = next;
        }
    }
    for (const auto& sub : group->subgroups)
        if (sub->changed)
            WriteGroup(out, sub.get(), overlong);
}

bool AppConfig::Flush()
{
    if (!root->changed)
        return true;
    const QString fileName = UserFileName();
    QByteArray text;
    const ConfigEntry* overlong = nullptr;
    WriteGroup(text, root.get(), &overlong);
    text += pendingComment.toUtf8();
    if (overlong) {
        // Not written: the old file is kept rather than one that reads back otherwise.
        const ConfigGroup* group = overlong->group;
        const QString path = group->parent ? group->FullPath() + u'/' + overlong->name : overlong->name;
        writeError = QStringLiteral("Couldn't write ") + fileName +
                     QStringLiteral(": the line of the entry '") + path +
                     QStringLiteral("' would be longer than %1 characters").arg(MaxLineLength);
        report(writeError);
        return false;
    }

    const bool existed = QFile::exists(fileName);
    QString error;
    if (!SafeFile::Write(fileName, text, &error)) {
        writeError = QStringLiteral("Couldn't write ") + fileName + QStringLiteral(": ") + error;
        report(writeError);
        return false;
    }
    writeError.clear();
    if (!existed) {
        // A new file gets rw-rw-r-- less the umask, as creat(2) would give it.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(QFile::encodeName(fileName).constData(), 0664 & ~mask);
    }
    userFileFailed = false;
    return true;
}
