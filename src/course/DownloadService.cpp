#include "course/DownloadService.h"

#include "base/PrivateFiles.h"
#include "base/ZvUserDefault.h"
#include "kit/Console.h"
#include "kit/NetworkActivity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

DownloadService *installedService = nullptr;

const QString indexFileName = QStringLiteral(".downloads.json");

ZvUserDefault<qint64> sizeLimitSetting()
{
    return ZvUserDefault<qint64>(DownloadService::defaultSizeLimit, QStringLiteral("downloadSizeLimit"));
}

bool isSuccessStatus(int status)
{
    return status >= 200 && status <= 299;
}

} // namespace

QString DownloadError::localizedDescription() const
{
    switch (m_kind) {
    case Kind::unsupportedURL:
        return QStringLiteral("The address cannot be downloaded.");
    case Kind::badStatus:
        return QStringLiteral("The server answered with status %1.").arg(m_statusCode);
    case Kind::tooLarge:
        return QStringLiteral("The file is larger than the download limit.");
    case Kind::transport:
    case Kind::fileSystem:
        break;
    }
    return m_detail;
}

// One running download: streams the body to a temporary file beside the destination (or into
// memory) and answers exactly once.
class DownloadService::Transfer : public QObject {
public:
    Transfer(DownloadService *service, QNetworkReply *reply, Target target, QString folder, QString fileName,
             QObject *context, Completion completion)
        : QObject(service), m_service(service), m_reply(reply), m_target(target), m_folder(std::move(folder)),
          m_fileName(std::move(fileName)), m_context(context), m_hasContext(context != nullptr),
          m_completion(std::move(completion)), m_limit(sizeLimit())
    {
        // Small read buffer: the body goes to disk as it comes, never whole into memory.
        m_reply->setReadBufferSize(256 * 1024);
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &Transfer::checkHeaders);
        connect(m_reply, &QNetworkReply::readyRead, this, &Transfer::readBody);
        connect(m_reply, &QNetworkReply::finished, this, &Transfer::finish);
        if (m_target != Target::memory) {
            m_file = std::make_unique<QSaveFile>(QDir(m_folder).filePath(m_fileName));
            if (!m_file->open(QIODevice::WriteOnly))
                fail(
                    DownloadError(DownloadError::Kind::fileSystem, m_reply->url(), 0, m_file->errorString()));
        }
    }

    ~Transfer() override = default;

