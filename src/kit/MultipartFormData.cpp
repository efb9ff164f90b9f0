#include "kit/MultipartFormData.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QScopeGuard>
#include <QUuid>

#include <algorithm>
#include <cerrno>

using Reason = HTTPError::MultipartEncodingFailureReason;

namespace {

Result<Unit, AnyError> ok()
{
    return Result<Unit, AnyError>::success(Unit{});
}

Result<Unit, AnyError> failure(Reason reason)
{
    return Result<Unit, AnyError>::failure(HTTPError::multipartEncodingFailed(std::move(reason)));
}

SystemError deviceError(const QIODevice &device)
{
    if (const auto *file = qobject_cast<const QFileDevice *>(&device))
        return SystemError(QStringLiteral("QFileDevice"), int(file->error()), file->errorString());
    return SystemError(QStringLiteral("QIODevice"), 0, device.errorString());
}

// RFC 7578 form-data encoding of a quoted parameter value. The backslash goes too: form-data parsers
// read it as an escape, so "trail\\" would swallow the closing quote.
QString escapeQuoted(QString value)
{
    value.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    value.replace(QLatin1Char('"'), QLatin1String("%22"));
    value.replace(QLatin1Char('\r'), QLatin1String("%0D"));
    value.replace(QLatin1Char('\n'), QLatin1String("%0A"));
    return value;
}

// The last non-empty segment of the URL's path ("b" for /a/b/).
QString lastPathComponent(const QUrl &url)
{
    const QStringList segments = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return segments.isEmpty() ? QString() : segments.last();
}

// The text after the last dot of a file name; a leading dot alone does not start an extension.
QString pathExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.mid(dot + 1) : QString();
}

// A line break in a header field would end it and start another (or the part's content).
bool breaksLines(const HTTPHeaders &headers)
{
    const auto hasBreak = [](const QString &text) {
        return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    };
    return std::any_of(headers.begin(), headers.end(), [&hasBreak](const HTTPHeader &header) {
        return hasBreak(header.name) || hasBreak(header.value);
    });
}

QByteArray headerBlock(const HTTPHeaders &headers)
{
    QString text;
    for (const HTTPHeader &header : headers)
        text += header.name + QStringLiteral(": ") + header.value + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n");
    return text.toUtf8();
}

} // namespace

// BoundaryGenerator

QByteArray MultipartFormData::BoundaryGenerator::boundaryData(BoundaryType boundaryType,
                                                              const QString &boundary)
{
    const QByteArray crlf = EncodingCharacters::crlf();
    const QByteArray delimiter = "--" + boundary.toUtf8();
    switch (boundaryType) {
    case BoundaryType::initial:
        return delimiter + crlf;
    case BoundaryType::encapsulated:
        return crlf + delimiter + crlf;
    case BoundaryType::final:
        return crlf + delimiter + "--" + crlf;
    }
    return QByteArray();
}

// BodyPart

MultipartFormData::BodyPart::BodyPart(HTTPHeaders headers_, std::shared_ptr<QIODevice> bodyStream_,
                                      quint64 bodyContentLength_)
    : headers(std::move(headers_)), bodyContentLength(bodyContentLength_),
      m_bodyStream(std::move(bodyStream_))
{
}

MultipartFormData::BodyPart::BodyPart(HTTPHeaders headers_, StreamFactory makeBodyStream,
                                      quint64 bodyContentLength_)
    : headers(std::move(headers_)), bodyContentLength(bodyContentLength_),
      m_makeBodyStream(std::move(makeBodyStream))
{
}

std::shared_ptr<QIODevice> MultipartFormData::BodyPart::bodyStream() const
{
    return m_makeBodyStream ? m_makeBodyStream() : m_bodyStream;
}

// MultipartFormData

