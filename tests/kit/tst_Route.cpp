#include "KitTestDoubles.h"
#include "TestMain.h"

#include "kit/HTTPError.h"
#include "kit/JSONEncoding.h"
#include "kit/Route.h"
#include "kit/URLEncoding.h"
#include "state/AppState.h"

#include <QUrlQuery>
#include <QtTest>

namespace {

// Query values whose keys are in camel case.
struct CourseQuery {
    qint64 courseId = 0;
    bool markAsDone = false;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("courseId", &CourseQuery::courseId),
                          JSONField("markAsDone", &CourseQuery::markAsDone)};
    }
};

// A route whose every member can be set; the host and port are read from AppState on every
// conversion, as the route table does.
class ConfigurableRoute : public Route {
public:
    std::optional<QString> fixedHost;
    std::optional<HTTPScheme> fixedScheme;
    QString routePath = QStringLiteral("/x");
    std::optional<Encodable> routeQueries;
    HTTPMethod routeMethod;
    std::optional<DataConvertible> routeBody;
    std::optional<HTTPHeaders> routeHeaders;
    std::optional<Encodable> routeObject;
    KeyEncodingStrategy keys = KeyEncodingStrategy::useDefaultKeys;
    std::shared_ptr<const HTTPEncoding> routeEncoding;

    HTTPScheme scheme() const override { return fixedScheme.value_or(Route::scheme()); }
    QString host() const override { return fixedHost.value_or(AppState::shared().baseURL()); }
    std::optional<int> port() const override { return AppState::shared().apiPort(); }
    QString path() const override { return routePath; }
    std::optional<Encodable> queries() const override { return routeQueries; }
    HTTPMethod method() const override { return routeMethod; }
    std::optional<DataConvertible> body() const override { return routeBody; }
    std::optional<HTTPHeaders> headers() const override { return routeHeaders; }
    std::optional<Encodable> object() const override { return routeObject; }
    AnyEncoder encoder() const override
    {
        JSONEncoder encoder;
        encoder.keyEncodingStrategy = keys;
        return encoder;
    }
    std::shared_ptr<const HTTPEncoding> encoding() const override
    {
        return routeEncoding ? routeEncoding : Route::encoding();
    }

    QString description() const override { return QStringLiteral("ConfigurableRoute ") + routePath; }
    std::shared_ptr<const URLConvertible> clone() const override
    {
        return std::make_shared<ConfigurableRoute>(*this);
    }
};

// A route with nothing but its host and path, to show the defaults.
class BareRoute : public Route {
public:
    QString host() const override { return QStringLiteral("example.com"); }
    QString path() const override { return QStringLiteral("/bare"); }
    QString description() const override { return QStringLiteral("BareRoute"); }
    std::shared_ptr<const URLConvertible> clone() const override
    {
        return std::make_shared<BareRoute>(*this);
    }
};

QString query(const QUrl &url)
{
    return url.query(QUrl::FullyEncoded);
}

} // namespace

