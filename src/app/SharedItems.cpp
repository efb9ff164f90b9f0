#include "app/SharedItems.h"

#include "base/AppType.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace SharedItems {

AppGroupStore storeOfThisEdition(const QString &root)
{
    return AppGroupStore(jsonRawValue(builtAppType()), root);
}

namespace {

bool fail(QString *message, const QString &text)
{
    if (message)
        *message = text;
    return false;
}

bool replaceWithText(AppGroupStore &store, const QString &key, const QString &text, const ShareLimits &limits,
                     QString *message)
{
    if (!store.isOpen())
        return fail(message, QStringLiteral("the share store %1 cannot be opened").arg(store.folder()));
    if (text.toUtf8().size() > limits.maxTextBytes)
        return fail(message,
                    QStringLiteral("the text is too long (at most %1 bytes)").arg(limits.maxTextBytes));
    if (!store.setValue(key, text))
        return fail(message, QStringLiteral("could not write to %1").arg(store.folder()));
    return true;
}

} // namespace

bool writeText(AppGroupStore &store, const QString &text, const ShareLimits &limits, QString *message)
{
    return replaceWithText(store, textKey(), text, limits, message);
}

bool writeUrl(AppGroupStore &store, const QString &url, const ShareLimits &limits, QString *message)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme().isEmpty())
        return fail(message, QStringLiteral("%1 is not a link").arg(url));
    return replaceWithText(store, urlKey(), parsed.toString(QUrl::FullyEncoded), limits, message);
}

bool writeImages(AppGroupStore &store, const QStringList &files, const ShareLimits &limits, QString *message)
{
    if (!store.isOpen())
        return fail(message, QStringLiteral("the share store %1 cannot be opened").arg(store.folder()));
    if (files.isEmpty() || files.size() > limits.maxImages)
        return fail(message, QStringLiteral("share from 1 to %1 images").arg(limits.maxImages));
    for (const QString &file : files) {
        QString refusal;
        if (!limits.readImage(file, &refusal))
            return fail(message, refusal);
    }
    // Filled beside the store and moved in whole, so that the app never sees half a set.
    QTemporaryDir staging(QDir(store.folder()).filePath(QStringLiteral(".staging-XXXXXX")));
    if (!staging.isValid())
        return fail(message, QStringLiteral("could not write to %1").arg(store.folder()));
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString name = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        if (!QFile::copy(files.at(i), QDir(staging.path()).filePath(name)))
            return fail(message, QStringLiteral("could not copy %1").arg(files.at(i)));
    }
    const QString target = QDir(store.folder()).filePath(imageKey());
    QDir(target).removeRecursively();
    if (!QDir().rename(staging.path(), target))
        return fail(message, QStringLiteral("could not write to %1").arg(store.folder()));
    staging.setAutoRemove(false);
    return true;
}

} // namespace SharedItems
