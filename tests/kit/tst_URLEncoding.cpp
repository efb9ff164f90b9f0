#include "KitTestDoubles.h"
#include "TestMain.h"

#include "kit/HTTPError.h"
#include "kit/URLConvertible.h"
#include "kit/URLEncoding.h"

#include <QtTest>

#include <QUrlQuery>

Q_DECLARE_METATYPE(URLEncoding)

namespace {

const URLEncoding noBracketsLiteral(URLEncoding::Destination::methodDependent,
                                    URLEncoding::ArrayEncoding::noBrackets,
                                    URLEncoding::BoolEncoding::literal);

const QString formType = QStringLiteral("application/x-www-form-urlencoded; charset=utf-8");

QJsonObject sample()
{
    return QJsonObject{{"q", "a b&c"}, {"page", 2}, {"tags", QJsonArray{"x", "y"}}, {"on", true}};
}

// A request without a method counts as GET.
URLRequest request(const QString &url, const QString &method)
{
    URLRequest result(QUrl::fromEncoded(url.toUtf8(), QUrl::StrictMode));
    if (!method.isEmpty())
        result.httpMethod = method;
    return result;
}

bool isMissingURL(const AnyError &error)
{
    const auto *http = error.as<HTTPError>();
    return http && http->kind() == HTTPError::Case::parameterEncodingFailed &&
           http->parameterEncodingReason().kind ==
               HTTPError::ParameterEncodingFailureReason::Kind::missingURL;
}

} // namespace

class TestURLEncoding : public QObject {
    Q_OBJECT

private slots:
    void parametersInTheQuery_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("method");
        QTest::addColumn<URLEncoding>("encoding");
        QTest::addColumn<QJsonObject>("parameters");
        QTest::addColumn<QString>("expected");

        const QString base = QStringLiteral("https://example.com/path");
        const URLEncoding d = URLEncoding::default_();