MultipartFormData::MultipartFormData()
    : m_boundary(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
{
}

QString MultipartFormData::contentType() const
{
    if (!m_contentType)
        m_contentType = QStringLiteral("multipart/form-data; boundary=") + m_boundary;
    return *m_contentType;
}

void MultipartFormData::setContentType(const QString &contentType)
{
    m_contentType = contentType;
}

quint64 MultipartFormData::contentLength() const
{
    quint64 length = 0;
    for (const auto &part : m_bodyParts)
        length += part->bodyContentLength;
    return length;
}

void MultipartFormData::append(const QByteArray &data, const QString &name)
{
    appendBytes(data, contentHeaders(name));
}

void MultipartFormData::append(const QByteArray &data, const QString &name, const QString &mimeType)
{
    appendBytes(data, contentHeaders(name, std::nullopt, mimeType));
}

void MultipartFormData::append(const QByteArray &data, const QString &name, const QString &fileName,
                               const QString &mimeType)
{
    appendBytes(data, contentHeaders(name, fileName, mimeType));
}

void MultipartFormData::append(const QUrl &fileURL, const QString &name)
{
    const QString fileName = lastPathComponent(fileURL);
    const QString extension = pathExtension(fileName);
    if (fileName.isEmpty() || extension.isEmpty()) {
        setBodyPartError(Reason::bodyPartFilenameInvalid(fileURL));
        return;
    }
    append(fileURL, name, fileName, mimeType(extension));
}

void MultipartFormData::append(const QUrl &fileURL, const QString &name, const QString &fileName,
                               const QString &mimeType)
{
    const HTTPHeaders headers = contentHeaders(name, fileName, mimeType);

    if (!fileURL.isLocalFile()) {
        setBodyPartError(Reason::bodyPartURLInvalid(fileURL));
        return;
    }
    const QString path = fileURL.toLocalFile();
    const QFileInfo info(path);
    if (!info.exists()) {
        setBodyPartError(Reason::bodyPartFileNotReachableWithError(
            fileURL, SystemError(QStringLiteral("POSIX"), ENOENT, qt_error_string(ENOENT))));
        return;
    }
    if (info.isDir()) {
        setBodyPartError(Reason::bodyPartFileIsDirectory(fileURL));
        return;
    }
    const qint64 size = info.size();
    if (size < 0) {
        setBodyPartError(Reason::bodyPartFileSizeNotAvailable(fileURL));
        return;
    }
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        setBodyPartError(Reason::bodyPartInputStreamCreationFailed(fileURL));
        return;
    }
    probe.close();

    append([path]() -> std::shared_ptr<QIODevice> { return std::make_shared<QFile>(path); }, quint64(size),
           headers);
}

void MultipartFormData::append(std::shared_ptr<QIODevice> stream, quint64 length, const QString &name,
                               const QString &fileName, const QString &mimeType)
{
    append(std::move(stream), length, contentHeaders(name, fileName, mimeType));
}

void MultipartFormData::append(std::shared_ptr<QIODevice> stream, quint64 length, const HTTPHeaders &headers)
{
    m_bodyParts.append(std::make_shared<BodyPart>(headers, std::move(stream), length));
}

void MultipartFormData::append(BodyPart::StreamFactory makeStream, quint64 length, const HTTPHeaders &headers)
{
    m_bodyParts.append(std::make_shared<BodyPart>(headers, std::move(makeStream), length));
}

void MultipartFormData::appendBytes(const QByteArray &data, const HTTPHeaders &headers)
{
    append(
        [data]() -> std::shared_ptr<QIODevice> {
            auto buffer = std::make_shared<QBuffer>();
            buffer->setData(data);
            return buffer;
        },
        quint64(data.size()), headers);
}

HTTPHeaders MultipartFormData::contentHeaders(const QString &name, const std::optional<QString> &fileName,
                                              const std::optional<QString> &mimeType)
{
    QString disposition = QStringLiteral("form-data; name=\"") + escapeQuoted(name) + QLatin1Char('"');
    if (fileName)
        disposition += QStringLiteral("; filename=\"") + escapeQuoted(*fileName) + QLatin1Char('"');

    HTTPHeaders headers{HTTPHeader::contentDisposition(disposition)};
    if (mimeType)
        headers.add(HTTPHeader::contentType(*mimeType));
    return headers;
}

QString MultipartFormData::mimeType(const QString &pathExtension)
{
    const QString fallback = QStringLiteral("application/octet-stream");
    if (pathExtension.isEmpty())
        return fallback;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("file.") + pathExtension,
                                                           QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return fallback;
    return type.name();
}

void MultipartFormData::setBodyPartError(Reason reason)
{
    if (!m_bodyPartError)
        m_bodyPartError = HTTPError::multipartEncodingFailed(std::move(reason));
}

