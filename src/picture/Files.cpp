#include "picture/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Small enough that a stop is seen within a moment even on a slow network folder.
constexpr qsizetype kReadPiece = 1 << 20;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

bool isRegularFile(const QString& path)
{
    struct stat st;
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, std::stop_token stop)
{
    if (path.isEmpty())
        return std::nullopt;
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
    const Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st;
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes)
        return std::nullopt;
    QByteArray data(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < data.size()) {
        if (stop.stop_requested())
            return std::nullopt;
        const qsizetype piece = std::min(data.size() - got, kReadPiece);
        const ssize_t n = ::read(fd.get(), data.data() + got, static_cast<size_t>(piece));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    // A file cut short while being read is read as far as it goes.
    data.truncate(got);
    return data;
}

QString makePrivateFolders(const QString& folder)
{
    qsizetype from = 1;
    while (from <= folder.size()) {
        qsizetype next = folder.indexOf(QLatin1Char('/'), from);
        if (next < 0)
            next = folder.size();
        const QByteArray level = QFile::encodeName(folder.left(next));
        if (::mkdir(level.constData(), 0700) != 0 && errno != EEXIST)
            return QStringLiteral("cannot create %1: %2").arg(QFile::decodeName(level), QString::fromLocal8Bit(std::strerror(errno)));
        from = next + 1;
    }
    struct stat st;
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return QStringLiteral("%1 is not a folder").arg(folder);
    return {};
}

QString cacheFilePath(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/vintrok/")
         + name;
}

bool replaceFile(const QString& path, QByteArrayView bytes, QString* error)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // The folder is the player's own, and so is any folder above it that we make
    // (~/.cache itself on a new account): 0700.
    *error = makePrivateFolders(folder);
    if (!error->isEmpty())
        return false;

    QTemporaryFile temporary(folder + QStringLiteral("/.") + info.completeBaseName() + QStringLiteral("-XXXXXX"));
    if (!temporary.open()) {
        *error = QStringLiteral("cannot create a file in %1: %2").arg(folder, temporary.errorString());
        return false;
    }
    if (temporary.write(bytes.data(), bytes.size()) != bytes.size()) {
        *error = QStringLiteral("cannot write %1: %2").arg(temporary.fileName(), temporary.errorString());
        return false;
    }
    if (!temporary.flush() || ::fsync(temporary.handle()) != 0) {
        *error = QStringLiteral("cannot write %1: %2").arg(temporary.fileName(), systemError());
        return false;
    }
    // rename() replaces whatever stands at the name, a symbolic link included, and never
    // writes through it.
    if (::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        *error = QStringLiteral("cannot replace %1: %2").arg(path, systemError());
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}

} // namespace platform
