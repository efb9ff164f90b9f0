#include "KitTestDoubles.h"
#include "TestMain.h"

#include "kit/HTTPError.h"
#include "kit/URLRequest.h"

#include <QtTest>

class TestURLRequest : public QObject {
    Q_OBJECT

private slots:
    void makeSetsTimeoutCachePolicyAndMethod()
    {
        const auto made = URLRequest::make(URLString(QStringLiteral("https://example.com/x?a=1")),
                                           HTTPMethod(QStringLiteral("get")));
        QVERIFY(made.isSuccess());
        const URLRequest &request = made.value();
        QCOMPARE(request.url, std::optional<QUrl>(QUrl(QStringLiteral("https://example.com/x?a=1"))));
        QCOMPARE(request.timeoutInterval, 60.0);
        QCOMPARE(request.cachePolicy, URLRequestCachePolicy::useProtocolCachePolicy);
        QCOMPARE(request.httpMethod, std::optional<QString>(QStringLiteral("get")));
        QVERIFY(!request.httpBody);
        QVERIFY(request.headers.isEmpty());
    }

    void makeSetsBodyAndHeaders()
    {
        const HTTPHeaders headers{{"Accept", "application/json"}, {"X-Trace", "1"}};
        const auto made =
            URLRequest::make(URLValue(QUrl(QStringLiteral("https://example.com/x"))), HTTPMethod::post(),
                             DataConvertible(QStringLiteral("hello")), headers);
        QVERIFY(made.isSuccess());
        QCOMPARE(made.value().httpBody, std::optional<QByteArray>("hello"));
        QCOMPARE(made.value().headers, headers);
    }

    void makeFailsWithTheURLError()
    {
        const auto made = URLRequest::make(URLString(QStringLiteral("ht tp://bad")), HTTPMethod::get());
        QVERIFY(made.isFailure());
        const auto *error = made.error().as<HTTPError>();
        QVERIFY(error && error->isInvalidURLError());
    }

    void makeFailsWithTheBodyError()
    {
        const auto made = URLRequest::make(URLValue(QUrl(QStringLiteral("https://example.com/x"))),
                                           HTTPMethod::post(), DataConvertible(failingEncodable()));
        QVERIFY(made.isFailure());
        QVERIFY(made.error().is<MarkerError>());
    }

    void asData_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("bytes") << 0 << QByteArray("\x00\xff", 2);
        QTest::newRow("text as UTF-8") << 1 << QByteArray("caf\xC3\xA9");
        QTest::newRow("object, pretty printed")
            << 2 << JSONSerialization::data(QJsonObject{{"a", 1}}, JSONSerialization::prettyPrinted).value();
        QTest::newRow("array, pretty printed")
            << 3 << JSONSerialization::data(QJsonArray{1, "x"}, JSONSerialization::prettyPrinted).value();
        QTest::newRow("encodable, default encoder")
            << 4 << JSONEncoder().encode(encodableJSON(QJsonObject{{"a", 1}})).value();
    }

    void asData()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, expected);

        const QList<DataConvertible> sources{
            DataConvertible(QByteArray("\x00\xff", 2)),
            DataConvertible(QString::fromUtf8("caf\xC3\xA9")),
            DataConvertible(QJsonObject{{"a", 1}}),
            DataConvertible(QJsonArray{1, "x"}),
            DataConvertible(encodableJSON(QJsonObject{{"a", 1}})),
        };
        const auto data = sources.at(kind).asData();
        QVERIFY(data.isSuccess());
        QCOMPARE(data.value(), expected);
    }

    void prettyPrintedCollectionIsNotCompact()
    {
        const auto data = DataConvertible(QJsonObject{{"a", 1}, {"b", 2}}).asData();
        QVERIFY(data.isSuccess());
        QVERIFY(data.value().contains('\n'));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestURLRequest)
#include "tst_URLRequest.moc"