Result<Unit, AnyError> MultipartFormData::readBodyStream(const BodyPart &part, const Sink &sink)
{
    const std::shared_ptr<QIODevice> stream = part.bodyStream();
    if (!stream)
        return failure(Reason::inputStreamReadFailed(
            SystemError(QStringLiteral("QIODevice"), 0, QStringLiteral("The part has no input stream"))));
    if (!stream->isOpen() && !stream->open(QIODevice::ReadOnly))
        return failure(Reason::inputStreamReadFailed(deviceError(*stream)));

    QByteArray chunk(streamBufferSize, Qt::Uninitialized);
    Result<Unit, AnyError> result = ok();
    for (;;) {
        const qint64 read = stream->read(chunk.data(), streamBufferSize);
        if (read < 0) {
            result = failure(Reason::inputStreamReadFailed(deviceError(*stream)));
            break;
        }
        if (read == 0)
            break;
        result = sink(chunk.left(read));
        if (result.isFailure())
            break;
    }
    stream->close();
    return result;
}

Result<Unit, AnyError> MultipartFormData::encodeParts(const Sink &sink)
{
    if (m_bodyParts.isEmpty())
        return ok();
    m_bodyParts.first()->hasInitialBoundary = true;
    m_bodyParts.last()->hasFinalBoundary = true;

    // Marks are never cleared, so a part that was last in an earlier encoding still carries the final
    // mark after more parts were appended; the closing delimiter goes after the part that is last now.
    const auto &lastPart = m_bodyParts.last();
    using Type = BoundaryGenerator::BoundaryType;
    // Refused before anything is written: a MIME type or header given with a line break.
    for (const auto &part : std::as_const(m_bodyParts)) {
        if (breaksLines(part->headers))
            return failure(Reason::outputStreamWriteFailed(
                SystemError(QStringLiteral("MultipartFormData"), EINVAL,
                            QStringLiteral("A part's header field holds a line break"))));
    }
    for (const auto &part : std::as_const(m_bodyParts)) {
        const Type type = part->hasInitialBoundary ? Type::initial : Type::encapsulated;
        auto result = sink(BoundaryGenerator::boundaryData(type, m_boundary));
        if (result.isSuccess())
            result = sink(headerBlock(part->headers));
        if (result.isSuccess())
            result = readBodyStream(*part, sink);
        if (result.isSuccess() && part == lastPart)
            result = sink(BoundaryGenerator::boundaryData(Type::final, m_boundary));
        if (result.isFailure())
            return result;
    }
    return ok();
}

Result<QByteArray, AnyError> MultipartFormData::encode()
{
    if (m_bodyPartError)
        return Result<QByteArray, AnyError>::failure(*m_bodyPartError);

    QByteArray body;
    const auto result = encodeParts([&body](const QByteArray &bytes) {
        body += bytes;
        return ok();
    });
    if (result.isFailure())
        return Result<QByteArray, AnyError>::failure(result.error());
    return Result<QByteArray, AnyError>::success(body);
}

Result<Unit, AnyError> MultipartFormData::writeEncodedData(const QUrl &fileURL)
{
    if (m_bodyPartError)
        return Result<Unit, AnyError>::failure(*m_bodyPartError);

    const QString path = fileURL.isLocalFile() ? fileURL.toLocalFile() : fileURL.path();
    const auto exists = [&path] {
        return !path.isEmpty() && (QFileInfo::exists(path) || QFileInfo(path).isSymLink());
    };
    if (exists())
        return failure(Reason::outputStreamFileAlreadyExists(fileURL));
    if (!fileURL.isLocalFile())
        return failure(Reason::outputStreamURLInvalid(fileURL));

    // The body goes into a hidden file beside the target and is moved into place only when complete, so
    // that no reader ever sees a partial body and a failure leaves nothing behind.
    const QFileInfo target(path);
    QFile output(target.dir().filePath(
        QStringLiteral(".%1.%2.part").arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128))));
    if (!output.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return failure(Reason::outputStreamCreationFailed(fileURL));
    bool moved = false;
    const auto cleanUp = qScopeGuard([&output, &moved] {
        if (!moved) {
            output.close();
            output.remove();
        }
    });

    auto result = encodeParts([&output](const QByteArray &bytes) {
        if (output.write(bytes) != bytes.size())
            return failure(Reason::outputStreamWriteFailed(deviceError(output)));
        return ok();
    });
    if (result.isFailure())
        return result;
    if (!output.flush())
        return failure(Reason::outputStreamWriteFailed(deviceError(output)));
    output.close();

    // Another writer may have created the target meanwhile; it is left as it is.
    if (exists())
        return failure(Reason::outputStreamFileAlreadyExists(fileURL));
    // QFile::rename never replaces an existing file.
    if (!output.rename(path)) {
        if (exists())
            return failure(Reason::outputStreamFileAlreadyExists(fileURL));
        return failure(Reason::outputStreamWriteFailed(deviceError(output)));
    }
    moved = true;
    return ok();
}
