#pragma once
// Our stand-in for the Windows registry class TRegistry: a key tree with typed
// values kept in one SQLite database per user. Key and value names compare without
// regard to case (Unicode case folding), every write is committed at once, and
// several processes may share one store.
//
// Paths that begin with a backslash are taken from the root; any other path is
// relative to the current key (or to the root when no key is open).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

using HKEY = std::uint32_t;
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002;
constexpr HKEY HKEY_USERS = 0x80000003;

// The registry's value types; the store keeps any type number it is given.
constexpr std::uint32_t REG_NONE = 0;
constexpr std::uint32_t REG_SZ = 1;
constexpr std::uint32_t REG_EXPAND_SZ = 2;
constexpr std::uint32_t REG_BINARY = 3;
constexpr std::uint32_t REG_DWORD = 4;

// One value as it is stored. Texts (REG_SZ, REG_EXPAND_SZ) are UTF-16LE code units
// followed by a zero unit, as the registry keeps them.
struct RegValue {
    QString name; // as first written
    std::uint32_t type = REG_NONE;
    QByteArray data;
};

// The bytes of a text value: its UTF-16LE units and the terminating zero unit.
QByteArray textValueBytes(const QString& text);
// The text of text-value bytes up to the first zero unit (an odd last byte is ignored).
QString textFromValueBytes(const QByteArray& data);

// The read-only key and value that tell the account's owner.
inline constexpr char16_t kSystemVersionKey[] = u"\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
inline constexpr char16_t kRegisteredOwner[] = u"RegisteredOwner";
// The account's full name (the passwd comment up to the first comma), else its login name.
QString registeredOwner();

class Registry {
public:
    // Told once when the store had to be moved aside or could not be opened.
    using Notifier = std::function<void(const QString& message)>;

    // The player's store at defaultStorePath(); problems are shown in the error box.
    Registry();
    // A store at storePath (":memory:" for a private in-memory one). An empty
    // notifier shows the message in the application's error box.
    explicit Registry(const QString& storePath, Notifier notify = {});
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // $XDG_CONFIG_HOME/vintrok/registry.sqlite3, with ~/.config when XDG_CONFIG_HOME
    // is unset or not absolute.
    static QString defaultStorePath();
    // Starts opening the player's store on a worker thread, while the program goes on
    // starting; the next Registry() at that path takes it over, and only then reports
    // what the opening found.
    static void openInAdvance();
    QString storePath() const;
    // True when the store file could not be opened even after moving a damaged
    // one aside, so that this run works on a private in-memory store.
    bool isTemporary() const;

    // Selecting the hive closes the current key.
    void SetRootKey(HKEY root);
    HKEY RootKey() const;
    QString CurrentPath() const; // the open key's path without the leading backslash
    bool HasCurrentKey() const;

    bool KeyExists(const QString& path);
    // Creates the key and any missing parent; an existing key is no error.
    // Raises "Failed to create key %s".
    void CreateKey(const QString& path);
    // Makes the key current; false (current key unchanged) when it cannot be opened.
    bool OpenKey(const QString& path, bool canCreate);
    void CloseKey();
    // Removes the key with all its subkeys and values; false when there was none.
    bool DeleteKey(const QString& path);

    QStringList GetKeyNames();   // subkeys of the current key, sorted
    QStringList GetValueNames(); // values of the current key, in the order first written

    bool ValueExists(const QString& name);
    bool DeleteValue(const QString& name);

    // REG_SZ or REG_EXPAND_SZ up to the first zero; missing gives empty text.
    // Raises "Invalid data type for '%s'".
    QString ReadString(const QString& name);
    // REG_DWORD. Raises "Failed to get data for '%s'" (missing, over 4 bytes)
    // or "Invalid data type for '%s'".
    int ReadInteger(const QString& name);
    bool ReadBool(const QString& name);
    // An 8-byte REG_BINARY double. Raises "Failed to get data for '%s'" (missing,
    // over 8 bytes) or "Invalid data type for '%s'".
    double ReadFloat(const QString& name);
    double ReadDateTime(const QString& name); // days since 30 Dec 1899, as ReadFloat

    // Each creates or replaces the value and is committed before it returns.
    // Raise "Failed to set data for '%s'".
    void WriteString(const QString& name, const QString& value);
    void WriteExpandString(const QString& name, const QString& value);
    void WriteInteger(const QString& name, int value);
    void WriteBool(const QString& name, bool value);
    void WriteFloat(const QString& name, double value);
    void WriteDateTime(const QString& name, double value);

    // Any value of the current key as stored; nullopt when there is none.
    std::optional<RegValue> readValue(const QString& name);
    // Raises "Failed to set data for '%s'".
    void writeValue(const QString& name, std::uint32_t type, const QByteArray& data);

    // Runs work as one transaction: everything it writes is committed together, or
    // nothing when it raises (the error is passed on). Nested calls join the outer one.
    void transaction(const std::function<void()>& work);
    // Runs work's reads in one read transaction, so a start-up load costs one lock and
    // sees one state of the store; each write in it is still committed at once.
    void readBatch(const std::function<void()>& work);
    // Runs work as one write transaction, so a kill part-way leaves all of it or none;
    // when work raises, what it wrote before is committed and the error passed on, as
    // if each write had been committed at once.
    void writeBatch(const std::function<void()>& work);

private:
    struct Store;
    struct Advance;
    struct Notice;
    using NoticeTaker = std::function<void(const Notice&)>;
    static Advance& advance();
    static std::unique_ptr<Store> openStore(const QString& storePath, const NoticeTaker& notify);
    std::unique_ptr<Store> store_;
};

} // namespace platform
