#include "platform/registry/Registry.h"

#include "platform/Application.h"
#include "platform/Error.h"
#include "picture/Files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <map>
#include <utility>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 10000;
constexpr int kMaxKeyNameLength = 255;
constexpr int kMaxValueNameLength = 16383;

const char* const kFailedCreate = "Failed to create key %s";
const char* const kFailedGet = "Failed to get data for '%s'";
const char* const kFailedSet = "Failed to set data for '%s'";
const char* const kInvalidType = "Invalid data type for '%s'";

[[noreturn]] void raise(const char* pattern, const QString& arg)
{
    throw Error(formatMessage(pattern, arg));
}

QString hiveName(HKEY root)
{
    switch (root) {
    case HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_CURRENT_USER: return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case HKEY_USERS: return QStringLiteral("HKEY_USERS");
    default: return {};
    }
}

QStringList folded(const QStringList& names)
{
    QStringList out;
    out.reserve(names.size());
    for (const QString& n : names)
        out << n.toCaseFolded();
    return out;
}

const QStringList& systemKeyFolded()
{
    static const QStringList parts =
        folded(QString::fromUtf16(kSystemVersionKey).mid(1).split(QLatin1Char('\\')));
    return parts;
}

// A name the store can keep exactly: no zero character and no half of a surrogate pair.
bool isStorableName(const QString& name, qsizetype maxLength)
{
    if (name.size() > maxLength || name.contains(QChar(0)))
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

// A path split into key names: a leading backslash makes it absolute, one trailing
// backslash is allowed, and no name may be empty.
struct KeyPath {
    bool valid = true;
    bool relative = false;
    QStringList names;
};

KeyPath parsePath(QString path)
{
    KeyPath p;
    p.relative = !path.startsWith(QLatin1Char('\\'));
    if (!p.relative)
        path.remove(0, 1);
    if (path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    if (path.isEmpty())
        return p;
    p.names = path.split(QLatin1Char('\\'));
    for (const QString& n : p.names)
        if (n.isEmpty())
            p.valid = false;
    return p;
}

// Windows-like "no replace" rename: never overwrites what is already at `to`.
bool renameNoReplace(const QString& from, const QString& to, int* error)
{
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EINVAL || errno == ENOSYS) {
        // File systems without RENAME_NOREPLACE: link() refuses an existing target too.
        if (::link(f.constData(), t.constData()) == 0) {
            ::unlink(f.constData());
            return true;
        }
    }
    *error = errno;
    return false;
}

bool pathExists(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Creates the store's folder (each missing level 0700) and an empty store file
// (0600; SQLite gives its journal files the same mode). Empty text on success.
QString prepareLocation(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash > 0) {
        const QString problem = makePrivateFolders(path.left(slash));
        if (!problem.isEmpty())
            return problem;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    else if (errno != EEXIST)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

} // namespace

QByteArray textValueBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve((text.size() + 1) * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    bytes.append(2, '\0');
    return bytes;
}

QString textFromValueBytes(const QByteArray& data)
{
    QString text;
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        const char16_t unit = char16_t(quint8(data[i]) | (quint8(data[i + 1]) << 8));
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

QString registeredOwner()
{
    std::vector<char> buffer(16384);
    struct passwd pw;
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found) {
        const QString fullName = QString::fromLocal8Bit(found->pw_gecos ? found->pw_gecos : "")
                                     .section(QLatin1Char(','), 0, 0)
                                     .trimmed();
        if (!fullName.isEmpty())
            return fullName;
        return QString::fromLocal8Bit(found->pw_name);
    }
    const QString login = qEnvironmentVariable("LOGNAME");
    return login.isEmpty() ? qEnvironmentVariable("USER") : login;
}

// ---------------------------------------------------------------------------------

struct Registry::Store {
    sqlite3* db = nullptr;
    std::map<const char*, sqlite3_stmt*> statements;
    QString path;
    bool temporary = false;
    int transactionDepth = 0;
    // Inside readBatch: the reads share one read transaction, which every write
    // leaves for its own commit.
    bool readBatch = false;

    HKEY root = HKEY_CURRENT_USER;
    qint64 current = 0; // 0: no key open
    QStringList currentFolded;
    QString currentPath;

    enum class Opened { Ok, Damaged, Failed };

    ~Store() { close(); }

    void close()
    {
        for (auto& [sql, stmt] : statements)
            sqlite3_finalize(stmt);
        statements.clear();
        if (db)
            sqlite3_close(db);
        db = nullptr;
    }

    QString lastError() const { return QString::fromUtf8(sqlite3_errmsg(db)); }

    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // A write inside a read batch commits at once, as every write outside a write
    // transaction does: the read transaction ends before it and begins again after.
    class WriteAtOnce {
    public:
        explicit WriteAtOnce(Store& store) : store_(store), paused_(store.readBatch && store.transactionDepth == 0)
        {
            if (paused_)
                store_.exec("COMMIT");
        }
        ~WriteAtOnce()
        {
            if (paused_)
                store_.exec("BEGIN");
        }
        WriteAtOnce(const WriteAtOnce&) = delete;
        WriteAtOnce& operator=(const WriteAtOnce&) = delete;

    private:
        Store& store_;
        bool paused_;
    };

    // A prepared statement kept for the life of the connection, reset when the
    // Query that uses it ends.
    class Query {
    public:
        Query(Store& store, const char* sql)
        {
            auto it = store.statements.find(sql);
            if (it == store.statements.end()) {
                sqlite3_stmt* prepared = nullptr;
                if (sqlite3_prepare_v3(store.db, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) != SQLITE_OK)
                    return;
                it = store.statements.emplace(sql, prepared).first;
            }
            stmt_ = it->second;
        }
        ~Query()
        {
            if (stmt_) {
                sqlite3_reset(stmt_);
                sqlite3_clear_bindings(stmt_);
            }
        }
        Query(const Query&) = delete;
        Query& operator=(const Query&) = delete;

        Query& bind(int i, qint64 v)
        {
            if (stmt_)
                sqlite3_bind_int64(stmt_, i, v);
            return *this;
        }
        Query& bind(int i, const QString& text)
        {
            if (stmt_) {
                const QByteArray utf8 = text.toUtf8();
                sqlite3_bind_text(stmt_, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            }
            return *this;
        }
        Query& bindBlob(int i, const QByteArray& data)
        {
            if (stmt_)
                sqlite3_bind_blob(stmt_, i, data.constData(), int(data.size()), SQLITE_TRANSIENT);
            return *this;
        }
        // SQLITE_ROW, SQLITE_DONE or an error code.
        int step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
        qint64 integer(int col) const { return sqlite3_column_int64(stmt_, col); }
        QString text(int col) const
        {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col)),
                                     sqlite3_column_bytes(stmt_, col));
        }
        QByteArray blob(int col) const
        {
            const void* p = sqlite3_column_blob(stmt_, col);
            return QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(stmt_, col));
        }

    private:
        sqlite3_stmt* stmt_ = nullptr;
    };

    Opened open(const QString& file, QString* problem)
    {
        close();
        const bool memory = file == QLatin1String(":memory:");
        if (!memory) {
            *problem = prepareLocation(file);
            if (!problem->isEmpty())
                return Opened::Failed;
        }
        const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            *problem = db ? lastError() : QString::fromUtf8(sqlite3_errstr(rc));
            close();
            return Opened::Failed;
        }
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        const Opened result = configure(problem);
        if (result != Opened::Ok)
            close();
        return result;
    }

    Opened verdict(QString* problem)
    {
        *problem = lastError();
        const int code = sqlite3_errcode(db) & 0xff;
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Opened::Damaged : Opened::Failed;
    }

    // Checks the file before anything is written to it, so that a file that is not
    // our store is kept exactly as it was found.
    Opened configure(QString* problem)
    {
        if (!exec("PRAGMA foreign_keys=ON"))
            return verdict(problem);
        {
            Query check(*this, "PRAGMA quick_check(1)");
            if (check.step() != SQLITE_ROW)
                return verdict(problem);
            if (check.text(0) != QLatin1String("ok")) {
                *problem = check.text(0);
                return Opened::Damaged;
            }
        }
        Opened result = checkSchema(problem);
        if (result != Opened::Ok)
            return result;
        if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL") || !exec("BEGIN IMMEDIATE"))
            return verdict(problem);
        // Another game may have made the schema since the check.
        result = scalar("PRAGMA user_version") == 0 ? createSchema(problem) : checkSchema(problem);
        if (result != Opened::Ok || !exec("COMMIT")) {
            const Opened failed = result == Opened::Ok ? verdict(problem) : result;
            exec("ROLLBACK");
            return failed;
        }
        return Opened::Ok;
    }

    qint64 scalar(const char* sql)
    {
        Query q(*this, sql);
        return q.step() == SQLITE_ROW ? q.integer(0) : -1;
    }

    // Ok for our store and for an empty file.
    Opened checkSchema(QString* problem)
    {
        const qint64 version = scalar("PRAGMA user_version");
        if (version < 0)
            return verdict(problem);
        if (version == kSchemaVersion)
            return Opened::Ok;
        if (version != 0) {
            *problem = QStringLiteral("unknown store version %1").arg(version);
            return Opened::Failed;
        }
        const qint64 objects = scalar("SELECT count(*) FROM sqlite_master");
        if (objects < 0)
            return verdict(problem);
        if (objects != 0) {
            *problem = QStringLiteral("not a registry store");
            return Opened::Damaged;
        }
        return Opened::Ok;
    }

    Opened createSchema(QString* problem)
    {
        static const char* const schema =
            // Hives have no parent. A key's id is never reused, so an id held as the
            // current key can never come to name another key after a delete.
            "CREATE TABLE keys("
            "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
            "  parent INTEGER REFERENCES keys(id) ON DELETE CASCADE,"
            "  name TEXT NOT NULL,"
            "  fold TEXT NOT NULL,"
            "  UNIQUE(parent, fold));"
            // Values keep the order they were first written in (their id).
            "CREATE TABLE vals("
            "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
            "  key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE,"
            "  name TEXT NOT NULL,"
            "  fold TEXT NOT NULL,"
            "  type INTEGER NOT NULL,"
            "  data BLOB NOT NULL,"
            "  UNIQUE(key, fold));"
            "PRAGMA user_version=1;";
        static_assert(kSchemaVersion == 1, "the schema text names its version");
        if (!exec(schema))
            return verdict(problem);
        for (HKEY hive : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS}) {
            Query q(*this, "INSERT INTO keys(parent, name, fold) VALUES(NULL, ?1, ?2)");
            q.bind(1, hiveName(hive)).bind(2, hiveName(hive).toCaseFolded());
            if (q.step() != SQLITE_DONE)
                return verdict(problem);
        }
        // The operating system's key lives in the same tree, as it does on Windows.
        qint64 id = hiveId(HKEY_LOCAL_MACHINE);
        for (const QString& name : QString::fromUtf16(kSystemVersionKey).mid(1).split(QLatin1Char('\\'))) {
            id = insertKey(id, name);
            if (id == 0)
                return verdict(problem);
        }
        return Opened::Ok;
    }

    // ---- keys -------------------------------------------------------------------

    qint64 hiveId(HKEY hive)
    {
        const QString name = hiveName(hive);
        if (name.isEmpty())
            return 0;
        Query q(*this, "SELECT id FROM keys WHERE parent IS NULL AND fold = ?1");
        q.bind(1, name.toCaseFolded());
        return q.step() == SQLITE_ROW ? q.integer(0) : 0;
    }

    // 0 when there is no such subkey; -1 on a store error.
    qint64 childId(qint64 parent, const QString& name)
    {
        Query q(*this, "SELECT id FROM keys WHERE parent = ?1 AND fold = ?2");
        q.bind(1, parent).bind(2, name.toCaseFolded());
        const int rc = q.step();
        return rc == SQLITE_ROW ? q.integer(0) : rc == SQLITE_DONE ? 0 : -1;
    }

    qint64 insertKey(qint64 parent, const QString& name)
    {
        Query q(*this, "INSERT INTO keys(parent, name, fold) VALUES(?1, ?2, ?3)");
        q.bind(1, parent).bind(2, name).bind(3, name.toCaseFolded());
        return q.step() == SQLITE_DONE ? sqlite3_last_insert_rowid(db) : 0;
    }

    // Where a path leads: the key it starts from and the folded names from the root.
    struct Target {
        bool valid = false;
        qint64 base = 0;
        QStringList names;
        QStringList foldedFromRoot;
        QString displayPath;
    };

    Target target(const QString& path)
    {
        Target t;
        const KeyPath p = parsePath(path);
        if (!p.valid)
            return t;
        const bool fromCurrent = p.relative && current != 0;
        t.base = fromCurrent ? current : hiveId(root);
        if (t.base == 0)
            return t;
        t.valid = true;
        t.names = p.names;
        t.foldedFromRoot = (fromCurrent ? currentFolded : QStringList()) + folded(p.names);
        const QString joined = p.names.join(QLatin1Char('\\'));
        t.displayPath = fromCurrent && !currentPath.isEmpty()
                            ? (joined.isEmpty() ? currentPath : currentPath + QLatin1Char('\\') + joined)
                            : joined;
        return t;
    }

    // 0 when the key does not exist; -1 on a store error.
    qint64 find(const Target& t)
    {
        qint64 id = t.base;
        for (const QString& name : t.names) {
            id = childId(id, name);
            if (id <= 0)
                return id;
        }
        return id;
    }

    bool isSystemKey(HKEY hive, const QStringList& foldedNames) const
    {
        return hive == HKEY_LOCAL_MACHINE && foldedNames == systemKeyFolded();
    }

    // Keys below the operating system's key are not ours to make.
    bool isBelowSystemKey(const QStringList& foldedNames) const
    {
        const QStringList& sys = systemKeyFolded();
        return root == HKEY_LOCAL_MACHINE && foldedNames.size() > sys.size() && foldedNames.mid(0, sys.size()) == sys;
    }

    // The key's id, made with its missing parents in one transaction; 0 on failure.
    qint64 create(const Target& t)
    {
        if (!t.valid || isBelowSystemKey(t.foldedFromRoot))
            return 0;
        for (const QString& name : t.names)
            if (!isStorableName(name, kMaxKeyNameLength))
                return 0;
        // Opening an existing key, the common case, takes no write lock.
        if (const qint64 existing = find(t); existing > 0)
            return existing;
        return inWriteTransaction([&]() -> qint64 {
            qint64 id = t.base;
            for (const QString& name : t.names) {
                qint64 child = childId(id, name);
                if (child == 0)
                    child = insertKey(id, name);
                if (child <= 0)
                    return 0;
                id = child;
            }
            return id;
        });
    }

    // Runs a write of several statements atomically (joining an open transaction);
    // a result of 0 rolls it back.
    template <typename Work>
    qint64 inWriteTransaction(Work work)
    {
        if (transactionDepth > 0) {
            // Within an open transaction a savepoint keeps this write whole or absent.
            if (!exec("SAVEPOINT several"))
                return 0;
            const qint64 result = work();
            if (result == 0)
                exec("ROLLBACK TO several");
            exec("RELEASE several");
            return result;
        }
        WriteAtOnce atOnce(*this);
        if (!exec("BEGIN IMMEDIATE"))
            return 0;
        const qint64 result = work();
        if (result != 0 && exec("COMMIT"))
            return result;
        exec("ROLLBACK");
        return 0;
    }

    void makeCurrent(qint64 id, const Target& t)
    {
        current = id;
        currentFolded = t.foldedFromRoot;
        currentPath = t.displayPath;
    }

    bool currentIsSystemKey() const { return current != 0 && isSystemKey(root, currentFolded); }

    // ---- values -----------------------------------------------------------------

    // The value of the current key; raises "Failed to get data" on a store error.
    std::optional<RegValue> lookup(const QString& name)
    {
        if (current == 0)
            return std::nullopt;
        const QString fold = name.toCaseFolded();
        if (currentIsSystemKey()) {
            if (fold != QString::fromUtf16(kRegisteredOwner).toCaseFolded())
                return std::nullopt;
            return RegValue{QString::fromUtf16(kRegisteredOwner), REG_SZ, textValueBytes(registeredOwner())};
        }
        Query q(*this, "SELECT name, type, data FROM vals WHERE key = ?1 AND fold = ?2");
        q.bind(1, current).bind(2, fold);
        const int rc = q.step();
        if (rc == SQLITE_DONE)
            return std::nullopt;
        if (rc != SQLITE_ROW)
            raise(kFailedGet, name);
        return RegValue{q.text(0), std::uint32_t(q.integer(1)), q.blob(2)};
    }

    void write(const QString& name, std::uint32_t type, const QByteArray& data)
    {
        if (current == 0 || currentIsSystemKey() || !isStorableName(name, kMaxValueNameLength))
            raise(kFailedSet, name);
        WriteAtOnce atOnce(*this);
        Query q(*this,
                "INSERT INTO vals(key, name, fold, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
                "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data");
        q.bind(1, current).bind(2, name).bind(3, name.toCaseFolded()).bind(4, qint64(type)).bindBlob(5, data);
        // A key removed meanwhile by another process fails its foreign key here.
        if (q.step() != SQLITE_DONE)
            raise(kFailedSet, name);
    }
};

