#include "TestMain.h"
#include "kit/HTTPError.h"
#include "kit/URLConvertible.h"
#include "kit/URLRequest.h"

#include <QtTest>

namespace {

// A request source whose conversion always fails.
class FailingRequest : public URLRequestConvertible {
public:
    Result<URLRequest, AnyError> asURLRequest() const override
    {
        return Result<URLRequest, AnyError>::failure(
            HTTPError::parameterEncodingFailed(HTTPError::ParameterEncodingFailureReason::missingURL()));
    }
};

} // namespace

class TestURLString : public QObject {
    Q_OBJECT

private slots:
    void validText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("https") << QStringLiteral("https://api.example.com/api/mobile/courses?page=2");
        QTest::newRow("encoded query") << QStringLiteral("https://example.com/a%20b?q=%2B1");
        QTest::newRow("relative path") << QStringLiteral("courses/12");
    }

    void validText()
    {
        QFETCH(QString, text);
        const auto url = URLString(text).asURL();
        QVERIFY(url.isSuccess());
        QVERIFY(url.value().isValid());
        QCOMPARE(QString::fromUtf8(url.value().toEncoded()), text);
    }

    void invalidText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("space in host") << QStringLiteral("https://exa mple.com/");
        QTest::newRow("bad percent escape") << QStringLiteral("https://example.com/%zz");
        QTest::newRow("bad port") << QStringLiteral("https://example.com:port/");
    }

    void invalidText()
    {
        QFETCH(QString, text);
        const auto url = URLString(text).asURL();
        QVERIFY(url.isFailure());
        const auto *error = url.error().as<HTTPError>();
        QVERIFY(error);
        QVERIFY(error->isInvalidURLError());
        const auto *payload = dynamic_cast<const URLString *>(error->urlConvertible().get());
        QVERIFY(payload);
        QCOMPARE(payload->text(), text);
        QCOMPARE(error->localizedDescription(), "Invalid url: " + text);
    }

    void urlRequestDropsTheError()
    {
        QVERIFY(!FailingRequest().urlRequest().has_value());

        URLRequest request(QUrl(QStringLiteral("https://example.com/x")));
        request.httpMethod = QStringLiteral("PATCH");
        const auto converted = request.urlRequest();
        QVERIFY(converted.has_value());
        QCOMPARE(converted->url, request.url);
        QCOMPARE(converted->method(), QStringLiteral("PATCH"));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestURLString)
#include "tst_URLString.moc"
