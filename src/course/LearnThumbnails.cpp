#include "course/LearnThumbnails.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex &lock()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, QHash<qint64, QImage>> &pictures()
{
    static QHash<QString, QHash<qint64, QImage>> byKey;
    return byKey;
}

} // namespace

QString LearnThumbnails::source(const QString &key, qint64 contentMaterialId, int revision)
{
    return QStringLiteral("image://%1/%2/%3?r=%4")
        .arg(QLatin1String(providerId), key)
        .arg(contentMaterialId)
        .arg(revision);
}

void LearnThumbnails::publish(const QString &key, qint64 contentMaterialId, const QImage &image)
{
    const QMutexLocker locker(&lock());
    pictures()[key].insert(contentMaterialId, image);
}

void LearnThumbnails::withdraw(const QString &key)
{
    const QMutexLocker locker(&lock());
    pictures().remove(key);
}

QImage LearnThumbnails::find(const QString &path)
{
    const QString withoutQuery = path.section(QLatin1Char('?'), 0, 0);
    const QString key = withoutQuery.section(QLatin1Char('/'), 0, 0);
    bool ok = false;
    const qint64 id = withoutQuery.section(QLatin1Char('/'), 1, 1).toLongLong(&ok);
    if (key.isEmpty() || !ok)
        return QImage();
    const QMutexLocker locker(&lock());
    return pictures().value(key).value(id);
}