// The byte count the registry's 8-bit interface reports: one byte per character
// for texts, the stored bytes for everything else.
static qsizetype reportedSize(const RegValue& v)
{
    return v.type == REG_SZ || v.type == REG_EXPAND_SZ ? v.data.size() / 2 : v.data.size();
}

// ---------------------------------------------------------------------------------

Registry::Registry() : Registry(defaultStorePath()) {}

// A message about the store's opening, put into words only when it is told: the store
// may open before the player's language is installed.
struct Registry::Notice {
    const char* text; // marked for the catalogue
    QString first, second; // for %1 and %2
    QString told() const { return QCoreApplication::translate("Registry", text).arg(first, second); }
};

std::unique_ptr<Registry::Store> Registry::openStore(const QString& storePath, const NoticeTaker& notify)
{
    auto store = std::make_unique<Store>();
    store->path = storePath;
    QString problem;
    Store::Opened opened = store->open(storePath, &problem);
    if (opened == Store::Opened::Damaged) {
        // Keep the damaged file (and its journal) beside the new one under a new name.
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString kept;
        int error = 0;
        for (int n = 1; n < 1000 && kept.isEmpty(); ++n) {
            QString candidate = storePath + QStringLiteral(".damaged-") + stamp;
            if (n > 1)
                candidate += QLatin1Char('-') + QString::number(n);
            if (pathExists(candidate + QStringLiteral("-wal")) || pathExists(candidate + QStringLiteral("-shm")))
                continue;
            if (renameNoReplace(storePath, candidate, &error))
                kept = candidate;
            else if (error != EEXIST)
                break;
        }
        if (kept.isEmpty()) {
            problem = QString::fromLocal8Bit(std::strerror(error));
            opened = Store::Opened::Failed;
        } else {
            for (const char* suffix : {"-wal", "-shm"}) {
                const QString journal = storePath + QLatin1String(suffix);
                if (pathExists(journal))
                    renameNoReplace(journal, kept + QLatin1String(suffix), &error);
            }
            notify({QT_TRANSLATE_NOOP("Registry", "Файл настроек и рекордов «%1» повреждён и не открывается. "
                                                  "Он сохранён под именем «%2», а игра начинает новый файл."),
                    storePath, kept});
            opened = store->open(storePath, &problem);
        }
    }
    if (opened != Store::Opened::Ok) {
        notify({QT_TRANSLATE_NOOP("Registry", "Не удалось открыть файл настроек и рекордов «%1»: %2. "
                                              "Настройки и рекорды этой игры не сохранятся."),
                storePath, problem});
        QString ignored;
        store->open(QStringLiteral(":memory:"), &ignored);
        store->temporary = true;
    }
    return store;
}

