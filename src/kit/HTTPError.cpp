#include "kit/HTTPError.h"

namespace {

// The absolute text of a URL, percent-encoding kept, as the error texts show it.
QString urlText(const QUrl &url)
{
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

// ParameterEncodingFailureReason

using ParameterReason = HTTPError::ParameterEncodingFailureReason;

ParameterReason ParameterReason::jsonEncodingFailed(AnyError error)
{
    return ParameterReason{Kind::jsonEncodingFailed, std::move(error)};
}

ParameterReason ParameterReason::propertyListEncodingFailed(AnyError error)
{
    return ParameterReason{Kind::propertyListEncodingFailed, std::move(error)};
}

ParameterReason ParameterReason::missingURL()
{
    return ParameterReason{Kind::missingURL, AnyError()};
}

ParameterReason ParameterReason::optionalDictionaryCastingFailed()
{
    return ParameterReason{Kind::optionalDictionaryCastingFailed, AnyError()};
}

std::optional<AnyError> ParameterReason::underlyingError() const
{
    switch (kind) {
    case Kind::jsonEncodingFailed:
    case Kind::propertyListEncodingFailed:
        return error;
    case Kind::missingURL:
    case Kind::optionalDictionaryCastingFailed:
        break;
    }
    return std::nullopt;
}

QString ParameterReason::localizedDescription() const
{
    switch (kind) {
    case Kind::jsonEncodingFailed:
        return QStringLiteral("JSON could not be encoded because of error:\n") + error.localizedDescription();
    case Kind::propertyListEncodingFailed:
        return QStringLiteral("PropertyList could not be encoded because of error:\n") +
               error.localizedDescription();
    case Kind::missingURL:
        return QStringLiteral("URL request to encode was missing a URL");
    case Kind::optionalDictionaryCastingFailed:
        return QStringLiteral("Casting to [String: Any] type failed");
    }
    return QString();
}

// MultipartEncodingFailureReason

using MultipartReason = HTTPError::MultipartEncodingFailureReason;

MultipartReason MultipartReason::bodyPartURLInvalid(QUrl url)
{
    return MultipartReason{Kind::bodyPartURLInvalid, std::move(url), AnyError()};
}

MultipartReason MultipartReason::bodyPartFilenameInvalid(QUrl in)
{
    return MultipartReason{Kind::bodyPartFilenameInvalid, std::move(in), AnyError()};
}

MultipartReason MultipartReason::bodyPartFileNotReachable(QUrl at)
{
    return MultipartReason{Kind::bodyPartFileNotReachable, std::move(at), AnyError()};
}

MultipartReason MultipartReason::bodyPartFileNotReachableWithError(QUrl atURL, AnyError error)
{
    return MultipartReason{Kind::bodyPartFileNotReachableWithError, std::move(atURL), std::move(error)};
}

MultipartReason MultipartReason::bodyPartFileIsDirectory(QUrl at)
{
    return MultipartReason{Kind::bodyPartFileIsDirectory, std::move(at), AnyError()};
}

MultipartReason MultipartReason::bodyPartFileSizeNotAvailable(QUrl at)
{
    return MultipartReason{Kind::bodyPartFileSizeNotAvailable, std::move(at), AnyError()};
}

MultipartReason MultipartReason::bodyPartFileSizeQueryFailedWithError(QUrl forURL, AnyError error)
{
    return MultipartReason{Kind::bodyPartFileSizeQueryFailedWithError, std::move(forURL), std::move(error)};
}

MultipartReason MultipartReason::bodyPartInputStreamCreationFailed(QUrl for_)
{
    return MultipartReason{Kind::bodyPartInputStreamCreationFailed, std::move(for_), AnyError()};
}

MultipartReason MultipartReason::outputStreamCreationFailed(QUrl for_)
{
    return MultipartReason{Kind::outputStreamCreationFailed, std::move(for_), AnyError()};
}

MultipartReason MultipartReason::outputStreamFileAlreadyExists(QUrl at)
{
    return MultipartReason{Kind::outputStreamFileAlreadyExists, std::move(at), AnyError()};
}

MultipartReason MultipartReason::outputStreamURLInvalid(QUrl url)
{
    return MultipartReason{Kind::outputStreamURLInvalid, std::move(url), AnyError()};
}

MultipartReason MultipartReason::outputStreamWriteFailed(AnyError error)
{
    return MultipartReason{Kind::outputStreamWriteFailed, QUrl(), std::move(error)};
}

MultipartReason MultipartReason::inputStreamReadFailed(AnyError error)
{
    return MultipartReason{Kind::inputStreamReadFailed, QUrl(), std::move(error)};
}

std::optional<QUrl> MultipartReason::url() const
{
    switch (kind) {
    case Kind::outputStreamWriteFailed:
    case Kind::inputStreamReadFailed:
        return std::nullopt;
    default:
        return fileURL;
    }
}

std::optional<AnyError> MultipartReason::underlyingError() const
{
    switch (kind) {
    case Kind::bodyPartFileNotReachableWithError:
    case Kind::bodyPartFileSizeQueryFailedWithError:
    case Kind::outputStreamWriteFailed:
    case Kind::inputStreamReadFailed:
        return error;
    default:
        return std::nullopt;
    }
}

QString MultipartReason::localizedDescription() const
{
    const QString url = urlText(fileURL);
    switch (kind) {
    case Kind::bodyPartURLInvalid:
        return QStringLiteral("The URL provided is not a file URL: ") + url;
    case Kind::bodyPartFilenameInvalid:
        return QStringLiteral("The URL provided does not have a valid filename: ") + url;
    case Kind::bodyPartFileNotReachable:
        return QStringLiteral("The URL provided is not reachable: ") + url;
    case Kind::bodyPartFileNotReachableWithError:
        return QStringLiteral("The system returned an error while checking the provided URL for "
                              "reachability.\nURL: ") +
               url + QStringLiteral("\nError: ") + error.description();
    case Kind::bodyPartFileIsDirectory:
        return QStringLiteral("The URL provided is a directory: ") + url;
    case Kind::bodyPartFileSizeNotAvailable:
        return QStringLiteral("Could not fetch the file size from the provided URL: ") + url;
    case Kind::bodyPartFileSizeQueryFailedWithError:
        return QStringLiteral("The system returned an error while attempting to fetch the file size from the "
                              "provided URL.\nURL: ") +
               url + QStringLiteral("\nError: ") + error.description();
    case Kind::bodyPartInputStreamCreationFailed:
        return QStringLiteral("Failed to create an InputStream for the provided URL: ") + url;
    case Kind::outputStreamCreationFailed:
        return QStringLiteral("Failed to create an OutputStream for URL: ") + url;
    case Kind::outputStreamFileAlreadyExists:
        return QStringLiteral("A file already exists at the provided URL: ") + url;
    case Kind::outputStreamURLInvalid:
        return QStringLiteral("The provided OutputStream URL is invalid: ") + url;
    case Kind::outputStreamWriteFailed:
        return QStringLiteral("OutputStream write failed with error: ") + error.description();
    case Kind::inputStreamReadFailed:
        return QStringLiteral("InputStream read failed with error: ") + error.description();
    }
    return QString();
}

// ResponseValidationFailureReason

using ValidationReason = HTTPError::ResponseValidationFailureReason;

ValidationReason ValidationReason::dataFileReadFailed(QUrl at)
{
    ValidationReason reason;
    reason.kind = Kind::dataFileReadFailed;
    reason.at = std::move(at);
    return reason;
}

ValidationReason ValidationReason::missingContentType(QStringList acceptableContentTypes)
{
    ValidationReason reason;
    reason.kind = Kind::missingContentType;
    reason.contentTypes = std::move(acceptableContentTypes);
    return reason;
}

ValidationReason ValidationReason::unacceptableContentType(QStringList acceptableContentTypes,
                                                           QString responseContentType)
{
    ValidationReason reason;
    reason.kind = Kind::unacceptableContentType;
    reason.contentTypes = std::move(acceptableContentTypes);
    reason.contentType = std::move(responseContentType);
    return reason;
}

ValidationReason ValidationReason::unacceptableStatusCode(int code)
{
    ValidationReason reason;
    reason.kind = Kind::unacceptableStatusCode;
    reason.code = code;
    return reason;
}

ValidationReason ValidationReason::dataFileNil()
{
    ValidationReason reason;
    reason.kind = Kind::dataFileNil;
    return reason;
}

std::optional<QStringList> ValidationReason::acceptableContentTypes() const
{
    if (kind == Kind::missingContentType || kind == Kind::unacceptableContentType)
        return contentTypes;
    return std::nullopt;
}

std::optional<QString> ValidationReason::responseContentType() const
{
    if (kind == Kind::unacceptableContentType)
        return contentType;
    return std::nullopt;
}

std::optional<int> ValidationReason::responseCode() const
{
    if (kind == Kind::unacceptableStatusCode)
        return code;
    return std::nullopt;
}

QString ValidationReason::localizedDescription() const
{
    switch (kind) {
    case Kind::dataFileReadFailed:
        return QStringLiteral("Response could not be validated, data file could not be read: ") +
               urlText(at) + QLatin1Char('.');
    case Kind::missingContentType:
        return QStringLiteral("Response Content-Type was missing and acceptable content types (") +
               contentTypes.join(QLatin1Char(',')) + QStringLiteral(") do not match \"*/*\".");
    case Kind::unacceptableContentType:
        return QStringLiteral("Response Content-Type \"") + contentType +
               QStringLiteral("\" does not match any acceptable types: ") +
               contentTypes.join(QLatin1Char(',')) + QLatin1Char('.');
    case Kind::unacceptableStatusCode:
        return QStringLiteral("Response status code was unacceptable: ") + QString::number(code) +
               QLatin1Char('.');
    case Kind::dataFileNil:
        return QStringLiteral("Response could not be validated, data file was nil.");
    }
    return QString();
}

// ResponseSerializationFailureReason

using SerializationReason = HTTPError::ResponseSerializationFailureReason;

SerializationReason SerializationReason::inputFileReadFailed(QUrl at)
{
    SerializationReason reason;
    reason.kind = Kind::inputFileReadFailed;
    reason.at = std::move(at);
    return reason;
}

SerializationReason SerializationReason::stringSerializationFailed(QString encoding)
{
    SerializationReason reason;
    reason.kind = Kind::stringSerializationFailed;
    reason.encoding = std::move(encoding);
    return reason;
}

SerializationReason SerializationReason::jsonSerializationFailed(AnyError error)
{
    SerializationReason reason;
    reason.kind = Kind::jsonSerializationFailed;
    reason.error = std::move(error);
    return reason;
}

SerializationReason SerializationReason::propertyListSerializationFailed(AnyError error)
{
    SerializationReason reason;
    reason.kind = Kind::propertyListSerializationFailed;
    reason.error = std::move(error);
    return reason;
}

SerializationReason SerializationReason::inputDataNil()
{
    SerializationReason reason;
    reason.kind = Kind::inputDataNil;
    return reason;
}

SerializationReason SerializationReason::inputDataNilOrZeroLength()
{
    SerializationReason reason;
    reason.kind = Kind::inputDataNilOrZeroLength;
    return reason;
}

SerializationReason SerializationReason::inputFileNil()
{
    SerializationReason reason;
    reason.kind = Kind::inputFileNil;
    return reason;
}

std::optional<QString> SerializationReason::failedStringEncoding() const
{
    if (kind == Kind::stringSerializationFailed)
        return encoding;
    return std::nullopt;
}

std::optional<AnyError> SerializationReason::underlyingError() const
{
    if (kind == Kind::jsonSerializationFailed || kind == Kind::propertyListSerializationFailed)
        return error;
    return std::nullopt;
}

QString SerializationReason::localizedDescription() const
{
    switch (kind) {
    case Kind::inputFileReadFailed:
        return QStringLiteral("Response could not be serialized, input file could not be read: ") +
               urlText(at) + QLatin1Char('.');
    case Kind::stringSerializationFailed:
        return QStringLiteral("String could not be serialized with encoding: ") + encoding + QLatin1Char('.');
    case Kind::jsonSerializationFailed:
        return QStringLiteral("JSON could not be serialized because of error:\n") +
               error.localizedDescription();
    case Kind::propertyListSerializationFailed:
        return QStringLiteral("PropertyList could not be serialized because of error:\n") +
               error.localizedDescription();
    case Kind::inputDataNil:
        return QStringLiteral("Response could not be serialized, input data was nil.");
    case Kind::inputDataNilOrZeroLength:
        return QStringLiteral("Response could not be serialized, input data was nil or zero length.");
    case Kind::inputFileNil:
        return QStringLiteral("Response could not be serialized, input file was nil.");
    }
    return QString();
}

// HTTPError

HTTPError HTTPError::invalidURL(std::shared_ptr<const URLConvertible> url)
{
    HTTPError error(Case::invalidURL);
    error.m_url = std::move(url);
    return error;
}

HTTPError HTTPError::parameterEncodingFailed(ParameterEncodingFailureReason reason)
{
    HTTPError error(Case::parameterEncodingFailed);
    error.m_parameterReason = std::move(reason);
    return error;
}

HTTPError HTTPError::multipartEncodingFailed(MultipartEncodingFailureReason reason)
{
    HTTPError error(Case::multipartEncodingFailed);
    error.m_multipartReason = std::move(reason);
    return error;
}

HTTPError HTTPError::responseValidationFailed(ResponseValidationFailureReason reason)
{
    HTTPError error(Case::responseValidationFailed);
    error.m_validationReason = std::move(reason);
    return error;
}

HTTPError HTTPError::responseSerializationFailed(ResponseSerializationFailureReason reason)
{
    HTTPError error(Case::responseSerializationFailed);
    error.m_serializationReason = std::move(reason);
    return error;
}

std::shared_ptr<const URLConvertible> HTTPError::urlConvertible() const
{
    return m_case == Case::invalidURL ? m_url : nullptr;
}

std::optional<QUrl> HTTPError::url() const
{
    if (m_case == Case::multipartEncodingFailed)
        return m_multipartReason.url();
    return std::nullopt;
}

std::optional<AnyError> HTTPError::underlyingError() const
{
    switch (m_case) {
    case Case::parameterEncodingFailed:
        return m_parameterReason.underlyingError();
    case Case::multipartEncodingFailed:
        return m_multipartReason.underlyingError();
    case Case::responseSerializationFailed:
        return m_serializationReason.underlyingError();
    case Case::invalidURL:
    case Case::responseValidationFailed:
        break;
    }
    return std::nullopt;
}

std::optional<QStringList> HTTPError::acceptableContentTypes() const
{
    if (m_case == Case::responseValidationFailed)
        return m_validationReason.acceptableContentTypes();
    return std::nullopt;
}

std::optional<QString> HTTPError::responseContentType() const
{
    if (m_case == Case::responseValidationFailed)
        return m_validationReason.responseContentType();
    return std::nullopt;
}

std::optional<int> HTTPError::responseCode() const
{
    if (m_case == Case::responseValidationFailed)
        return m_validationReason.responseCode();
    return std::nullopt;
}

std::optional<QString> HTTPError::failedStringEncoding() const
{
    if (m_case == Case::responseSerializationFailed)
        return m_serializationReason.failedStringEncoding();
    return std::nullopt;
}

std::optional<QString> HTTPError::errorDescription() const
{
    switch (m_case) {
    case Case::invalidURL:
        return QStringLiteral("Invalid url: ") + (m_url ? m_url->description() : QString());
    case Case::parameterEncodingFailed:
        return m_parameterReason.localizedDescription();
    case Case::multipartEncodingFailed:
        return m_multipartReason.localizedDescription();
    case Case::responseValidationFailed:
        return m_validationReason.localizedDescription();
    case Case::responseSerializationFailed:
        return m_serializationReason.localizedDescription();
    }
    return QString();
}

QString HTTPError::localizedDescription() const
{
    return errorDescription().value_or(QString());
}

// AdaptError

QString AdaptError::localizedDescription() const
{
    // Adaptation failures have no text of their own; this is the generic wording for an error type
    // without a description.
    return QStringLiteral("The operation couldn\u2019t be completed. (AdaptError error 1.)");
}

std::optional<AnyError> underlyingAdaptError(const AnyError &error)
{
    if (const auto *adapt = error.as<AdaptError>())
        return adapt->error;
    return std::nullopt;
}