class TestRoutes : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        AppState::shared().setBaseURL(QStringLiteral("api.example.com"));
        AppState::shared().setApiPort(std::nullopt);
    }

    void cleanupTestCase()
    {
        AppState::shared().setBaseURL(AppState::defaultHost());
        AppState::shared().setApiPort(std::nullopt);
    }

    void defaults()
    {
        const BareRoute route;
        QCOMPARE(route.scheme(), HTTPScheme::https());
        QCOMPARE(route.port(), std::nullopt);
        QVERIFY(!route.queries());
        QCOMPARE(route.method(), HTTPMethod::get());
        QVERIFY(!route.body());
        QVERIFY(!route.headers());
        QVERIFY(!route.object());
        QCOMPARE(route.encoder().keyEncodingStrategy, KeyEncodingStrategy::useDefaultKeys);
        QCOMPARE(route.encoder().outputFormatting, 0);
        const auto *encoding = dynamic_cast<const URLEncoding *>(route.encoding().get());
        QVERIFY(encoding);
        QVERIFY(*encoding == URLEncoding::default_());
        QCOMPARE(route.decoder().keyDecodingStrategy, KeyDecodingStrategy::useDefaultKeys);

        const auto url = route.asURL();
        QVERIFY(url.isSuccess());
        QCOMPARE(url.value().toEncoded(), QByteArray("https://example.com/bare"));
    }

    void urlParts()
    {
        ConfigurableRoute route;
        const auto url = route.asURL();
        QVERIFY(url.isSuccess());
        QCOMPARE(url.value().scheme(), QStringLiteral("https"));
        QCOMPARE(url.value().host(), QStringLiteral("api.example.com"));
        QCOMPARE(url.value().port(), -1);
        QCOMPARE(url.value().path(), QStringLiteral("/x"));
        QVERIFY(!url.value().hasQuery());

        route.fixedScheme = HTTPScheme::http();
        AppState::shared().setApiPort(8443);
        QCOMPARE(route.asURL().value().toEncoded(), QByteArray("http://api.example.com:8443/x"));
    }

    void queryValues_data()
    {
        QTest::addColumn<QJsonValue>("queries");
        QTest::addColumn<QString>("expected"); // "name=value" items, sorted; empty for no query part

        QTest::newRow("integer, text, booleans")
            << QJsonValue(QJsonObject{{"page", 2}, {"q", "a b+c/d?"}, {"on", true}, {"off", false}})
            << "off=0&on=1&page=2&q=a%20b%2Bc/d?";
        QTest::newRow("brackets and non-ASCII escaped")
            << QJsonValue(QJsonObject{{"filters[tags]", QString::fromUtf8("caf\xC3\xA9")}})
            << "filters%5Btags%5D=caf%C3%A9";
        QTest::newRow("real and empty text") << QJsonValue(QJsonObject{{"r", 0.5}, {"e", ""}}) << "e=&r=0.5";
        QTest::newRow("empty object: no query part") << QJsonValue(QJsonObject{}) << "";
        QTest::newRow("array: no query part, no error") << QJsonValue(QJsonArray{1, 2}) << "";
    }

    void queryValues()
    {
        QFETCH(QJsonValue, queries);
        QFETCH(QString, expected);

        ConfigurableRoute route;
        route.routeQueries = encodableJSON(queries);
        const auto url = route.asURL();
        QVERIFY(url.isSuccess());
        if (expected.isEmpty()) {
            QVERIFY(!url.value().hasQuery());
            QCOMPARE(url.value().toEncoded(), QByteArray("https://api.example.com/x"));
            return;
        }
        // The order of the items carries no meaning.
        QStringList items = query(url.value()).split(QLatin1Char('&'));
        items.sort();
        QCOMPARE(items.join(QLatin1Char('&')), expected);
    }

    void queryConversionFailures_data()
    {
        QTest::addColumn<bool>("encoderFails");
        QTest::addColumn<QJsonValue>("queries");
        QTest::newRow("bare number") << false << QJsonValue(3);
        QTest::newRow("bare text") << false << QJsonValue("text");
        QTest::newRow("encoder fails") << true << QJsonValue();
    }

    void queryConversionFailures()
    {
        QFETCH(bool, encoderFails);
        QFETCH(QJsonValue, queries);

        ConfigurableRoute route;
        route.routeQueries = encoderFails ? failingEncodable() : encodableJSON(queries);
        const auto url = route.asURL();
        QVERIFY(url.isFailure());
        // The reader's or the encoder's own error, not wrapped.
        QVERIFY(!url.error().is<HTTPError>());
        QCOMPARE(url.error().is<MarkerError>(), encoderFails);
        QVERIFY(route.asURLRequest().isFailure());
        QVERIFY(!route.urlRequest());
    }

    void queryKeysIgnoreTheRouteEncoder()
    {
        ConfigurableRoute route;
        route.keys = KeyEncodingStrategy::convertToSnakeCase;
        route.routeQueries = Encodable::of(CourseQuery{12, true});
        route.routeMethod = HTTPMethod::post();
        route.routeObject = Encodable::of(CourseQuery{12, true});
        route.routeEncoding = std::make_shared<JSONEncoding>(JSONEncoding::sortedKeys());

        const auto request = route.asURLRequest();
        QVERIFY(request.isSuccess());
        QStringList items = query(*request.value().url).split(QLatin1Char('&'));
        items.sort();
        QCOMPARE(items, (QStringList{"courseId=12", "markAsDone=1"}));
        // The object, by contrast, goes through the route's encoder.
        QCOMPARE(*request.value().httpBody, QByteArray(R"({"course_id":12,"mark_as_done":true})"));
    }

    void relativePathIsInvalidURL()
    {
        ConfigurableRoute route;
        route.routePath = QStringLiteral("courses");
        const auto url = route.asURL();
        QVERIFY(url.isFailure());
        const auto *error = url.error().as<HTTPError>();
        QVERIFY(error && error->isInvalidURLError());
        const auto *components = dynamic_cast<const URLComponents *>(error->urlConvertible().get());
        QVERIFY(components);
        QCOMPARE(components->scheme, std::optional<QString>(QStringLiteral("https")));
        QCOMPARE(components->host, std::optional<QString>(QStringLiteral("api.example.com")));
        QCOMPARE(components->percentEncodedPath, QStringLiteral("courses"));

        const auto request = route.asURLRequest();
        QVERIFY(request.isFailure());
        QVERIFY(request.error().as<HTTPError>()->isInvalidURLError());
        QVERIFY(!route.urlRequest());
    }

    void requestFromRoute()
    {
        ConfigurableRoute route;
        route.routeMethod = HTTPMethod(QStringLiteral("PATCH"));
        const auto request = route.asURLRequest();
        QVERIFY(request.isSuccess());
        QCOMPARE(request.value().timeoutInterval, 60.0);
        QCOMPARE(request.value().cachePolicy, URLRequestCachePolicy::useProtocolCachePolicy);
        QCOMPARE(request.value().httpMethod, std::optional<QString>(QStringLiteral("PATCH")));
        QVERIFY(request.value().headers.isEmpty());
        QVERIFY(!request.value().httpBody);
        QCOMPARE(request.value().url->toEncoded(), QByteArray("https://api.example.com/x"));
        QVERIFY(route.urlRequest());
    }

    void requestCarriesHeadersAndBody()
    {
        ConfigurableRoute route;
        route.routeMethod = HTTPMethod::put();
        route.routeHeaders = HTTPHeaders{{"Accept", "application/json"}};
        route.routeBody = DataConvertible(QByteArray("raw"));
        const auto request = route.asURLRequest();
        QVERIFY(request.isSuccess());
        QCOMPARE(request.value().headers, *route.routeHeaders);
        QCOMPARE(request.value().httpBody, std::optional<QByteArray>("raw"));
    }

    void encodingPlacesTheObject_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("contentType");

        QTest::newRow("GET: after the query items")
            << "GET" << QByteArray("https://api.example.com/x?a=1&b=2") << QByteArray() << QString();
        QTest::newRow("POST: form body")
            << "POST" << QByteArray("https://api.example.com/x?a=1") << QByteArray("b=2")
            << "application/x-www-form-urlencoded; charset=utf-8";
    }

    void encodingPlacesTheObject()
    {
        QFETCH(QString, method);
        QFETCH(QByteArray, url);
        QFETCH(QByteArray, body);
        QFETCH(QString, contentType);

        ConfigurableRoute route;
        route.routeMethod = HTTPMethod(method);
        route.routeQueries = encodableJSON(QJsonObject{{"a", 1}});
        route.routeObject = encodableJSON(QJsonObject{{"b", 2}});
        const auto request = route.asURLRequest();
        QVERIFY(request.isSuccess());
        QCOMPARE(request.value().url->toEncoded(), url);
        QCOMPARE(request.value().httpBody.value_or(QByteArray()), body);
        QCOMPARE(request.value().headers.value(QStringLiteral("Content-Type")).value_or(QString()),
                 contentType);
    }

    void encodingFailurePassesThrough()
    {
        ConfigurableRoute route;
        route.routeObject = failingEncodable();
        const auto request = route.asURLRequest();
        QVERIFY(request.isFailure());
        QVERIFY(request.error().is<MarkerError>());
        QVERIFY(!route.urlRequest());
    }

    void hostChangeReachesTheNextConversion()
    {
        const ConfigurableRoute route;
        QCOMPARE(route.asURL().value().host(), QStringLiteral("api.example.com"));
        AppState::shared().setBaseURL(QStringLiteral("other.example.org"));
        QCOMPARE(route.asURL().value().host(), QStringLiteral("other.example.org"));
        QCOMPARE(route.asURLRequest().value().url->host(), QStringLiteral("other.example.org"));
    }

    // Every conversion forms the URL of the route's parts as they are then, however often the same
    // parts came before and whatever came between them.
    void repeatedConversionsFormTheURLOfTheCurrentParts()
    {
        struct Parts {
            HTTPScheme scheme;
            QString host;
            std::optional<int> port;
            QString path;
            QByteArray expected; // empty: no URL
        };
        const QList<Parts> parts{
            {HTTPScheme::https(), "api.example.com", std::nullopt, "/x", "https://api.example.com/x"},
            {HTTPScheme::http(), "api.example.com", std::nullopt, "/x", "http://api.example.com/x"},
            {HTTPScheme::https(), "api.example.com", 8443, "/x", "https://api.example.com:8443/x"},
            {HTTPScheme::https(), "api.example.com", 8444, "/x", "https://api.example.com:8444/x"},
            {HTTPScheme::https(), "other.example.org", std::nullopt, "/x", "https://other.example.org/x"},
            {HTTPScheme::https(), "api.example.com", std::nullopt, "/X", "https://api.example.com/X"},
            {HTTPScheme::https(), "api.example.com", std::nullopt, "/a b/%2F",
             "https://api.example.com/a%20b/%2F"},
            {HTTPScheme::https(), "api.example.com", std::nullopt, "x", ""},
        };
        ConfigurableRoute route;
        for (int round = 0; round < 3; ++round) {
            for (const Parts &part : parts) {
                route.fixedScheme = part.scheme;
                route.fixedHost = part.host;
                route.routePath = part.path;
                AppState::shared().setApiPort(part.port);
                const auto url = route.asURL();
                QCOMPARE(url.isSuccess(), !part.expected.isEmpty());
                if (url.isSuccess())
                    QCOMPARE(url.value().toEncoded(), part.expected);
            }
        }
        // More routes than any number of recent ones kept, twice over.
        AppState::shared().setApiPort(std::nullopt);
        route.fixedScheme = HTTPScheme::https();
        route.fixedHost = QStringLiteral("api.example.com");
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 40; ++i) {
                route.routePath = QStringLiteral("/p%1").arg(i);
                QCOMPARE(route.asURL().value().toEncoded(),
                         "https://api.example.com/p" + QByteArray::number(i));
            }
        }
        // Query values never take a URL kept for the same parts without them.
        route.routePath = QStringLiteral("/p1");
        route.routeQueries = Encodable::of(CourseQuery{});
        QVERIFY(route.asURL().value().hasQuery());
        route.routeQueries.reset();
        QVERIFY(!route.asURL().value().hasQuery());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestRoutes)
#include "tst_Route.moc"
