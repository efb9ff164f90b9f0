#include "app/ShareIntake.h"

#include "kit/Console.h"
#include "snippet/ShareExtensionResponse.h"
#include "snippet/VideoLinks.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

ShareIntake::ShareIntake(ShareExtensionResponse &response, AppGroupStore store, ShareLimits limits,
                         QObject *parent)
    : QObject(parent), m_response(response), m_store(std::move(store)), m_limits(limits)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &ShareIntake::shareSnippetData);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        // Emptying the store changes the folder too; only new items need an intake.
        if (hasItems())
            m_settle.start();
    });
}

void ShareIntake::startWatching()
{
    if (!m_store.isOpen()) {
        Console::print(lcApp,
                       QStringLiteral("share store %1 cannot be opened; nothing shared reaches the app")
                           .arg(m_store.folder()));
        return;
    }
    if (!isWatching())
        m_watcher.addPath(m_store.folder());
}

std::optional<QString> ShareIntake::readText(const QString &key) const
{
    QFile file(QDir(m_store.folder()).filePath(key));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.size() > m_limits.maxTextBytes) {
        Console::print(
            lcApp,
            QStringLiteral("shared %1 refused: longer than %2 bytes").arg(key).arg(m_limits.maxTextBytes));
        return std::nullopt;
    }
    return QString::fromUtf8(file.read(m_limits.maxTextBytes));
}

bool ShareIntake::hasItems() const
{
    const QDir folder(m_store.folder());
    return folder.exists(SharedItems::urlKey()) || folder.exists(SharedItems::textKey()) ||
           folder.exists(SharedItems::imageKey());
}

void ShareIntake::empty()
{
    m_store.remove(SharedItems::urlKey());
    m_store.remove(SharedItems::textKey());
    QDir(QDir(m_store.folder()).filePath(SharedItems::imageKey())).removeRecursively();
}

void ShareIntake::publish(const std::optional<QUrl> &url, const std::optional<QList<QImage>> &images,
                          const QString &text)
{
    m_response.setSharedUrl(url);
    m_response.setSharedImage(images);
    m_response.setSharedText(text);
    m_response.setAddSnippetSheetToggle(true);
}

void ShareIntake::shareSnippetData()
{
    if (!m_store.isOpen()) {
        Console::print(lcApp, QStringLiteral("share store %1 cannot be opened").arg(m_store.folder()));
        return;
    }
    const QDir folder(m_store.folder());

    // A link.
    const std::optional<QString> sharedUrl =
        folder.exists(SharedItems::urlKey()) ? readText(SharedItems::urlKey()) : std::nullopt;
    const QUrl url = sharedUrl ? QUrl(sharedUrl->trimmed(), QUrl::StrictMode) : QUrl();
    if (!url.isValid() || url.scheme().isEmpty()) {
        Console::print(lcApp, QStringLiteral("No URL found in UserDefaults"));
    } else {
        const QString absolute = url.toString(QUrl::FullyEncoded);
        if (isValidURL(absolute))
            publish(url, std::nullopt, QString());
        else
            publish(std::nullopt, std::nullopt, absolute);
        empty();
        Console::print(lcApp, QStringLiteral("Shared URL retrieved: ") + absolute);
    }

    // Images.
    const QDir imageFolder(folder.filePath(SharedItems::imageKey()));
    if (!imageFolder.exists()) {
        Console::print(lcApp, QStringLiteral("No Image found in UserDefaults"));
    } else {
        const QStringList names = imageFolder.entryList(QDir::Files, QDir::Name);
        if (names.size() > m_limits.maxImages)
            Console::print(lcApp, QStringLiteral("shared images refused: %1 of them, at most %2")
                                      .arg(names.size())
                                      .arg(m_limits.maxImages));
        QList<QImage> images;
        for (qsizetype i = 0; names.size() <= m_limits.maxImages && i < names.size(); ++i) {
            QString refusal;
            const std::optional<QImage> image =
                m_limits.readImage(imageFolder.filePath(names.at(i)), &refusal);
            if (!image) {
                Console::print(lcApp, QStringLiteral("shared image refused: ") + refusal);
                continue;
            }
            Console::print(lcApp,
                           QStringLiteral("image Items %1x%2").arg(image->width()).arg(image->height()));
            images.append(*image);
        }
        if (!images.isEmpty()) {
            publish(std::nullopt, images, QString());
            empty();
        }
    }

    // Text.
    const std::optional<QString> text =
        folder.exists(SharedItems::textKey()) ? readText(SharedItems::textKey()) : std::nullopt;
    if (!text) {
        Console::print(lcApp, QStringLiteral("No text found in UserDefaults"));
    } else {
        const QString trimmed = text->trimmed();
        const QUrl link(trimmed, QUrl::StrictMode);
        const bool canOpen =
            link.isValid() && !link.host().isEmpty() &&
            (link.scheme() == QLatin1String("http") || link.scheme() == QLatin1String("https"));
        if (!canOpen) {
            publish(std::nullopt, std::nullopt, *text);
            Console::print(lcApp, QStringLiteral("Saved text: ") + *text);
        } else {
            Console::print(lcApp, QStringLiteral("URL to check ") + *text);
            if (isValidURL(*text) && countUrls(*text) == 1)
                publish(link, std::nullopt, QString());
            else
                publish(std::nullopt, std::nullopt, *text);
        }
        empty();
    }

    // Whatever was found or not, the store is left empty: a broken item is not tried again.
    empty();
}

bool ShareIntake::isValidURL(const QString &text)
{
    return ::isValidURL(text, VimeoMatch::wholeText);
}

int ShareIntake::countUrls(const QString &text)
{
    static const QRegularExpression link(QStringLiteral("https?://[^\\s%]+(?=%0A%0A|%0A|$)"));
    if (!link.isValid()) {
        Console::print(lcApp, QStringLiteral("Invalid regular expression pattern"));
        return 0;
    }
    int count = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        auto matches = link.globalMatch(line);
        while (matches.hasNext()) {
            matches.next();
            ++count;
        }
    }
    return count;
}