private:
    int status() const { return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    bool isRedirect() const
    {
        const int code = status();
        return code >= 300 && code <= 399;
    }

    void checkHeaders()
    {
        if (m_done || isRedirect() || !m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return;
        if (!isSuccessStatus(status())) {
            fail(DownloadError(DownloadError::Kind::badStatus, m_reply->url(), status()));
            return;
        }
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_limit)
            fail(DownloadError(DownloadError::Kind::tooLarge, m_reply->url(), status()));
    }

    void readBody()
    {
        if (m_done || isRedirect())
            return;
        checkHeaders();
        if (m_done)
            return;
        const QByteArray chunk = m_reply->readAll();
        m_received += chunk.size();
        if (m_received > m_limit) {
            fail(DownloadError(DownloadError::Kind::tooLarge, m_reply->url(), status()));
            return;
        }
        if (m_file) {
            if (m_file->write(chunk) != chunk.size())
                fail(
                    DownloadError(DownloadError::Kind::fileSystem, m_reply->url(), 0, m_file->errorString()));
        } else {
            m_bytes.append(chunk);
        }
    }

    void finish()
    {
        if (m_done)
            return;
        if (m_reply->error() != QNetworkReply::NoError) {
            const int code = status();
            if (code != 0 && !isSuccessStatus(code))
                fail(DownloadError(DownloadError::Kind::badStatus, m_reply->url(), code));
            else
                fail(
                    DownloadError(DownloadError::Kind::transport, m_reply->url(), 0, m_reply->errorString()));
            return;
        }
        readBody();
        if (m_done)
            return;
        if (!isSuccessStatus(status())) {
            fail(DownloadError(DownloadError::Kind::badStatus, m_reply->url(), status()));
            return;
        }
        DownloadedFile file;
        if (m_file) {
            if (!m_file->commit()) {
                fail(
                    DownloadError(DownloadError::Kind::fileSystem, m_reply->url(), 0, m_file->errorString()));
                return;
            }
            file.filePath = QDir(m_folder).filePath(m_fileName);
            PrivateFiles::narrowFile(file.filePath);
            m_service->remember(m_folder, m_fileName, m_reply->request().url());
        } else {
            file.bytes = std::move(m_bytes);
        }
        answer(Result<DownloadedFile, AnyError>::success(std::move(file)));
    }

    void fail(const DownloadError &error)
    {
        if (m_done)
            return;
        if (m_file)
            m_file->cancelWriting();
        m_bytes.clear();
        Console::print(lcCourse, QStringLiteral("Download failed: ") + error.localizedDescription());
        // Aborted from the event loop: the reply may be inside one of its own signals now.
        // A refused status ends by itself (the network stack has the error already); anything else
        // is stopped.
        if (!m_reply->isFinished() && error.kind() != DownloadError::Kind::badStatus)
            QMetaObject::invokeMethod(m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
        answer(Result<DownloadedFile, AnyError>::failure(AnyError(error)));
    }

    void answer(Result<DownloadedFile, AnyError> result)
    {
        m_done = true;
        if (!m_fileName.isEmpty())
            m_service->m_inFlight.remove(QDir(m_folder).filePath(m_fileName));
        if (m_file) {
            // QSaveFile removes its temporary file when it is destroyed without a commit.
            m_file.reset();
        }
        m_reply->disconnect(this);
        m_reply->deleteLater();
        const bool deliver = m_completion && (!m_hasContext || m_context);
        Completion completion = std::move(m_completion);
        deleteLater();
        if (deliver)
            completion(std::move(result));
    }

    DownloadService *m_service;
    QNetworkReply *m_reply;
    Target m_target;
    QString m_folder;
    QString m_fileName;
    QPointer<QObject> m_context;
    bool m_hasContext;
    Completion m_completion;
    qint64 m_limit;
    std::unique_ptr<QSaveFile> m_file;
    QByteArray m_bytes;
    qint64 m_received = 0;
    bool m_done = false;
    NetworkActivity::Token m_activity = NetworkActivity::begin();
};

DownloadService::DownloadService(QObject *parent) : QObject(parent)
{
    // Redirects only to an equally safe scheme; no cookies between downloads.
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_network.setCookieJar(nullptr);
}

DownloadService::~DownloadService() = default;

DownloadService &DownloadService::shared()
{
    if (installedService)
        return *installedService;
    static DownloadService *const service = new DownloadService(QCoreApplication::instance());
    return *service;
}

void DownloadService::setShared(DownloadService *service)
{
    installedService = service;
}

qint64 DownloadService::sizeLimit()
{
    const qint64 limit = sizeLimitSetting().wrappedValue();
    return limit > 0 ? limit : defaultSizeLimit;
}

void DownloadService::setSizeLimit(qint64 bytes)
{
    sizeLimitSetting().setWrappedValue(bytes);
}

QString DownloadService::folder(Target target)
{
    switch (target) {
    case Target::documents:
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
               QStringLiteral("/documents");
    case Target::temporary: {
        QString user = qEnvironmentVariable("USER");
        if (user.isEmpty())
            user = QStringLiteral("user");
        return QDir::temp().filePath(QCoreApplication::applicationName() + QLatin1Char('-') + user);
    }
    case Target::cache:
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/audio");
    case Target::memory:
        break;
    }
    return QString();
}

bool DownloadService::isFetchable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

QString DownloadService::sanitizedFileName(const QString &name)
{
    // Only the last piece of anything that looks like a path.
    QString base = name;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    base = base.section(QLatin1Char('/'), -1);
    QString safe;
    for (const QChar c : std::as_const(base)) {
        if (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_') ||
            c == QLatin1Char(' ') || c == QLatin1Char('(') || c == QLatin1Char(')'))
            safe.append(c);
        else
            safe.append(QLatin1Char('_'));
    }
    safe = safe.trimmed();
    // No hidden files and no "." or "..": leading dots go.
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    if (safe.size() > 120) {
        const QString suffix = QFileInfo(safe).suffix().left(10);
        safe = safe.left(120 - suffix.size() - 1) + QLatin1Char('.') + suffix;
    }
    if (safe.isEmpty())
        return QStringLiteral("download");
    return safe;
}

QHash<QString, QString> &DownloadService::indexOf(const QString &folder)
{
    auto found = m_indexes.find(folder);
    if (found != m_indexes.end())
        return *found;
    QHash<QString, QString> index;
    QFile file(QDir(folder).filePath(indexFileName));
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        for (auto it = object.begin(); it != object.end(); ++it)
            index.insert(it.key(), it.value().toString());
    }
    return *m_indexes.insert(folder, index);
}

