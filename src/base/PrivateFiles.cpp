#include "base/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t folderMode = 0700;
constexpr mode_t fileMode = 0600;

// Takes away group and other bits, keeping the owner's; a symbolic link is never followed.
void narrow(const QString &path, mode_t wanted)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(native.constData(), &status) != 0 || S_ISLNK(status.st_mode))
        return;
    if ((status.st_mode & 077) != 0)
        ::chmod(native.constData(), (status.st_mode & 0700) | (wanted & 0700));
}

} // namespace

namespace PrivateFiles {

bool makeFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    for (QString folder = absolute; !QFileInfo::exists(folder);) {
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            break;
        folder = parent;
    }
    for (const QString &folder : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(folder).constData(), folderMode) != 0 && !QFileInfo(folder).isDir())
            return false;
    }
    if (!QFileInfo(absolute).isDir())
        return false;
    narrow(absolute, folderMode);
    return true;
}

void narrowFile(const QString &path)
{
    if (!path.isEmpty())
        narrow(path, fileMode);
}

bool makeFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, fileMode);
    if (fd < 0)
        return false;
    ::close(fd);
    narrow(path, fileMode);
    return true;
}

} // namespace PrivateFiles
