// Reading a file the player named: only a regular file is read, and nothing else that
// can stand at a picture's name (a folder, a named pipe, a device) ever blocks.
#include "picture/Files.h"
#include "picture/Picture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct Kind {
    const char* name;
    QString (*make)(const QDir& dir); // the path it stands at
    bool regular;
};

QString regular(const QDir& dir)
{
    QFile file(dir.filePath(QStringLiteral("plain.jpg")));
    file.open(QIODevice::WriteOnly);
    file.write("twelve bytes");
    return file.fileName();
}
QString linkToRegular(const QDir& dir)
{
    const QString link = dir.filePath(QStringLiteral("link.jpg"));
    QFile::link(regular(dir), link);
    return link;
}
QString fifo(const QDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("fifo.jpg"));
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}
QString folder(const QDir& dir)
{
    dir.mkdir(QStringLiteral("folder.jpg"));
    return dir.filePath(QStringLiteral("folder.jpg"));
}
QString device(const QDir& dir)
{
    const QString link = dir.filePath(QStringLiteral("zero.jpg"));
    QFile::link(QStringLiteral("/dev/zero"), link);
    return link;
}
QString missing(const QDir& dir) { return dir.filePath(QStringLiteral("gone.jpg")); }

const Kind kinds[] = {
    {"regular file", regular, true},  {"link to a regular file", linkToRegular, true},
    {"named pipe", fifo, false},      {"folder", folder, false},
    {"device", device, false},        {"missing", missing, false},
};

} // namespace

TEST(Files, OnlyARegularFileIsReadAndNothingElseBlocks)
{
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        QTemporaryDir scratch;
        const QString path = kind.make(QDir(scratch.path()));
        EXPECT_EQ(platform::isRegularFile(path), kind.regular);
        const std::optional<QByteArray> read = platform::readRegularFile(path, 1024);
        EXPECT_EQ(read.has_value(), kind.regular);
        if (read) {
            EXPECT_EQ(*read, QByteArray("twelve bytes"));
        }
        // The picture loader opens by the same road: a pipe gives a failed load, at once.
        EXPECT_FALSE(platform::Picture().loadFromFile(path));
    }
}

TEST(Files, AFileLargerThanAllowedIsNotRead)
{
    QTemporaryDir scratch;
    const QString path = regular(QDir(scratch.path()));
    EXPECT_FALSE(platform::readRegularFile(path, 11).has_value());
    EXPECT_TRUE(platform::readRegularFile(path, 12).has_value());
}

TEST(Files, PrivateFoldersAreMadeLevelByLevelForThePlayerOnly)
{
    QTemporaryDir scratch;
    const QString deepest = scratch.path() + QStringLiteral("/cache/vintrok");
    EXPECT_EQ(platform::makePrivateFolders(deepest), QString());
    for (const QString& level : {scratch.path() + QStringLiteral("/cache"), deepest}) {
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(level).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << level.toStdString();
    }
    // Made already: nothing to do. A file in the way is no folder.
    EXPECT_EQ(platform::makePrivateFolders(deepest), QString());
    const QString blocked = regular(QDir(deepest));
    EXPECT_NE(platform::makePrivateFolders(blocked), QString());
}