QString DownloadService::reusableFile(const QString &folder, const QUrl &url) const
{
    const auto index = const_cast<DownloadService *>(this)->indexOf(folder);
    const QString source = url.toString(QUrl::FullyEncoded);
    for (auto it = index.begin(); it != index.end(); ++it) {
        if (it.value() == source && QFileInfo(QDir(folder).filePath(it.key())).isFile())
            return QDir(folder).filePath(it.key());
    }
    return QString();
}

QString DownloadService::claimName(const QString &folder, const QString &name, const QUrl &url)
{
    Q_UNUSED(url);
    const QFileInfo info(name);
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString candidate = name;
    for (int n = 2;; ++n) {
        // A file of another address, or one being downloaded now, has the name. (A file of this
        // address would have been reused.)
        const QString path = QDir(folder).filePath(candidate);
        if (!QFileInfo::exists(path) && !m_inFlight.contains(path)) {
            m_inFlight.insert(path);
            return candidate;
        }
        candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix);
    }
}

void DownloadService::remember(const QString &folder, const QString &fileName, const QUrl &url)
{
    QHash<QString, QString> &index = indexOf(folder);
    index.insert(fileName, url.toString(QUrl::FullyEncoded));
    QJsonObject object;
    for (auto it = index.begin(); it != index.end(); ++it)
        object.insert(it.key(), it.value());
    QSaveFile file(QDir(folder).filePath(indexFileName));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
        file.commit();
    }
    PrivateFiles::narrowFile(QDir(folder).filePath(indexFileName));
}

void DownloadService::download(const QUrl &url, Target target, const QString &fileName, QObject *context,
                               Completion completion)
{
    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    // Every answer comes after the call has returned.
    const auto answerLater = [this, guard, guarded, completion](Result<DownloadedFile, AnyError> result) {
        QTimer::singleShot(0, this, [guard, guarded, completion, result]() {
            if (completion && (!guarded || guard))
                completion(result);
        });
    };
    if (!isFetchable(url)) {
        answerLater(Result<DownloadedFile, AnyError>::failure(
            AnyError(DownloadError(DownloadError::Kind::unsupportedURL, url))));
        return;
    }

    QString folderPath;
    QString name;
    if (target != Target::memory) {
        folderPath = folder(target);
        if (!PrivateFiles::makeFolder(folderPath)) {
            answerLater(Result<DownloadedFile, AnyError>::failure(AnyError(DownloadError(
                DownloadError::Kind::fileSystem, url, 0, QStringLiteral("Cannot create ") + folderPath))));
            return;
        }
        const QString reused = reusableFile(folderPath, url);
        if (!reused.isEmpty()) {
            DownloadedFile file;
            file.filePath = reused;
            file.reused = true;
            answerLater(Result<DownloadedFile, AnyError>::success(file));
            return;
        }
        name = claimName(folderPath, sanitizedFileName(fileName.isEmpty() ? url.fileName() : fileName), url);
        // The name has no folder part, but the check costs nothing: the file stays inside its folder.
        const QString destination = QFileInfo(QDir(folderPath).filePath(name)).absoluteFilePath();
        if (QFileInfo(destination).absolutePath() != QFileInfo(folderPath).absoluteFilePath()) {
            m_inFlight.remove(QDir(folderPath).filePath(name));
            answerLater(Result<DownloadedFile, AnyError>::failure(AnyError(
                DownloadError(DownloadError::Kind::fileSystem, url, 0, QStringLiteral("Unsafe file name")))));
            return;
        }
    }

    QNetworkRequest request(url);
    request.setTransferTimeout(60000);
    QNetworkReply *reply = m_network.get(request);
    new Transfer(this, reply, target, folderPath, name, context, std::move(completion));
}
