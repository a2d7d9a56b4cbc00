#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <iterator>
#include <list>
#include <memory>

// Names of the entries (or subgroups) of one group, in their order. The
// store hands it out with new; the caller deletes it.
class ConfigEnumerator
{
public:
    explicit ConfigEnumerator(const QStringList& list) : names(list) {}

    int Count() const { return int(names.size()); }
    const QString& operator[](int index) const { return names.at(index); }
    const QStringList& Names() const { return names; }

private:
    QStringList names;
};

// The interface of a configuration store: a cursor (the current group, named
// by a path from the root) and text entries in the current group. The path
// arithmetic and the number forms are built on the text operations.
class AppConfigBase
{
public:
    AppConfigBase() = default;
    AppConfigBase(const AppConfigBase&) = delete;
    AppConfigBase& operator=(const AppConfigBase&) = delete;
    virtual ~AppConfigBase();

    // Makes the group the path names current; a path is always taken from the root.
    virtual void SetPath(const QString& path);
    // Like SetPath, but a path without a leading "/" is relative to the current one.
    virtual void ChangePath(const QString& path);
    virtual ConfigEnumerator* EnumSubgroups() = 0;
    virtual ConfigEnumerator* EnumEntries() = 0;
    // The value of an entry of the current group, else def (a null string by default).
    virtual QString ReadEntry(const QString& key, const QString& def = QString()) = 0;
    virtual bool WriteEntry(const QString& key, const QString& value) = 0;
    virtual bool DeleteEntry(const QString& key) = 0;
    virtual bool Flush();

    // Number forms: the value read as strtol does in base 10; def when the entry is missing.
    long ReadEntry(const QString& key, long def);
    long ReadEntry(const QString& key, int def) { return ReadEntry(key, long(def)); }
    bool WriteEntry(const QString& key, long value);
    bool WriteEntry(const QString& key, int value) { return WriteEntry(key, long(value)); }
    bool WriteEntry(const QString& key, const char* value)
    {
        return WriteEntry(key, QString::fromUtf8(value));
    }

    // The current path: empty for the root, parts joined by "/", no leading slash.
    QString GetPath() const { return currentPath; }

protected:
    QString currentPath;
};

// Owned items (entries or groups) in the order they were added, each found
// by its name without regard to case: a few are looked through, more are
// indexed, so that finding one costs the same however many there are.
template <typename Item> class NamedItems
{
    using List = std::list<std::unique_ptr<Item>>;

public:
    Item* Find(const QString& name) const
    {
        const auto found = Locate(Key(name));
        return found == items.cend() ? nullptr : found->get();
    }
    // Adds item at the end; no item may hold its name yet.
    Item* Append(std::unique_ptr<Item> item)
    {
        Item* added = item.get();
        items.push_back(std::move(item));
        if (!index.isEmpty()) {
            index.insert(Key(added->name), std::prev(items.end()));
        } else if (items.size() > LookedThrough) {
            for (auto it = items.begin(); it != items.end(); ++it)
                index.insert(Key((*it)->name), it);
        }
        return added;
    }
    bool Remove(const QString& name)
    {
        const QString key = Key(name);
        const auto found = Locate(key);
        if (found == items.cend())
            return false;
        index.remove(key);
        items.erase(found);
        return true;
    }
    bool empty() const { return items.empty(); }
    typename List::const_iterator begin() const { return items.cbegin(); }
    typename List::const_iterator end() const { return items.cend(); }

private:
    // An index costs more than the items it finds while they are few.
    static constexpr size_t LookedThrough = 8;

    static QString Key(const QString& name) { return name.toCaseFolded(); }
    typename List::const_iterator Locate(const QString& key) const
    {
        if (!index.isEmpty()) {
            const auto found = index.constFind(key);
            return found == index.cend() ? items.cend() : typename List::const_iterator(found.value());
        }
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            if (Key((*it)->name) == key)
                return it;
        return items.cend();
    }

    List items;
    QHash<QString, typename List::iterator> index;
};

