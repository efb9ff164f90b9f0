#include "TestMain.h"
#include "TestMetaTypes.h"
#include "kit/HTTPError.h"

#include <QtTest>

using MultipartReason = HTTPError::MultipartEncodingFailureReason;
using ParameterReason = HTTPError::ParameterEncodingFailureReason;
using ValidationReason = HTTPError::ResponseValidationFailureReason;
using SerializationReason = HTTPError::ResponseSerializationFailureReason;

Q_DECLARE_METATYPE(AnyError)
Q_DECLARE_METATYPE(std::optional<QUrl>)

namespace {

// A platform error whose default text and localized description differ, so that each text shows
// which of the two it carries.
const AnyError &underlying()
{
    static const AnyError error =
        SystemError(QStringLiteral("QFileDevice"), 5, QStringLiteral("Permission denied"));
    return error;
}

const QString underlyingText = QStringLiteral("Error Domain=QFileDevice Code=5 \"Permission denied\"");
const QString underlyingLocalized = QStringLiteral("Permission denied");

// A file URL whose text needs percent-encoding.
QUrl fileURL()
{
    return QUrl::fromLocalFile(QStringLiteral("/tmp/upload/a b.txt"));
}
const QString fileURLText = QStringLiteral("file:///tmp/upload/a%20b.txt");

AnyError invalid(const URLConvertible &value)
{
    return HTTPError::invalidURL(value.clone());
}
AnyError parameter(ParameterReason reason)
{
    return HTTPError::parameterEncodingFailed(std::move(reason));
}
AnyError multipart(MultipartReason reason)
{
    return HTTPError::multipartEncodingFailed(std::move(reason));
}
AnyError validation(ValidationReason reason)
{
    return HTTPError::responseValidationFailed(std::move(reason));
}
AnyError serialization(SerializationReason reason)
{
    return HTTPError::responseSerializationFailed(std::move(reason));
}

} // namespace

class TestHTTPError : public QObject {
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<AnyError>("error");
        QTest::addColumn<QString>("text");

        const QUrl url = fileURL();
        const QString u = fileURLText;

        QTest::newRow("invalidURL string") << invalid(URLString(QStringLiteral("ht tp://bad url")))
                                           << QStringLiteral("Invalid url: ht tp://bad url");
        QTest::newRow("invalidURL URL")
            << invalid(URLValue(QUrl(QStringLiteral("https://example.com/a%20b"))))
            << QStringLiteral("Invalid url: https://example.com/a%20b");

        QTest::newRow("jsonEncodingFailed")
            << parameter(ParameterReason::jsonEncodingFailed(underlying()))
            << "JSON could not be encoded because of error:\n" + underlyingLocalized;
        QTest::newRow("propertyListEncodingFailed")
            << parameter(ParameterReason::propertyListEncodingFailed(underlying()))
            << "PropertyList could not be encoded because of error:\n" + underlyingLocalized;
        QTest::newRow("missingURL") << parameter(ParameterReason::missingURL())
                                    << QStringLiteral("URL request to encode was missing a URL");
        QTest::newRow("optionalDictionaryCastingFailed")
            << parameter(ParameterReason::optionalDictionaryCastingFailed())
            << QStringLiteral("Casting to [String: Any] type failed");

        QTest::newRow("bodyPartURLInvalid") << multipart(MultipartReason::bodyPartURLInvalid(url))
                                            << "The URL provided is not a file URL: " + u;
        QTest::newRow("bodyPartFilenameInvalid") << multipart(MultipartReason::bodyPartFilenameInvalid(url))
                                                 << "The URL provided does not have a valid filename: " + u;
        QTest::newRow("bodyPartFileNotReachable") << multipart(MultipartReason::bodyPartFileNotReachable(url))
                                                  << "The URL provided is not reachable: " + u;
        QTest::newRow("bodyPartFileNotReachableWithError")
            << multipart(MultipartReason::bodyPartFileNotReachableWithError(url, underlying()))
            << "The system returned an error while checking the provided URL for reachability.\nURL: " + u +
                   "\nError: " + underlyingText;
        QTest::newRow("bodyPartFileIsDirectory") << multipart(MultipartReason::bodyPartFileIsDirectory(url))
                                                 << "The URL provided is a directory: " + u;
        QTest::newRow("bodyPartFileSizeNotAvailable")
            << multipart(MultipartReason::bodyPartFileSizeNotAvailable(url))
            << "Could not fetch the file size from the provided URL: " + u;
        QTest::newRow("bodyPartFileSizeQueryFailedWithError")
            << multipart(MultipartReason::bodyPartFileSizeQueryFailedWithError(url, underlying()))
            << "The system returned an error while attempting to fetch the file size from the provided "
               "URL.\nURL: " +
                   u + "\nError: " + underlyingText;
        QTest::newRow("bodyPartInputStreamCreationFailed")
            << multipart(MultipartReason::bodyPartInputStreamCreationFailed(url))
            << "Failed to create an InputStream for the provided URL: " + u;
        QTest::newRow("outputStreamCreationFailed")
            << multipart(MultipartReason::outputStreamCreationFailed(url))
            << "Failed to create an OutputStream for URL: " + u;
        QTest::newRow("outputStreamFileAlreadyExists")
            << multipart(MultipartReason::outputStreamFileAlreadyExists(url))
            << "A file already exists at the provided URL: " + u;
        QTest::newRow("outputStreamURLInvalid") << multipart(MultipartReason::outputStreamURLInvalid(url))
                                                << "The provided OutputStream URL is invalid: " + u;
        QTest::newRow("outputStreamWriteFailed")
            << multipart(MultipartReason::outputStreamWriteFailed(underlying()))
            << "OutputStream write failed with error: " + underlyingText;
        QTest::newRow("inputStreamReadFailed")
            << multipart(MultipartReason::inputStreamReadFailed(underlying()))
            << "InputStream read failed with error: " + underlyingText;

