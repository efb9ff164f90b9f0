#pragma once

#include "kit/AnyError.h"
#include "kit/URLConvertible.h"

#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

// The request kit's own error: which step failed, what failed, and a fixed English text.
class HTTPError : public ErrorValue {
public:
    enum class Case {
        invalidURL,
        parameterEncodingFailed,
        multipartEncodingFailed,
        responseValidationFailed,
        responseSerializationFailed,
    };

    struct ParameterEncodingFailureReason {
        enum class Kind {
            jsonEncodingFailed,
            propertyListEncodingFailed,
            missingURL,
            optionalDictionaryCastingFailed
        };
        Kind kind = Kind::missingURL;
        AnyError error;

        static ParameterEncodingFailureReason jsonEncodingFailed(AnyError error);
        static ParameterEncodingFailureReason propertyListEncodingFailed(AnyError error);
        static ParameterEncodingFailureReason missingURL();
        static ParameterEncodingFailureReason optionalDictionaryCastingFailed();

        std::optional<AnyError> underlyingError() const;
        QString localizedDescription() const;
    };

    struct MultipartEncodingFailureReason {
        enum class Kind {
            bodyPartURLInvalid,
            bodyPartFilenameInvalid,
            bodyPartFileNotReachable,
            bodyPartFileNotReachableWithError,
            bodyPartFileIsDirectory,
            bodyPartFileSizeNotAvailable,
            bodyPartFileSizeQueryFailedWithError,
            bodyPartInputStreamCreationFailed,
            outputStreamCreationFailed,
            outputStreamFileAlreadyExists,
            outputStreamURLInvalid,
            outputStreamWriteFailed,
            inputStreamReadFailed,
        };
        Kind kind = Kind::bodyPartURLInvalid;
        QUrl fileURL;
        AnyError error;

        static MultipartEncodingFailureReason bodyPartURLInvalid(QUrl url);
        static MultipartEncodingFailureReason bodyPartFilenameInvalid(QUrl in);
        static MultipartEncodingFailureReason bodyPartFileNotReachable(QUrl at);
        static MultipartEncodingFailureReason bodyPartFileNotReachableWithError(QUrl atURL, AnyError error);
        static MultipartEncodingFailureReason bodyPartFileIsDirectory(QUrl at);
        static MultipartEncodingFailureReason bodyPartFileSizeNotAvailable(QUrl at);
        static MultipartEncodingFailureReason bodyPartFileSizeQueryFailedWithError(QUrl forURL,
                                                                                   AnyError error);
        static MultipartEncodingFailureReason bodyPartInputStreamCreationFailed(QUrl for_);
        static MultipartEncodingFailureReason outputStreamCreationFailed(QUrl for_);
        static MultipartEncodingFailureReason outputStreamFileAlreadyExists(QUrl at);
        static MultipartEncodingFailureReason outputStreamURLInvalid(QUrl url);
        static MultipartEncodingFailureReason outputStreamWriteFailed(AnyError error);
        static MultipartEncodingFailureReason inputStreamReadFailed(AnyError error);

        std::optional<QUrl> url() const;
        std::optional<AnyError> underlyingError() const;
        QString localizedDescription() const;
    };

    struct ResponseValidationFailureReason {
        enum class Kind {
            dataFileReadFailed,
            missingContentType,
            unacceptableContentType,
            unacceptableStatusCode,
            dataFileNil
        };
        Kind kind = Kind::dataFileNil;
        QUrl at;
        QStringList contentTypes;
        QString contentType;
        int code = 0;

        static ResponseValidationFailureReason dataFileReadFailed(QUrl at);
        static ResponseValidationFailureReason missingContentType(QStringList acceptableContentTypes);
        static ResponseValidationFailureReason unacceptableContentType(QStringList acceptableContentTypes,
                                                                       QString responseContentType);
        static ResponseValidationFailureReason unacceptableStatusCode(int code);
        static ResponseValidationFailureReason dataFileNil();