struct Registry::Advance {
    QString path;
    std::vector<Notice> messages; // written by the worker, read once its result is taken
    std::future<std::unique_ptr<Store>> store;
};

Registry::Advance& Registry::advance()
{
    static Advance opening;
    return opening;
}

void Registry::openInAdvance()
{
    Advance& opening = advance();
    if (opening.store.valid())
        return;
    opening.path = defaultStorePath();
    opening.messages.clear();
    opening.store = std::async(std::launch::async, [path = opening.path, &messages = opening.messages] {
        return openStore(path, [&messages](const Notice& message) { messages.push_back(message); });
    });
}

Registry::Registry(const QString& storePath, Notifier notify)
{
    if (!notify)
        notify = [](const QString& message) { Application::showError(message); };
    Advance& opening = advance();
    if (opening.store.valid() && opening.path == storePath) {
        store_ = opening.store.get();
        for (const Notice& message : std::exchange(opening.messages, {}))
            notify(message.told());
        return;
    }
    store_ = openStore(storePath, [&notify](const Notice& message) { notify(message.told()); });
}

Registry::~Registry() = default;

QString Registry::defaultStorePath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.startsWith(QLatin1Char('/'))) {
        QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty()) {
            if (const struct passwd* pw = ::getpwuid(::getuid()))
                home = QFile::decodeName(pw->pw_dir);
        }
        config = home + QStringLiteral("/.config");
    }
    return config + QStringLiteral("/vintrok/registry.sqlite3");
}