        QTest::newRow("brackets, numeric")
            << base << "GET" << d << sample() << base + "?on=1&page=2&q=a%20b%26c&tags%5B%5D=x&tags%5B%5D=y";
        QTest::newRow("no brackets, literal") << base << "GET" << noBracketsLiteral << sample()
                                              << base + "?on=true&page=2&q=a%20b%26c&tags=x&tags=y";
        QTest::newRow("false") << base << "GET" << d << QJsonObject{{"f", false}} << base + "?f=0";
        QTest::newRow("false, literal")
            << base << "GET" << noBracketsLiteral << QJsonObject{{"f", false}} << base + "?f=false";
        QTest::newRow("numbers") << base << "GET" << d
                                 << QJsonObject{{"i", 16},
                                                {"f", 1.5},
                                                {"n", -3},
                                                {"id", qint64(1234567890123)}}
                                 << base + "?f=1.5&i=16&id=1234567890123&n=-3";
        QTest::newRow("existing query") << base + "?x=1"
                                        << "GET" << d << QJsonObject{{"a", 1}} << base + "?x=1&a=1";
        QTest::newRow("bare question mark") << base + "?"
                                            << "GET" << d << QJsonObject{{"a", 1}} << base + "?&a=1";
        QTest::newRow("existing escapes kept")
            << base + "?k=%2B%5B%26%3D"
            << "GET" << d << QJsonObject{{"a", 1}} << base + "?k=%2B%5B%26%3D&a=1";
        QTest::newRow("port, encoded path and fragment kept")
            << "https://example.com:8443/a%2Fb#top"
            << "GET" << d << QJsonObject{{"a", 1}} << "https://example.com:8443/a%2Fb?a=1#top";
        QTest::newRow("unreserved, slash and question mark unchanged")
            << base << "GET" << d << QJsonObject{{"s", "a/b?c-d.e_f~g"}} << base + "?s=a/b?c-d.e_f~g";
        QTest::newRow("non-ASCII as UTF-8")
            << base << "GET" << d << QJsonObject{{"s", QString::fromUtf8("\xC3\xA9")}} << base + "?s=%C3%A9";
        QTest::newRow("plus sign") << base << "GET" << d << QJsonObject{{"s", "1+1"}} << base + "?s=1%2B1";
        QTest::newRow("the sixteen removed characters")
            << base << "GET" << d << QJsonObject{{"s", ":#[]@!$&'()*+,;="}}
            << base + "?s=%3A%23%5B%5D%40%21%24%26%27%28%29%2A%2B%2C%3B%3D";
        QTest::newRow("key escaped") << base << "GET" << d << QJsonObject{{"a b+c", 1}}
                                     << base + "?a%20b%2Bc=1";
        QTest::newRow("nested object")
            << base << "GET" << d << QJsonObject{{"user", QJsonObject{{"name", "n"}, {"age", 3}}}}
            << base + "?user%5Bage%5D=3&user%5Bname%5D=n";
        QTest::newRow("nested arrays")
            << base << "GET" << d << QJsonObject{{"m", QJsonArray{QJsonArray{1, 2}}}}
            << base + "?m%5B%5D%5B%5D=1&m%5B%5D%5B%5D=2";
        QTest::newRow("nested arrays, no brackets")
            << base << "GET" << noBracketsLiteral << QJsonObject{{"m", QJsonArray{QJsonArray{1, 2}}}}
            << base + "?m=1&m=2";
        QTest::newRow("objects in an array")
            << base << "GET" << d << QJsonObject{{"items", QJsonArray{QJsonObject{{"id", 1}}}}}
            << base + "?items%5B%5D%5Bid%5D=1";
        QTest::newRow("empty object and array add nothing")
            << base << "GET" << d << QJsonObject{{"a", 1}, {"e", QJsonObject{}}, {"z", QJsonArray{}}}
            << base + "?a=1";
        QTest::newRow("keys sorted by byte order")
            << base << "GET" << d << QJsonObject{{"b", 1}, {"B", 2}, {"a", 3}, {"_", 4}, {"a1", 5}}
            << base + "?B=2&_=4&a=3&a1=5&b=1";
        // U+FF01 sorts before U+1F600 by code point, although its UTF-16 unit is larger than a surrogate.
        QTest::newRow("keys sorted by code point") << base << "GET" << d
                                                   << QJsonObject{{QString::fromUtf8("\xF0\x9F\x98\x80"), 1},
                                                                  {QString::fromUtf8("\xEF\xBC\x81"), 2},
                                                                  {"z", 3}}
                                                   << base + "?z=3&%EF%BC%81=2&%F0%9F%98%80=1";
        QTest::newRow("empty map: no question mark") << base << "GET" << d << QJsonObject{} << base;
        QTest::newRow("only an empty array: bare question mark")
            << base << "GET" << d << QJsonObject{{"tags", QJsonArray{}}} << base + "?";
        QTest::newRow("no method counts as GET") << base << "" << d << QJsonObject{{"a", 1}} << base + "?a=1";
        QTest::newRow("HEAD") << base << "HEAD" << d << QJsonObject{{"a", 1}} << base + "?a=1";
        QTest::newRow("DELETE") << base << "DELETE" << d << QJsonObject{{"a", 1}} << base + "?a=1";
        QTest::newRow("queryString on POST")
            << base << "POST" << URLEncoding::queryString() << QJsonObject{{"a", 1}} << base + "?a=1";
    }

    void parametersInTheQuery()
    {
        QFETCH(QString, url);
        QFETCH(QString, method);
        QFETCH(URLEncoding, encoding);
        QFETCH(QJsonObject, parameters);
        QFETCH(QString, expected);

        const auto encoded = encoding.encode(request(url, method), parameters);
        QVERIFY(encoded.isSuccess());
        QVERIFY(encoded.value().url);
        QCOMPARE(QString::fromUtf8(encoded.value().url->toEncoded()), expected);
        QVERIFY(!encoded.value().httpBody);
        QVERIFY(encoded.value().headers.isEmpty());
    }

    void parametersInTheBody_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<URLEncoding>("encoding");
        QTest::addColumn<QJsonObject>("parameters");
        QTest::addColumn<QByteArray>("body");

        const URLEncoding d = URLEncoding::default_();
        const QByteArray sampleBody = "on=1&page=2&q=a%20b%26c&tags%5B%5D=x&tags%5B%5D=y";
        QTest::newRow("POST") << "POST" << d << sample() << sampleBody;
        QTest::newRow("PATCH") << "PATCH" << d << sample() << sampleBody;
        QTest::newRow("lower-case get is not GET") << "get" << d << sample() << sampleBody;
        QTest::newRow("httpBody on GET") << "GET" << URLEncoding::httpBody() << sample() << sampleBody;
        QTest::newRow("literal, no brackets") << "POST" << noBracketsLiteral << sample()
                                              << QByteArray("on=true&page=2&q=a%20b%26c&tags=x&tags=y");
        QTest::newRow("empty map: empty body") << "POST" << d << QJsonObject{} << QByteArray("");
    }

    void parametersInTheBody()
    {
        QFETCH(QString, method);
        QFETCH(URLEncoding, encoding);
        QFETCH(QJsonObject, parameters);
        QFETCH(QByteArray, body);

        URLRequest original = request(QStringLiteral("https://example.com/path?x=1"), method);
        original.httpBody = QByteArray("earlier body");
        const auto encoded = encoding.encode(original, parameters);
        QVERIFY(encoded.isSuccess());
        QCOMPARE(encoded.value().httpBody, std::optional<QByteArray>(body));
        QCOMPARE(encoded.value().headers.value(QStringLiteral("Content-Type")),
                 std::optional<QString>(formType));
        QCOMPARE(encoded.value().url, original.url);
    }

    void contentTypeAlreadySetInAnyCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("lower case") << "content-type"
                                    << "text/plain";
        QTest::newRow("upper case") << "CONTENT-TYPE"
                                    << "text/plain";
        QTest::newRow("empty value") << "Content-Type"
                                     << "";
    }

    void contentTypeAlreadySetInAnyCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        URLRequest original = request(QStringLiteral("https://example.com/path"), QStringLiteral("POST"));
        original.headers.update(QStringLiteral("Accept"), QStringLiteral("*/*"));
        original.headers.update(name, value);
        const auto encoded = URLEncoding::default_().encode(original, QJsonObject{{"a", 1}});
        QVERIFY(encoded.isSuccess());
        QCOMPARE(encoded.value().headers, original.headers);
        QCOMPARE(encoded.value().httpBody, std::optional<QByteArray>("a=1"));
    }

    void missingURL_data()
    {
        QTest::addColumn<QJsonObject>("parameters");
        QTest::newRow("parameters") << QJsonObject{{"a", 1}};
        // The URL is checked before the parameters are found empty.
        QTest::newRow("empty map") << QJsonObject{};
    }

    void missingURL()
    {
        QFETCH(QJsonObject, parameters);
        URLRequest noURL;
        noURL.httpMethod = QStringLiteral("GET");
        const auto encoded = URLEncoding::default_().encode(noURL, parameters);
        QVERIFY(encoded.isFailure());
        QVERIFY(isMissingURL(encoded.error()));

        // In the body the URL is not needed.
        noURL.httpMethod = QStringLiteral("POST");
        const auto body = URLEncoding::default_().encode(noURL, parameters);
        QVERIFY(body.isSuccess());
        QVERIFY(body.value().httpBody);
    }

    void absentParametersLeaveRequestUnchanged_data()
    {
        QTest::addColumn<QString>("method");
        QTest::newRow("GET") << "GET";
        QTest::newRow("POST") << "POST";
    }

    void absentParametersLeaveRequestUnchanged()
    {
        QFETCH(QString, method);
        const URLRequest original = request(QStringLiteral("https://example.com/path"), method);
        for (const auto &encoded : {URLEncoding::default_().encode(original, std::optional<QJsonObject>()),
                                    URLEncoding::default_().encode(original, std::nullopt, JSONEncoder())}) {
            QVERIFY(encoded.isSuccess());
            QCOMPARE(encoded.value().url, original.url);
            QVERIFY(!encoded.value().httpBody);
            QVERIFY(encoded.value().headers.isEmpty());
        }
    }

    void objectEntry()
    {
        const URLRequest get = request(QStringLiteral("https://example.com/path"), QStringLiteral("GET"));

        const auto object =
            URLEncoding::default_().encode(get, encodableJSON(QJsonObject{{"a", 1}}), JSONEncoder());
        QVERIFY(object.isSuccess());
        QCOMPARE(object.value().url->toEncoded(), QByteArray("https://example.com/path?a=1"));

        // An array is no parameter map: the request stays as it was, without error.
        const auto array =
            URLEncoding::default_().encode(get, encodableJSON(QJsonArray{1, 2}), JSONEncoder());
        QVERIFY(array.isSuccess());
        QCOMPARE(array.value().url, get.url);

        // Nor is a POST given a body for it.
        const URLRequest post = request(QStringLiteral("https://example.com/path"), QStringLiteral("POST"));
        const auto arrayPost =
            URLEncoding::default_().encode(post, encodableJSON(QJsonArray{1}), JSONEncoder());
        QVERIFY(arrayPost.isSuccess());
        QVERIFY(!arrayPost.value().httpBody);
        QVERIFY(arrayPost.value().headers.isEmpty());

        // The encoder's error passes unchanged.
        const auto failing = URLEncoding::default_().encode(get, failingEncodable(), JSONEncoder());
        QVERIFY(failing.isFailure());
        QVERIFY(failing.error().is<MarkerError>());
    }

    void requestSourceFailurePassesUnchanged()
    {
        const auto encoded = URLEncoding::default_().encode(FailingRequestSource(), QJsonObject{{"a", 1}});
        QVERIFY(encoded.isFailure());
        QVERIFY(encoded.error().is<MarkerError>());
    }

    void queryComponentsKeepOrderAndEscapeLeaves()
    {
        using Pairs = QList<std::pair<QString, QString>>;
        const URLEncoding d = URLEncoding::default_();
        QCOMPARE(d.queryComponents(QStringLiteral("tags"), QJsonArray{"b", "a"}),
                 (Pairs{{"tags%5B%5D", "b"}, {"tags%5B%5D", "a"}}));
        QCOMPARE(d.queryComponents(QStringLiteral("a b"), QJsonValue("c d")), (Pairs{{"a%20b", "c%20d"}}));
        QCOMPARE(d.queryComponents(QStringLiteral("k"), QJsonValue(true)), (Pairs{{"k", "1"}}));
        QCOMPARE(d.queryComponents(QStringLiteral("k"), QJsonArray{}), Pairs{});
        QCOMPARE(d.queryComponents(QStringLiteral("n"), QJsonValue(QJsonValue::Null)),
                 (Pairs{{"n", URLEncoding::escape(jsonTextForm(QJsonValue(QJsonValue::Null)))}}));
    }

    // What the encoder writes, read back by Qt's own query parser: every parameter arrives whole, under
    // its own name, whatever the text holds (a lone surrogate from JSON's "\ud800" becomes U+FFFD).
    void encodedParametersParseBack_data()
    {
        QTest::addColumn<URLEncoding>("encoding");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");

        const QString high(QChar(0xD800));
        const QString low(QChar(0xDC00));
        const struct {
            const char *name;
            QString key;
            QString value;
        } texts[] = {
            {"lone surrogate before an injected parameter", "q", "x" + high + "&admin=1"},
            {"lone surrogate with a space", "q", "a b" + high},
            {"lone low surrogate", "q", low + "=1&b=2"},
            {"lone surrogate in the key", "k" + high + "&x", "v"},
            {"reversed pair", "q", low + high + "+1"},
            {"valid pair kept", "q", QString::fromUtf8("\xF0\x9F\x98\x80 & =")},
            {"line break and hash", "q", "a\r\nb#c"},
        };
        for (const auto &text : texts) {
            QTest::addRow("query, %s", text.name)
                << URLEncoding::queryString() << "GET" << text.key << text.value;
            QTest::addRow("method-dependent GET, %s", text.name)
                << URLEncoding::default_() << "GET" << text.key << text.value;
            QTest::addRow("body, %s", text.name)
                << URLEncoding::httpBody() << "POST" << text.key << text.value;
        }
    }

    void encodedParametersParseBack()
    {
        QFETCH(URLEncoding, encoding);
        QFETCH(QString, method);
        QFETCH(QString, key);
        QFETCH(QString, value);

        const auto replaced = [](const QString &text) {
            QString out = text;
            for (qsizetype i = 0; i < out.size(); ++i) {
                if (out.at(i).isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate())
                    ++i;
                else if (out.at(i).isSurrogate())
                    out[i] = QChar::ReplacementCharacter;
            }
            return out;
        };

        const auto encoded = encoding.encode(request("https://example.com/search?page=1", method),
                                             QJsonObject{{key, value}, {"z", "last"}});
        QVERIFY(encoded.isSuccess());
        QByteArray query;
        if (encoding.destination == URLEncoding::Destination::httpBody) {
            QVERIFY(encoded.value().httpBody);
            query = *encoded.value().httpBody;
            QCOMPARE(encoded.value().url->query(QUrl::FullyEncoded), QStringLiteral("page=1"));
        } else {
            QVERIFY(!encoded.value().httpBody);
            query = encoded.value().url->query(QUrl::FullyEncoded).toLatin1();
            QVERIFY(query.startsWith("page=1&"));
            query = query.mid(7);
        }
        // Nothing but escapes and unreserved characters: no bare space, "&" or "=" from the text.
        QCOMPARE(query.count('&'), 1);
        QCOMPARE(query.count('='), 2);
        QVERIFY(!query.contains(' '));

        const QUrlQuery parsed(QString::fromLatin1(query));
        const auto items = parsed.queryItems(QUrl::FullyDecoded);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).first, replaced(key));
        QCOMPARE(items.at(0).second, replaced(value));
        QCOMPARE(items.at(1), (QPair<QString, QString>("z", "last")));
        // The same through a plain percent decoder, as the server's form reader does.
        const QList<QByteArray> pairs = query.split('&');
        QCOMPARE(QUrl::fromPercentEncoding(pairs.at(0).split('=').at(1)), replaced(value));
    }

    // Route query items go through the same escape.
    void queryItemsOfComponentsParseBack()
    {
        const QString value = "x" + QString(QChar(0xD800)) + "&admin=1 b";
        URLComponents components = *URLComponents::fromURL(QUrl("https://example.com/list"));
        components.setQueryItems(
            {{QStringLiteral("q"), value}, {QStringLiteral("page"), QStringLiteral("2")}});
        const auto url = components.url();
        QVERIFY(url);
        const QUrlQuery parsed(*url);
        QCOMPARE(parsed.queryItems(QUrl::FullyDecoded).size(), 2);
        QCOMPARE(parsed.queryItemValue("q", QUrl::FullyDecoded),
                 "x" + QString(QChar::ReplacementCharacter) + "&admin=1 b");
        QCOMPARE(parsed.queryItemValue("page"), QStringLiteral("2"));
    }

    void escape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("kept") << "AZaz09-._~/?"
                              << "AZaz09-._~/?";
        QTest::newRow("space") << "a b"
                               << "a%20b";
        QTest::newRow("percent") << "100%"
                                 << "100%25";
        QTest::newRow("double quote and backslash") << "\"\\"
                                                    << "%22%5C";
        QTest::newRow("four-byte character") << QString::fromUtf8("\xF0\x9F\x98\x80") << "%F0%9F%98%80";
        QTest::newRow("line feed") << "\n"
                                   << "%0A";
        // Not valid UTF-16: escaped all the same, the lone surrogate as U+FFFD.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "a b"
                                        << "%EF%BF%BDa%20b";
        QTest::newRow("lone low surrogate and ampersand") << "x" + QString(QChar(0xDC00)) + "&admin=1"
                                                          << "x%EF%BF%BD%26admin%3D1";
    }

    void escape()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(URLEncoding::escape(text), escaped);
    }

    void presetsAndValues()
    {
        QCOMPARE(URLEncoding::default_().destination, URLEncoding::Destination::methodDependent);
        QCOMPARE(URLEncoding::default_().arrayEncoding,
                 URLEncoding::ArrayEncoding(URLEncoding::ArrayEncoding::brackets));
        QCOMPARE(URLEncoding::default_().boolEncoding,
                 URLEncoding::BoolEncoding(URLEncoding::BoolEncoding::numeric));
        QVERIFY(URLEncoding::methodDependent() == URLEncoding::default_());
        QCOMPARE(URLEncoding::queryString().destination, URLEncoding::Destination::queryString);
        QCOMPARE(URLEncoding::httpBody().destination, URLEncoding::Destination::httpBody);
        QVERIFY(!(URLEncoding::httpBody() == URLEncoding::default_()));
        QVERIFY(!(noBracketsLiteral == URLEncoding::default_()));
        QCOMPARE(qHash(URLEncoding::methodDependent()), qHash(URLEncoding::default_()));

        QCOMPARE(URLEncoding::ArrayEncoding(URLEncoding::ArrayEncoding::brackets).encode("k"),
                 QStringLiteral("k[]"));
        QCOMPARE(URLEncoding::ArrayEncoding(URLEncoding::ArrayEncoding::noBrackets).encode("k"),
                 QStringLiteral("k"));
        QCOMPARE(URLEncoding::BoolEncoding(URLEncoding::BoolEncoding::numeric).encode(false),
                 QStringLiteral("0"));
        QCOMPARE(URLEncoding::BoolEncoding(URLEncoding::BoolEncoding::literal).encode(true),
                 QStringLiteral("true"));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestURLEncoding)
#include "tst_URLEncoding.moc"