        std::optional<QStringList> acceptableContentTypes() const;
        std::optional<QString> responseContentType() const;
        std::optional<int> responseCode() const;
        QString localizedDescription() const;
    };

    struct ResponseSerializationFailureReason {
        enum class Kind {
            inputFileReadFailed,
            stringSerializationFailed,
            jsonSerializationFailed,
            propertyListSerializationFailed,
            inputDataNil,
            inputDataNilOrZeroLength,
            inputFileNil,
        };
        Kind kind = Kind::inputDataNil;
        QUrl at;
        // The descriptive name of a string encoding ("Unicode (UTF-8)").
        QString encoding;
        AnyError error;

        static ResponseSerializationFailureReason inputFileReadFailed(QUrl at);
        static ResponseSerializationFailureReason stringSerializationFailed(QString encoding);
        static ResponseSerializationFailureReason jsonSerializationFailed(AnyError error);
        static ResponseSerializationFailureReason propertyListSerializationFailed(AnyError error);
        static ResponseSerializationFailureReason inputDataNil();
        static ResponseSerializationFailureReason inputDataNilOrZeroLength();
        static ResponseSerializationFailureReason inputFileNil();

        std::optional<QString> failedStringEncoding() const;
        std::optional<AnyError> underlyingError() const;
        QString localizedDescription() const;
    };

    static HTTPError invalidURL(std::shared_ptr<const URLConvertible> url);
    static HTTPError parameterEncodingFailed(ParameterEncodingFailureReason reason);
    static HTTPError multipartEncodingFailed(MultipartEncodingFailureReason reason);
    static HTTPError responseValidationFailed(ResponseValidationFailureReason reason);
    static HTTPError responseSerializationFailed(ResponseSerializationFailureReason reason);

    Case kind() const { return m_case; }
    const ParameterEncodingFailureReason &parameterEncodingReason() const { return m_parameterReason; }
    const MultipartEncodingFailureReason &multipartEncodingReason() const { return m_multipartReason; }
    const ResponseValidationFailureReason &responseValidationReason() const { return m_validationReason; }
    const ResponseSerializationFailureReason &responseSerializationReason() const
    {
        return m_serializationReason;
    }

    bool isInvalidURLError() const { return m_case == Case::invalidURL; }
    bool isParameterEncodingError() const { return m_case == Case::parameterEncodingFailed; }
    bool isMultipartEncodingError() const { return m_case == Case::multipartEncodingFailed; }
    bool isResponseValidationError() const { return m_case == Case::responseValidationFailed; }
    bool isResponseSerializationError() const { return m_case == Case::responseSerializationFailed; }

    std::shared_ptr<const URLConvertible> urlConvertible() const;
    std::optional<QUrl> url() const;
    std::optional<AnyError> underlyingError() const;
    std::optional<QStringList> acceptableContentTypes() const;
    std::optional<QString> responseContentType() const;
    std::optional<int> responseCode() const;
    std::optional<QString> failedStringEncoding() const;
    // Always present.
    std::optional<QString> errorDescription() const;

    QString localizedDescription() const override;

private:
    explicit HTTPError(Case c) : m_case(c) {}

    Case m_case;
    std::shared_ptr<const URLConvertible> m_url;
    ParameterEncodingFailureReason m_parameterReason;
    MultipartEncodingFailureReason m_multipartReason;
    ResponseValidationFailureReason m_validationReason;
    ResponseSerializationFailureReason m_serializationReason;
};

// A failure of request adaptation, wrapping the adapter's error.
class AdaptError : public ErrorValue {
public:
    explicit AdaptError(AnyError wrapped) : error(std::move(wrapped)) {}
    AnyError error;
    QString localizedDescription() const override;
};

// The error an AdaptError wraps; nothing for any other error.
std::optional<AnyError> underlyingAdaptError(const AnyError &error);
