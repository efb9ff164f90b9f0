#include "TestMain.h"
#include "TestMetaTypes.h"
#include "kit/HTTPError.h"
#include "kit/URLConvertible.h"

#include <QtTest>

namespace {

std::optional<QString> none()
{
    return std::nullopt;
}
std::optional<QString> text(const char *value)
{
    return QString::fromUtf8(value);
}

URLComponents hostAndPath(const QString &path)
{
    URLComponents components;
    components.scheme = QStringLiteral("https");
    components.host = QStringLiteral("example.com");
    components.setPath(path);
    return components;
}

} // namespace

class TestURLComponents : public QObject {
    Q_OBJECT

private slots:
    void splitsAndFormsTheSameURL_data()
    {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<std::optional<QString>>("scheme");
        QTest::addColumn<std::optional<QString>>("host");
        QTest::addColumn<std::optional<int>>("port");
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::optional<QString>>("query");
        QTest::addColumn<std::optional<QString>>("fragment");

        QTest::newRow("plain") << QByteArray("https://example.com/a/b") << text("https")
                               << text("example.com") << std::optional<int>() << "/a/b" << none() << none();
        QTest::newRow("port, query, fragment")
            << QByteArray("http://example.com:8443/x?a=1&b=%2B#frag") << text("http") << text("example.com")
            << std::optional<int>(8443) << "/x" << text("a=1&b=%2B") << text("frag");
        QTest::newRow("bare question mark")
            << QByteArray("https://example.com/x?") << text("https") << text("example.com")
            << std::optional<int>() << "/x" << text("") << none();
        QTest::newRow("encoded path kept")
            << QByteArray("https://example.com/a%2Fb%20c") << text("https") << text("example.com")
            << std::optional<int>() << "/a%2Fb%20c" << none() << none();
        QTest::newRow("no path") << QByteArray("https://example.com") << text("https") << text("example.com")
                                 << std::optional<int>() << "" << none() << none();
        QTest::newRow("IPv6 host") << QByteArray("https://[::1]:8080/x") << text("https") << text("::1")
                                   << std::optional<int>(8080) << "/x" << none() << none();
        QTest::newRow("no authority") << QByteArray("mailto:someone@example.com") << text("mailto") << none()
                                      << std::optional<int>() << "someone@example.com" << none() << none();
    }

    void splitsAndFormsTheSameURL()
    {
        QFETCH(QByteArray, url);
        QFETCH(std::optional<QString>, scheme);
        QFETCH(std::optional<QString>, host);
        QFETCH(std::optional<int>, port);
        QFETCH(QString, path);
        QFETCH(std::optional<QString>, query);
        QFETCH(std::optional<QString>, fragment);

        const auto components = URLComponents::fromURL(QUrl::fromEncoded(url, QUrl::StrictMode));
        QVERIFY(components);
        QCOMPARE(components->scheme, scheme);
        QCOMPARE(components->host, host);
        QCOMPARE(components->port, port);
        QCOMPARE(components->percentEncodedPath, path);
        QCOMPARE(components->percentEncodedQuery, query);
        QCOMPARE(components->percentEncodedFragment, fragment);

        const auto formed = components->url();
        QVERIFY(formed);
        QCOMPARE(formed->toEncoded(), url);
    }

    void userInformationKept()
    {
        const auto components =
            URLComponents::fromURL(QUrl::fromEncoded("https://user:p%40ss@example.com/x", QUrl::StrictMode));
        QVERIFY(components);
        QCOMPARE(components->percentEncodedUser, text("user"));
        QCOMPARE(components->percentEncodedPassword, text("p%40ss"));
        QCOMPARE(components->url()->toEncoded(), QByteArray("https://user:p%40ss@example.com/x"));
    }

    void invalidURLCannotBeSplit() { QVERIFY(!URLComponents::fromURL(QUrl())); }

    void setPathEncodesWhatAPathCannotHold_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("encoded");

