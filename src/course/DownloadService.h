#pragma once

#include "kit/AnyError.h"
#include "kit/NetworkAccessManager.h"
#include "kit/Result.h"

#include <QByteArray>
#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>

// Why a download did not deliver a file.
class DownloadError : public ErrorValue {
public:
    enum class Kind {
        // Not http or https, or no address at all: never fetched.
        unsupportedURL,
        // The server answered with a status outside 2xx.
        badStatus,
        // The body is larger than the size limit.
        tooLarge,
        // No complete reply: connection, TLS, time-out or an interrupted transfer.
        transport,
        // The file could not be written or moved into place.
        fileSystem,
    };

    DownloadError(Kind kind, QUrl url, int statusCode = 0, QString detail = QString())
        : m_kind(kind), m_url(std::move(url)), m_statusCode(statusCode), m_detail(std::move(detail))
    {
    }

    Kind kind() const { return m_kind; }
    const QUrl &url() const { return m_url; }
    int statusCode() const { return m_statusCode; }
    QString localizedDescription() const override;

private:
    Kind m_kind;
    QUrl m_url;
    int m_statusCode = 0;
    QString m_detail;
};

// What a finished download gives: the local file (for the folder targets) or the bytes (memory).
struct DownloadedFile {
    QString filePath;
    QByteArray bytes;
    // The file was already there from an earlier download of the same address; nothing was fetched.
    bool reused = false;

    QUrl fileUrl() const { return filePath.isEmpty() ? QUrl() : QUrl::fromLocalFile(filePath); }
};

// The one downloader of the files the app keeps or shows (documents, certificates, attachments,
// audio). Plain GETs without any header of ours and without the bearer token, http and https only;
// only a 2xx reply is kept. The body streams to a temporary file beside its destination, which takes
// the file's place only when the transfer is complete and is removed on any failure. A body larger
// than the size limit is stopped. Each address gets one sanitised file name in its folder and is
// fetched again only when its file has gone. Completions run on the main thread, after the call
// returns.
class DownloadService : public QObject {
    Q_OBJECT

public:
    enum class Target {
        // `documents/` under the app's data folder: files the learner keeps.
        documents,
        // The app's temporary folder: files handed over to another program.
        temporary,
        // The app's cache folder: audio, kept until its player is replaced.
        cache,
        // Nothing on disk: the bytes, for a viewer.
        memory,
    };

    using Completion = std::function<void(Result<DownloadedFile, AnyError>)>;

    explicit DownloadService(QObject *parent = nullptr);
    ~DownloadService() override;

    // The process-wide service; tests may install their own (nullptr puts the default back).
    static DownloadService &shared();
    static void setShared(DownloadService *service);

    // The most bytes one download may have: the setting "downloadSizeLimit", 512 MB by default.
    static qint64 sizeLimit();
    static void setSizeLimit(qint64 bytes);
    static constexpr qint64 defaultSizeLimit = 512LL * 1024 * 1024;

    static QString folder(Target target);
    static bool isFetchable(const QUrl &url);
    // One safe file name: no folder part, no "..", no control or reserved characters, not hidden,
    // at most 120 characters; "download" when nothing is left.
    static QString sanitizedFileName(const QString &name);

    // Fetches `url` for `target` under `fileName` (sanitised; the address's last path piece when
    // empty). When `context` is given, the completion is dropped once it is gone (the transfer still
    // ends cleanly).
    void download(const QUrl &url, Target target, const QString &fileName, QObject *context,
                  Completion completion);

    QNetworkAccessManager *network() { return &m_network; }

private:
    class Transfer;

    // The file an earlier download of `url` left in `folder`, when it is still there.
    QString reusableFile(const QString &folder, const QUrl &url) const;
    // A name in `folder` for `url`: `name`, or "name (2).ext" and so on when another address's file
    // has it; the name is held until its transfer ends.
    QString claimName(const QString &folder, const QString &name, const QUrl &url);
    void remember(const QString &folder, const QString &fileName, const QUrl &url);
    QHash<QString, QString> &indexOf(const QString &folder);

    NetworkAccessManager m_network;
    // Per folder: file name -> source address, read from and written to the folder's index file.
    QHash<QString, QHash<QString, QString>> m_indexes;
    // Destinations of the transfers running now.
    QSet<QString> m_inFlight;
};