        QTest::newRow("dataFileReadFailed")
            << validation(ValidationReason::dataFileReadFailed(url))
            << "Response could not be validated, data file could not be read: " + u + ".";
        QTest::newRow("missingContentType empty")
            << validation(ValidationReason::missingContentType({}))
            << QStringLiteral(
                   "Response Content-Type was missing and acceptable content types () do not match "
                   "\"*/*\".");
        QTest::newRow("missingContentType two")
            << validation(ValidationReason::missingContentType({"application/json", "text/html"}))
            << QStringLiteral("Response Content-Type was missing and acceptable content types "
                              "(application/json,text/html) do not match \"*/*\".");
        QTest::newRow("unacceptableContentType")
            << validation(
                   ValidationReason::unacceptableContentType({"application/json", "text/html"}, "text/plain"))
            << QStringLiteral("Response Content-Type \"text/plain\" does not match any acceptable types: "
                              "application/json,text/html.");
        QTest::newRow("unacceptableStatusCode")
            << validation(ValidationReason::unacceptableStatusCode(404))
            << QStringLiteral("Response status code was unacceptable: 404.");
        QTest::newRow("dataFileNil") << validation(ValidationReason::dataFileNil())
                                     << QStringLiteral("Response could not be validated, data file was nil.");

        QTest::newRow("inputFileReadFailed")
            << serialization(SerializationReason::inputFileReadFailed(url))
            << "Response could not be serialized, input file could not be read: " + u + ".";
        QTest::newRow("stringSerializationFailed")
            << serialization(SerializationReason::stringSerializationFailed("Unicode (UTF-8)"))
            << QStringLiteral("String could not be serialized with encoding: Unicode (UTF-8).");
        QTest::newRow("jsonSerializationFailed")
            << serialization(SerializationReason::jsonSerializationFailed(underlying()))
            << "JSON could not be serialized because of error:\n" + underlyingLocalized;
        QTest::newRow("propertyListSerializationFailed")
            << serialization(SerializationReason::propertyListSerializationFailed(underlying()))
            << "PropertyList could not be serialized because of error:\n" + underlyingLocalized;
        QTest::newRow("inputDataNil")
            << serialization(SerializationReason::inputDataNil())
            << QStringLiteral("Response could not be serialized, input data was nil.");
        QTest::newRow("inputDataNilOrZeroLength")
            << serialization(SerializationReason::inputDataNilOrZeroLength())
            << QStringLiteral("Response could not be serialized, input data was nil or zero length.");
        QTest::newRow("inputFileNil")
            << serialization(SerializationReason::inputFileNil())
            << QStringLiteral("Response could not be serialized, input file was nil.");
    }

    void texts()
    {
        QFETCH(AnyError, error);
        QFETCH(QString, text);

        const auto *httpError = error.as<HTTPError>();
        QVERIFY(httpError);
        QVERIFY(httpError->errorDescription().has_value());
        QCOMPARE(*httpError->errorDescription(), text);
        // Logs and messages ask the error for its localized description.
        QCOMPARE(error.localizedDescription(), text);
        QCOMPARE(error.description(), text);
    }

    void queries_data()
    {
        QTest::addColumn<AnyError>("error");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("hasURLConvertible");
        QTest::addColumn<std::optional<QUrl>>("url");
        QTest::addColumn<bool>("hasUnderlyingError");
        QTest::addColumn<std::optional<QStringList>>("acceptableContentTypes");
        QTest::addColumn<std::optional<QString>>("responseContentType");
        QTest::addColumn<std::optional<int>>("responseCode");
        QTest::addColumn<std::optional<QString>>("failedStringEncoding");

        const QUrl url = fileURL();
        const std::optional<QUrl> noURL;
        const std::optional<QStringList> noTypes;
        const std::optional<QString> noText;
        const std::optional<int> noCode;
        const auto row = [](const char *name, const AnyError &error) -> QTestData & {
            return QTest::newRow(name) << error << int(error.as<HTTPError>()->kind());
        };

        row("invalidURL", invalid(URLString("x y")))
            << true << noURL << false << noTypes << noText << noCode << noText;

        row("jsonEncodingFailed", parameter(ParameterReason::jsonEncodingFailed(underlying())))
            << false << noURL << true << noTypes << noText << noCode << noText;
        row("propertyListEncodingFailed",
            parameter(ParameterReason::propertyListEncodingFailed(underlying())))
            << false << noURL << true << noTypes << noText << noCode << noText;
        row("missingURL", parameter(ParameterReason::missingURL()))
            << false << noURL << false << noTypes << noText << noCode << noText;
        row("optionalDictionaryCastingFailed", parameter(ParameterReason::optionalDictionaryCastingFailed()))
            << false << noURL << false << noTypes << noText << noCode << noText;

        const std::optional<QUrl> someURL = url;
        row("bodyPartURLInvalid", multipart(MultipartReason::bodyPartURLInvalid(url)))
            << false << someURL << false << noTypes << noText << noCode << noText;
        row("bodyPartFilenameInvalid", multipart(MultipartReason::bodyPartFilenameInvalid(url)))
            << false << someURL << false << noTypes << noText << noCode << noText;
        row("bodyPartFileNotReachable", multipart(MultipartReason::bodyPartFileNotReachable(url)))
            << false << someURL << false << noTypes << noText << noCode << noText;
        row("bodyPartFileNotReachableWithError",
            multipart(MultipartReason::bodyPartFileNotReachableWithError(url, underlying())))
            << false << someURL << true << noTypes << noText << noCode << noText;
        row("bodyPartFileIsDirectory", multipart(MultipartReason::bodyPartFileIsDirectory(url)))
            << false << someURL << false << noTypes << noText << noCode << noText;
        row("bodyPartFileSizeNotAvailable", multipart(MultipartReason::bodyPartFileSizeNotAvailable(url)))
            << false << someURL << false << noTypes << noText << noCode << noText;
        row("bodyPartFileSizeQueryFailedWithError",
            multipart(MultipartReason::bodyPartFileSizeQueryFailedWithError(url, underlying())))
            << false << someURL << true << noTypes << noText << noCode << noText;
        row("bodyPartInputStreamCreationFailed",
            multipart(MultipartReason::bodyPartInputStreamCreationFailed(url)))
            << false << someURL << false << noTypes << noText << noCode << noText;
        row("outputStreamCreationFailed", multipart(MultipartReason::outputStreamCreationFailed(url)))
            << false << someURL << false << noTypes << noText << noCode << noText;
        row("outputStreamFileAlreadyExists", multipart(MultipartReason::outputStreamFileAlreadyExists(url)))
            << false << someURL << false << noTypes << noText << noCode << noText;
        row("outputStreamURLInvalid", multipart(MultipartReason::outputStreamURLInvalid(url)))
            << false << someURL << false << noTypes << noText << noCode << noText;
        row("outputStreamWriteFailed", multipart(MultipartReason::outputStreamWriteFailed(underlying())))
            << false << noURL << true << noTypes << noText << noCode << noText;
        row("inputStreamReadFailed", multipart(MultipartReason::inputStreamReadFailed(underlying())))
            << false << noURL << true << noTypes << noText << noCode << noText;

        const QStringList types{"application/json", "text/html"};
        row("dataFileReadFailed", validation(ValidationReason::dataFileReadFailed(url)))
            << false << noURL << false << noTypes << noText << noCode << noText;
        row("missingContentType", validation(ValidationReason::missingContentType(types)))
            << false << noURL << false << std::optional<QStringList>(types) << noText << noCode << noText;
        row("missingContentType empty", validation(ValidationReason::missingContentType({})))
            << false << noURL << false << std::optional<QStringList>(QStringList()) << noText << noCode
            << noText;
        row("unacceptableContentType",
            validation(ValidationReason::unacceptableContentType(types, "text/plain")))
            << false << noURL << false << std::optional<QStringList>(types)
            << std::optional<QString>(QStringLiteral("text/plain")) << noCode << noText;
        row("unacceptableStatusCode", validation(ValidationReason::unacceptableStatusCode(404)))
            << false << noURL << false << noTypes << noText << std::optional<int>(404) << noText;
        row("dataFileNil", validation(ValidationReason::dataFileNil()))
            << false << noURL << false << noTypes << noText << noCode << noText;

        row("inputFileReadFailed", serialization(SerializationReason::inputFileReadFailed(url)))
            << false << noURL << false << noTypes << noText << noCode << noText;
        row("stringSerializationFailed",
            serialization(SerializationReason::stringSerializationFailed("Unicode (UTF-8)")))
            << false << noURL << false << noTypes << noText << noCode
            << std::optional<QString>(QStringLiteral("Unicode (UTF-8)"));
        row("jsonSerializationFailed",
            serialization(SerializationReason::jsonSerializationFailed(underlying())))
            << false << noURL << true << noTypes << noText << noCode << noText;
        row("propertyListSerializationFailed",
            serialization(SerializationReason::propertyListSerializationFailed(underlying())))
            << false << noURL << true << noTypes << noText << noCode << noText;
        row("inputDataNil", serialization(SerializationReason::inputDataNil()))
            << false << noURL << false << noTypes << noText << noCode << noText;
        row("inputDataNilOrZeroLength", serialization(SerializationReason::inputDataNilOrZeroLength()))
            << false << noURL << false << noTypes << noText << noCode << noText;
        row("inputFileNil", serialization(SerializationReason::inputFileNil()))
            << false << noURL << false << noTypes << noText << noCode << noText;
    }

    void queries()
    {
        QFETCH(AnyError, error);
        QFETCH(int, kind);
        QFETCH(bool, hasURLConvertible);
        QFETCH(std::optional<QUrl>, url);
        QFETCH(bool, hasUnderlyingError);
        QFETCH(std::optional<QStringList>, acceptableContentTypes);
        QFETCH(std::optional<QString>, responseContentType);
        QFETCH(std::optional<int>, responseCode);
        QFETCH(std::optional<QString>, failedStringEncoding);

        const HTTPError &e = *error.as<HTTPError>();
        // In the order of the cases.
        const QList<bool> flags{e.isInvalidURLError(), e.isParameterEncodingError(),
                                e.isMultipartEncodingError(), e.isResponseValidationError(),
                                e.isResponseSerializationError()};
        QCOMPARE(flags.count(true), 1);
        QCOMPARE(flags.indexOf(true), kind);

        QCOMPARE(bool(e.urlConvertible()), hasURLConvertible);
        QCOMPARE(e.url(), url);
        const auto underlyingError = e.underlyingError();
        QCOMPARE(underlyingError.has_value(), hasUnderlyingError);
        if (hasUnderlyingError)
            QCOMPARE(underlyingError->get(), underlying().get()); // the very same error object
        QCOMPARE(e.acceptableContentTypes(), acceptableContentTypes);
        QCOMPARE(e.responseContentType(), responseContentType);
        QCOMPARE(e.responseCode(), responseCode);
        QCOMPARE(e.failedStringEncoding(), failedStringEncoding);
    }

    void invalidURLCarriesTheValue()
    {
        const HTTPError error =
            HTTPError::invalidURL(std::make_shared<URLString>(QStringLiteral("not a url")));
        const auto *text = dynamic_cast<const URLString *>(error.urlConvertible().get());
        QVERIFY(text);
        QCOMPARE(text->text(), QStringLiteral("not a url"));
        QVERIFY(!error.url());
        QVERIFY(!error.underlyingError());
    }

    void copiesShareTheUnderlyingError()
    {
        const HTTPError original =
            HTTPError::multipartEncodingFailed(MultipartReason::inputStreamReadFailed(underlying()));
        const AnyError copy = original;
        const AnyError second = copy;
        QCOMPARE(second.as<HTTPError>()->underlyingError()->get(), underlying().get());
        QCOMPARE(second.get(), copy.get());
    }

    void underlyingAdaptError()
    {
        const AnyError adapt = AdaptError(underlying());
        const auto unwrapped = ::underlyingAdaptError(adapt);
        QVERIFY(unwrapped);
        QCOMPARE(unwrapped->get(), underlying().get());

        QVERIFY(!::underlyingAdaptError(underlying()));
        QVERIFY(!::underlyingAdaptError(
            AnyError(HTTPError::parameterEncodingFailed(ParameterReason::missingURL()))));
        QVERIFY(!::underlyingAdaptError(AnyError()));

        // Has no text of its own: the generic wording, never the wrapped error's text.
        QCOMPARE(adapt.localizedDescription(),
                 QStringLiteral("The operation couldn\u2019t be completed. (AdaptError error 1.)"));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestHTTPError)
#include "tst_HTTPError.moc"
