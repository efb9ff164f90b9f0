#include "base/AppGroupStore.h"

#include "base/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

AppGroupStore::AppGroupStore(const QString &edition, const QString &root)
{
    const QString base =
        root.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : root;
    m_folder = QDir(base).filePath(QStringLiteral("velmora/share/") + edition);
    // The app's data folder and the share folder in it are the learner's alone.
    m_open = !base.isEmpty() && PrivateFiles::makeFolder(QDir(base).filePath(QStringLiteral("velmora"))) &&
             PrivateFiles::makeFolder(m_folder);
}

QString AppGroupStore::pathOf(const QString &key) const
{
    // Keys are fixed names of this program; anything else could leave the folder.
    if (key.isEmpty() || key.contains(QLatin1Char('/')) || key.startsWith(QLatin1Char('.')))
        return QString();
    return QDir(m_folder).filePath(key);
}

std::optional<QString> AppGroupStore::value(const QString &key) const
{
    QFile file(pathOf(key));
    if (!m_open || file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

bool AppGroupStore::setValue(const QString &key, const QString &text)
{
    const QString path = pathOf(key);
    if (!m_open || path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(text.toUtf8());
    return file.commit();
}

void AppGroupStore::remove(const QString &key)
{
    const QString path = pathOf(key);
    if (m_open && !path.isEmpty())
        QFile::remove(path);
}