        QTest::newRow("plain") << "/api/mobile/courses/12"
                               << "/api/mobile/courses/12";
        QTest::newRow("space and non-ASCII") << QString::fromUtf8("/a b/\xC3\xA9") << "/a%20b/%C3%A9";
        QTest::newRow("query and fragment marks") << "/x?y#z"
                                                  << "/x%3Fy%23z";
        QTest::newRow("sub-delimiters, colon and at kept") << "/a:b@c!$&'()*+,;="
                                                           << "/a:b@c!$&'()*+,;=";
        QTest::newRow("stray percent") << "/50%"
                                       << "/50%25";
        QTest::newRow("percent with one hex digit") << "/a%2"
                                                    << "/a%252";
        QTest::newRow("stray percent before an escape") << "/a%%2Fb%"
                                                        << "/a%25%2Fb%25";
        // A segment encoded by its caller keeps its escapes, so "/" inside it stays one segment.
        QTest::newRow("encoded segment kept") << "/tags/a%2Fb/landing"
                                              << "/tags/a%2Fb/landing";
    }

    void setPathEncodesWhatAPathCannotHold()
    {
        QFETCH(QString, path);
        QFETCH(QString, encoded);
        URLComponents components;
        components.setPath(path);
        QCOMPARE(components.percentEncodedPath, encoded);
    }

    void pathDecodes()
    {
        URLComponents components;
        components.percentEncodedPath = QStringLiteral("/a%20b/%C3%A9");
        QCOMPARE(components.path(), QString::fromUtf8("/a b/\xC3\xA9"));
    }

    void queryItemsUseTheKitEscapeSet()
    {
        URLComponents components = hostAndPath(QStringLiteral("/list"));
        components.setQueryItems({{QStringLiteral("filters[tags][0]"), QStringLiteral("c++ & more")},
                                  {QStringLiteral("search"), QStringLiteral("a/b?c")},
                                  {QStringLiteral("flag"), std::nullopt}});
        QCOMPARE(components.percentEncodedQuery,
                 text("filters%5Btags%5D%5B0%5D=c%2B%2B%20%26%20more&search=a/b?c&flag"));
        components.appendQueryItem({QStringLiteral("page"), QStringLiteral("2")});
        QCOMPARE(
            components.url()->toEncoded(),
            QByteArray(
                "https://example.com/list?filters%5Btags%5D%5B0%5D=c%2B%2B%20%26%20more&search=a/b?c&flag"
                "&page=2"));

        // An empty item list still gives a (bare) query part.
        components.setQueryItems({});
        QCOMPARE(components.percentEncodedQuery, text(""));
        components.appendQueryItem({QStringLiteral("a"), QStringLiteral("1")});
        QCOMPARE(components.percentEncodedQuery, text("a=1"));
    }

    void formsNoURL_data()
    {
        QTest::addColumn<std::optional<QString>>("host");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("forms");

        QTest::newRow("host, absolute path") << text("example.com") << "/x" << true;
        QTest::newRow("host, empty path") << text("example.com") << "" << true;
        QTest::newRow("host, relative path") << text("example.com") << "x" << false;
        QTest::newRow("no host, relative path") << none() << "x" << true;
        QTest::newRow("no host, path starting //") << none() << "//x" << false;
        QTest::newRow("host with a space") << text("exa mple.com") << "/x" << false;
    }

    void formsNoURL()
    {
        QFETCH(std::optional<QString>, host);
        QFETCH(QString, path);
        QFETCH(bool, forms);

        URLComponents components;
        components.scheme = QStringLiteral("https");
        components.host = host;
        components.setPath(path);
        QCOMPARE(components.url().has_value(), forms);
        QCOMPARE(components.asURL().isSuccess(), forms);
    }

    void portAndIPv6Host()
    {
        URLComponents components = hostAndPath(QStringLiteral("/x"));
        components.port = 8443;
        QCOMPARE(components.url()->toEncoded(), QByteArray("https://example.com:8443/x"));
        components.host = QStringLiteral("::1");
        QCOMPARE(components.url()->toEncoded(), QByteArray("https://[::1]:8443/x"));
    }

    void invalidURLCarriesACopyOfTheComponents()
    {
        URLComponents components = hostAndPath(QStringLiteral("relative"));
        const auto result = components.asURL();
        QVERIFY(result.isFailure());
        const auto *error = result.error().as<HTTPError>();
        QVERIFY(error);
        QVERIFY(error->isInvalidURLError());
        const auto *carried = dynamic_cast<const URLComponents *>(error->urlConvertible().get());
        QVERIFY(carried);
        QCOMPARE(carried->host, text("example.com"));
        QCOMPARE(carried->percentEncodedPath, QStringLiteral("relative"));

        // A copy: later changes to the components do not reach the error.
        components.setPath(QStringLiteral("/changed"));
        QCOMPARE(carried->percentEncodedPath, QStringLiteral("relative"));
        QCOMPARE(error->localizedDescription(), QStringLiteral("Invalid url: ") + carried->description());
    }

    void description()
    {
        URLComponents components = hostAndPath(QStringLiteral("relative"));
        QCOMPARE(components.description(),
                 QStringLiteral(
                     "{scheme = https, user = (null), password = (null), host = example.com, port = (null), "
                     "path = relative, query = (null), fragment = (null)}"));
        components.port = 80;
        components.percentEncodedQuery = QStringLiteral("a=1");
        QVERIFY(
            components.description().contains(QStringLiteral("port = 80, path = relative, query = a=1,")));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestURLComponents)
#include "tst_URLComponents.moc"