QString Registry::storePath() const { return store_->path; }
bool Registry::isTemporary() const { return store_->temporary; }

void Registry::SetRootKey(HKEY root)
{
    CloseKey();
    store_->root = root;
}

HKEY Registry::RootKey() const { return store_->root; }
QString Registry::CurrentPath() const { return store_->currentPath; }
bool Registry::HasCurrentKey() const { return store_->current != 0; }

bool Registry::KeyExists(const QString& path)
{
    const Store::Target t = store_->target(path);
    return t.valid && store_->find(t) > 0;
}

void Registry::CreateKey(const QString& path)
{
    if (store_->create(store_->target(path)) == 0)
        raise(kFailedCreate, path);
}

bool Registry::OpenKey(const QString& path, bool canCreate)
{
    const Store::Target t = store_->target(path);
    if (!t.valid)
        return false;
    const qint64 id = canCreate ? store_->create(t) : store_->find(t);
    if (id <= 0)
        return false;
    store_->makeCurrent(id, t);
    return true;
}

void Registry::CloseKey()
{
    store_->current = 0;
    store_->currentFolded.clear();
    store_->currentPath.clear();
}

bool Registry::DeleteKey(const QString& path)
{
    const Store::Target t = store_->target(path);
    // The hive itself and the operating system's key with its parents stay.
    if (!t.valid || t.foldedFromRoot.isEmpty()
        || (store_->root == HKEY_LOCAL_MACHINE && systemKeyFolded().mid(0, t.foldedFromRoot.size()) == t.foldedFromRoot))
        return false;
    const qint64 id = store_->find(t);
    if (id <= 0)
        return false;
    Store::WriteAtOnce atOnce(*store_);
    Store::Query q(*store_, "DELETE FROM keys WHERE id = ?1");
    q.bind(1, id);
    return q.step() == SQLITE_DONE && sqlite3_changes(store_->db) > 0;
}