struct ConfigGroup;

struct ConfigEntry
{
    ConfigGroup* group = nullptr;
    QString name; // without the "!" that marks it immutable in a file
    QString value;
    bool hasValue = false;
    QString m_szComment; // comment lines that preceded it, each with its line end; empty: none
    bool changed = false;
    bool user = false; // set from the user's file or by a caller
    bool immutable = false;
};

struct ConfigGroup
{
    ConfigGroup* parent = nullptr;
    QString name; // empty for the root
    QString m_szComment;
    bool changed = false;
    NamedItems<ConfigEntry> entries; // file order
    NamedItems<ConfigGroup> subgroups;

    ConfigEntry* Entry(const QString& name) const { return entries.Find(name); }
    ConfigGroup* Subgroup(const QString& name) const { return subgroups.Find(name); }
    // Appends a new entry or group; none of that name may exist yet.
    ConfigEntry* AddEntry(const QString& name);
    ConfigGroup* AddSubgroup(const QString& name);
    // The names below the root joined with "/".
    QString FullPath() const;
};

// The settings store: a global file read first, then the user's file, whose
// entries override the global ones; only the user's file is ever written.
class AppConfig : public AppConfigBase
{
public:
    // The global file lives in /etc; the second constructor lets tests point
    // it elsewhere. The user's file is always found through HOME.
    AppConfig(const QString& name, bool localOnly = false, bool useSubdirectory = false);
    AppConfig(const QString& name, bool localOnly, bool useSubdirectory, const QString& globalDirectory);
    ~AppConfig() override;

    using AppConfigBase::ReadEntry;
    using AppConfigBase::WriteEntry;

    void ChangePath(const QString& path) override;
    ConfigEnumerator* EnumSubgroups() override;
    ConfigEnumerator* EnumEntries() override;
    QString ReadEntry(const QString& key, const QString& def = QString()) override;
    bool WriteEntry(const QString& key, const QString& value) override;
    bool DeleteEntry(const QString& key) override;
    // Writes the user's file when anything is marked changed; false, with
    // the reason on standard error and in WriteError(), when it could not be
    // written whole, or would not read back as the store is: an entry whose
    // line would be longer than reading takes (the old file is kept then).
    bool Flush() override;
    QString WriteError() const { return writeError; }

    // Forgets everything and reads the files again (the global one from the
    // given directory); nothing is written. Tests use it to re-point the
    // program's own store at temporary files.
    void Reload(const QString& globalDirectory = QStringLiteral("/etc"));

    // The global file's name, and the user's file's name worked out from HOME
    // now (with the HOME message when it is unset).
    QString GlobalFileName() const;
    QString UserFileName();

    // Whether a line of the user's file could not be read in this run. Such
    // a file is not rewritten when the store is flushed at exit, since the
    // rewrite would lose the lines that were skipped; an explicit Flush
    // still writes it.
    bool UserFileHasFailedLines() const { return userFileFailed; }

private:
    void Load();
    void ReadFile(const QString& fileName, bool userFile);
    bool ParseLine(const QString& line);
    void SetValue(ConfigEntry* entry, const QString& value, bool fromFile, bool user);
    void MarkChanged(ConfigEntry* entry);
    void AddPendingComment(const QString& text);
    // Appends the group's written form to out; the first entry whose lines
    // would be too long to be read back goes into *overlong.
    void WriteGroup(QByteArray& out, ConfigGroup* group, const ConfigEntry** overlong);

    QString configName;
    bool localOnly;
    bool useSubdirectory;
    QString globalDir;
    QString readFileName;
    int lineNumber = 0;
    bool readingUserFile = false;
    bool skipSection = false; // entries after a header that could not be read
    bool userFileFailed = false;
    QString pendingComment;
    QString writeError;
    std::unique_ptr<ConfigGroup> root;
    ConfigGroup* current = nullptr;
};

// The program's one store, named "Paneforge".
extern AppConfig globalConfig;
