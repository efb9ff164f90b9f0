#pragma once

#include "kit/AnyError.h"
#include "kit/HTTPError.h"
#include "kit/HTTPHeaders.h"
#include "kit/Result.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// A multipart/form-data body: parts from bytes, files or streams, framed by a boundary made when the
// form is created. Callers share one form through std::shared_ptr. An append never fails: the first
// problem is kept and reported by every later encoding.
class MultipartFormData {
public:
    struct EncodingCharacters {
        static QByteArray crlf() { return QByteArrayLiteral("\r\n"); }
    };

    struct BoundaryGenerator {
        enum class BoundaryType { initial, encapsulated, final };
        static QByteArray boundaryData(BoundaryType boundaryType, const QString &boundary);
    };

    // One part: its header fields and where its content comes from.
    class BodyPart {
    public:
        using StreamFactory = std::function<std::shared_ptr<QIODevice>()>;

        BodyPart(HTTPHeaders headers, std::shared_ptr<QIODevice> bodyStream, quint64 bodyContentLength);
        // A factory gives each encoding a fresh stream, so the form can be encoded more than once.
        BodyPart(HTTPHeaders headers, StreamFactory makeBodyStream, quint64 bodyContentLength);

        // The stream one encoding reads: the part's own stream, or a new one from its factory.
        std::shared_ptr<QIODevice> bodyStream() const;

        const HTTPHeaders headers;
        // As passed to the append; the encoders neither limit nor check the content by it.
        const quint64 bodyContentLength;
        bool hasInitialBoundary = false;
        bool hasFinalBoundary = false;

    private:
        std::shared_ptr<QIODevice> m_bodyStream;
        StreamFactory m_makeBodyStream;
    };

    static constexpr qint64 streamBufferSize = 1024;

    MultipartFormData();

    // "multipart/form-data; boundary=..." on first read, then kept; an assigned text replaces it.
    QString contentType() const;
    void setContentType(const QString &contentType);
    const QString &boundary() const { return m_boundary; }
    // The sum of the parts' content lengths; boundaries and header blocks are not counted.
    quint64 contentLength() const;
    const QList<std::shared_ptr<BodyPart>> &bodyParts() const { return m_bodyParts; }
    const std::optional<HTTPError> &bodyPartError() const { return m_bodyPartError; }

    void append(const QByteArray &data, const QString &name);
    void append(const QByteArray &data, const QString &name, const QString &mimeType);
    void append(const QByteArray &data, const QString &name, const QString &fileName,
                const QString &mimeType);
    // File name from the URL's last path component, MIME type from its extension.
    void append(const QUrl &fileURL, const QString &name);
    void append(const QUrl &fileURL, const QString &name, const QString &fileName, const QString &mimeType);
    void append(std::shared_ptr<QIODevice> stream, quint64 length, const QString &name,
                const QString &fileName, const QString &mimeType);
    void append(std::shared_ptr<QIODevice> stream, quint64 length, const HTTPHeaders &headers);
    void append(BodyPart::StreamFactory makeStream, quint64 length, const HTTPHeaders &headers);

    // The whole body in memory.
    Result<QByteArray, AnyError> encode();
    // Streams the body into a new file at fileURL. The file appears only once it is complete; an
    // existing file is never replaced, and nothing is left behind on failure.
    Result<Unit, AnyError> writeEncodedData(const QUrl &fileURL);

    // The header fields of a part. Quotes, backslashes and line breaks in the name and file name are
    // percent-encoded so that they cannot end the value or start another header line. A MIME type is
    // kept as given; one with a line break makes the encoding fail.
    static HTTPHeaders contentHeaders(const QString &name,
                                      const std::optional<QString> &fileName = std::nullopt,
                                      const std::optional<QString> &mimeType = std::nullopt);
    // The registered MIME type of a file-name extension, or "application/octet-stream".
    static QString mimeType(const QString &pathExtension);

private:
    using Sink = std::function<Result<Unit, AnyError>(const QByteArray &)>;

    void appendBytes(const QByteArray &data, const HTTPHeaders &headers);
    void setBodyPartError(HTTPError::MultipartEncodingFailureReason reason);
    Result<Unit, AnyError> encodeParts(const Sink &sink);
    static Result<Unit, AnyError> readBodyStream(const BodyPart &part, const Sink &sink);

    QString m_boundary;
    mutable std::optional<QString> m_contentType;
    QList<std::shared_ptr<BodyPart>> m_bodyParts;
    std::optional<HTTPError> m_bodyPartError;
};