QStringList Registry::GetKeyNames()
{
    QStringList names;
    if (store_->current == 0)
        return names;
    Store::Query q(*store_, "SELECT name FROM keys WHERE parent = ?1 ORDER BY fold");
    q.bind(1, store_->current);
    while (q.step() == SQLITE_ROW)
        names << q.text(0);
    return names;
}

QStringList Registry::GetValueNames()
{
    QStringList names;
    if (store_->currentIsSystemKey())
        return {QString::fromUtf16(kRegisteredOwner)};
    if (store_->current == 0)
        return names;
    Store::Query q(*store_, "SELECT name FROM vals WHERE key = ?1 ORDER BY id");
    q.bind(1, store_->current);
    while (q.step() == SQLITE_ROW)
        names << q.text(0);
    return names;
}

bool Registry::ValueExists(const QString& name) { return store_->lookup(name).has_value(); }

bool Registry::DeleteValue(const QString& name)
{
    if (store_->current == 0 || store_->currentIsSystemKey())
        return false;
    Store::WriteAtOnce atOnce(*store_);
    Store::Query q(*store_, "DELETE FROM vals WHERE key = ?1 AND fold = ?2");
    q.bind(1, store_->current).bind(2, name.toCaseFolded());
    return q.step() == SQLITE_DONE && sqlite3_changes(store_->db) > 0;
}

QString Registry::ReadString(const QString& name)
{
    const std::optional<RegValue> v = store_->lookup(name);
    if (!v || reportedSize(*v) == 0)
        return {};
    if (v->type != REG_SZ && v->type != REG_EXPAND_SZ)
        raise(kInvalidType, name);
    return textFromValueBytes(v->data);
}

int Registry::ReadInteger(const QString& name)
{
    const std::optional<RegValue> v = store_->lookup(name);
    if (!v || reportedSize(*v) > 4)
        raise(kFailedGet, name);
    if (v->type != REG_DWORD)
        raise(kInvalidType, name);
    // A shorter DWORD gives its bytes, the missing high bytes zero.
    unsigned char bytes[4] = {0, 0, 0, 0};
    std::memcpy(bytes, v->data.constData(), size_t(v->data.size()));
    return qFromLittleEndian<qint32>(bytes);
}

bool Registry::ReadBool(const QString& name) { return ReadInteger(name) != 0; }

double Registry::ReadFloat(const QString& name)
{
    const std::optional<RegValue> v = store_->lookup(name);
    if (!v || reportedSize(*v) > 8)
        raise(kFailedGet, name);
    if (v->type != REG_BINARY || v->data.size() != 8)
        raise(kInvalidType, name);
    const quint64 bits = qFromLittleEndian<quint64>(v->data.constData());
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double Registry::ReadDateTime(const QString& name) { return ReadFloat(name); }

void Registry::WriteString(const QString& name, const QString& value)
{
    store_->write(name, REG_SZ, textValueBytes(value));
}

void Registry::WriteExpandString(const QString& name, const QString& value)
{
    store_->write(name, REG_EXPAND_SZ, textValueBytes(value));
}

void Registry::WriteInteger(const QString& name, int value)
{
    QByteArray data(4, '\0');
    qToLittleEndian<qint32>(value, data.data());
    store_->write(name, REG_DWORD, data);
}

void Registry::WriteBool(const QString& name, bool value) { WriteInteger(name, value ? 1 : 0); }

void Registry::WriteFloat(const QString& name, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray data(8, '\0');
    qToLittleEndian<quint64>(bits, data.data());
    store_->write(name, REG_BINARY, data);
}

void Registry::WriteDateTime(const QString& name, double value) { WriteFloat(name, value); }

std::optional<RegValue> Registry::readValue(const QString& name) { return store_->lookup(name); }

void Registry::writeValue(const QString& name, std::uint32_t type, const QByteArray& data)
{
    store_->write(name, type, data);
}

void Registry::transaction(const std::function<void()>& work)
{
    Store& s = *store_;
    if (s.transactionDepth > 0) {
        work();
        return;
    }
    Store::WriteAtOnce atOnce(s);
    if (!s.exec("BEGIN IMMEDIATE"))
        throw Error(s.lastError());
    ++s.transactionDepth;
    try {
        work();
    } catch (...) {
        --s.transactionDepth;
        s.exec("ROLLBACK");
        throw;
    }
    --s.transactionDepth;
    if (!s.exec("COMMIT")) {
        const QString problem = s.lastError();
        s.exec("ROLLBACK");
        throw Error(problem);
    }
}

void Registry::readBatch(const std::function<void()>& work)
{
    Store& s = *store_;
    if (s.readBatch || s.transactionDepth > 0 || !s.exec("BEGIN")) {
        work();
        return;
    }
    s.readBatch = true;
    struct End {
        Store& s;
        ~End()
        {
            s.readBatch = false;
            s.exec("COMMIT");
        }
    } end{s};
    work();
}

void Registry::writeBatch(const std::function<void()>& work)
{
    Store& s = *store_;
    if (s.transactionDepth > 0) {
        work();
        return;
    }
    const bool paused = s.readBatch;
    if (paused)
        s.exec("COMMIT");
    struct Resume {
        Store& s;
        bool paused;
        ~Resume()
        {
            if (paused)
                s.exec("BEGIN");
        }
    } resume{s, paused};
    if (!s.exec("BEGIN IMMEDIATE"))
        throw Error(s.lastError());
    ++s.transactionDepth;
    try {
        work();
    } catch (...) {
        // What was written before the error stays, as it would with one commit a write.
        --s.transactionDepth;
        if (!s.exec("COMMIT"))
            s.exec("ROLLBACK");
        throw;
    }
    --s.transactionDepth;
    if (!s.exec("COMMIT")) {
        const QString problem = s.lastError();
        s.exec("ROLLBACK");
        throw Error(problem);
    }
}

} // namespace platform
