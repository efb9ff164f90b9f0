#include "TestMain.h"
#include "TestMetaTypes.h"
#include "kit/HTTPHeaders.h"

#include <QSet>
#include <QtTest>

Q_DECLARE_METATYPE(HTTPHeader)
Q_DECLARE_METATYPE(HTTPHeaders)
Q_DECLARE_METATYPE(UserAgentSources)

namespace {

QStringList names(const HTTPHeaders &headers)
{
    QStringList result;
    for (const HTTPHeader &header : headers)
        result.append(header.name);
    return result;
}

UserAgentSources sources(std::optional<QString> executable, std::optional<QString> version,
                         std::optional<QString> identifier, std::optional<QString> build,
                         QStringList arguments)
{
    UserAgentSources s;
    s.executable = std::move(executable);
    s.version = std::move(version);
    s.identifier = std::move(identifier);
    s.build = std::move(build);
    s.arguments = std::move(arguments);
    s.system = QStringLiteral("iOS 17.4.1");
    return s;
}

} // namespace

class TestHTTPHeaders : public QObject {
    Q_OBJECT

private slots:
    void namedConstructors_data()
    {
        QTest::addColumn<HTTPHeader>("header");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");

        QTest::newRow("accept") << HTTPHeader::accept("application/json") << "Accept"
                                << "application/json";
        QTest::newRow("acceptCharset") << HTTPHeader::acceptCharset("utf-8") << "Accept-Charset"
                                       << "utf-8";
        QTest::newRow("acceptLanguage") << HTTPHeader::acceptLanguage("de") << "Accept-Language"
                                        << "de";
        QTest::newRow("acceptEncoding") << HTTPHeader::acceptEncoding("gzip") << "Accept-Encoding"
                                        << "gzip";
        QTest::newRow("authorization") << HTTPHeader::authorization(" raw ") << "Authorization"
                                       << " raw ";
        QTest::newRow("bearer") << HTTPHeader::authorizationBearer("t0k.en") << "Authorization"
                                << "Bearer t0k.en";
        QTest::newRow("basic") << HTTPHeader::authorization(QStringLiteral("user"), QStringLiteral("pass"))
                               << "Authorization"
                               << "Basic dXNlcjpwYXNz";
        QTest::newRow("basic empty password")
            << HTTPHeader::authorization(QStringLiteral("user"), QString()) << "Authorization"
            << "Basic dXNlcjo=";
        QTest::newRow("basic utf-8") << HTTPHeader::authorization(QStringLiteral("J\u00fcrgen"),
                                                                  QStringLiteral("p"))
                                     << "Authorization"
                                     << "Basic SsO8cmdlbjpw";
        const QString longUser(100, QLatin1Char('u'));
        QTest::newRow("basic long") << HTTPHeader::authorization(longUser, QStringLiteral("p"))
                                    << "Authorization"
                                    << "Basic " + QString::fromLatin1((longUser + ":p").toUtf8().toBase64());
        QTest::newRow("contentDisposition")
            << HTTPHeader::contentDisposition("inline") << "Content-Disposition"
            << "inline";
        QTest::newRow("contentType") << HTTPHeader::contentType("text/plain") << "Content-Type"
                                     << "text/plain";
        QTest::newRow("userAgent") << HTTPHeader::userAgent("x/1") << "User-Agent"
                                   << "x/1";
    }

    void namedConstructors()
    {
        QFETCH(HTTPHeader, header);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QCOMPARE(header.name, name);
        QCOMPARE(header.value, value);
        QVERIFY(!header.value.contains(QLatin1Char('\n')));
        QCOMPARE(header.description(), name + ": " + value);
    }

    void headerEqualityAndHash()
    {
        const HTTPHeader a("Accept", "x");
        QCOMPARE(a, HTTPHeader("Accept", "x"));
        QVERIFY(a != HTTPHeader("accept", "x"));
        QVERIFY(a != HTTPHeader("Accept", "X"));
        QCOMPARE(qHash(a, 7), qHash(HTTPHeader("Accept", "x"), 7));
        const QSet<HTTPHeader> set{a, HTTPHeader("Accept", "x"), HTTPHeader("accept", "x")};
        QCOMPARE(set.size(), 2);
    }

    void updateKeepsPositionAndTakesNewLetterCase()
    {
        HTTPHeaders headers{HTTPHeader("accept", "text/html"), HTTPHeader("X-Two", "2")};
        headers.update(HTTPHeader("Accept", "application/json"));
        QCOMPARE(headers.count(), 2);
        QCOMPARE(headers.at(0), HTTPHeader("Accept", "application/json"));
        QCOMPARE(headers.at(1), HTTPHeader("X-Two", "2"));

        headers.add("x-two", "3");
        headers.add(HTTPHeader("X-Three", "3"));
        QCOMPARE(names(headers), QStringList({"Accept", "x-two", "X-Three"}));
        QCOMPARE(headers.value("X-TWO"), std::optional<QString>("3"));
    }

    void literalsCollapseMatchingNames_data()
    {
        QTest::addColumn<HTTPHeaders>("headers");
        QTest::addColumn<HTTPHeaders>("expected");

        const HTTPHeaders one{HTTPHeader("a", "2")};
        QTest::newRow("name-value literal") << HTTPHeaders{{"A", "1"}, {"a", "2"}} << one;
        QTest::newRow("pairs") << HTTPHeaders{std::pair<QString, QString>{"A", "1"},
                                              std::pair<QString, QString>{"a", "2"}}
                               << one;
        QTest::newRow("header list") << HTTPHeaders{HTTPHeader("A", "1"), HTTPHeader("a", "2")} << one;
        QTest::newRow("QList") << HTTPHeaders(QList<HTTPHeader>{HTTPHeader("A", "1"), HTTPHeader("a", "2")})
                               << one;
        // A map's own order puts "Accept" before "accept".
        QTest::newRow("dictionary") << HTTPHeaders::fromDictionary(
                                           {{"accept", "y"}, {"Accept", "x"}, {"B", "b"}})
                                    << HTTPHeaders{HTTPHeader("accept", "y"), HTTPHeader("B", "b")};
        QTest::newRow("order kept") << HTTPHeaders{{"Z", "1"}, {"A", "2"}, {"z", "3"}}
                                    << HTTPHeaders{HTTPHeader("z", "3"), HTTPHeader("A", "2")};
    }

    void literalsCollapseMatchingNames()
    {
        QFETCH(HTTPHeaders, headers);
        QFETCH(HTTPHeaders, expected);
        QCOMPARE(headers.list(), expected.list());
    }

    void nameLookup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<QString>>("value");

        QTest::newRow("as stored") << "Content-Type" << std::optional<QString>("text/plain");
        QTest::newRow("lower case") << "content-type" << std::optional<QString>("text/plain");
        QTest::newRow("upper case") << "CONTENT-TYPE" << std::optional<QString>("text/plain");
        QTest::newRow("prefix") << "Content-Typ" << std::optional<QString>();
        QTest::newRow("longer") << "Content-Types" << std::optional<QString>();
        QTest::newRow("empty") << "" << std::optional<QString>();
    }

    // Names match by their normalised lower-case forms, also when only one of the two is ASCII.
    void namesMatchByTheirNormalisedLowerCase_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<bool>("matches");

        QTest::newRow("ASCII, other case") << "X-Kind"
                                           << "x-KIND" << true;
        QTest::newRow("Kelvin sign looked up") << "X-Kind" << QStringLiteral("x-\u212Aind") << true;
        QTest::newRow("Kelvin sign stored") << QStringLiteral("x-\u212Aind") << "X-KIND" << true;
        QTest::newRow("composed and decomposed")
            << QStringLiteral("Caf\u00e9") << QStringLiteral("CAFE\u0301") << true;
        QTest::newRow("accent against none") << "Cafe" << QStringLiteral("Caf\u00e9") << false;
        QTest::newRow("dotless i") << "X-Id" << QStringLiteral("x-\u0131d") << false;
    }

    void namesMatchByTheirNormalisedLowerCase()
    {
        QFETCH(QString, stored);
        QFETCH(QString, wanted);
        QFETCH(bool, matches);

        const HTTPHeaders headers{HTTPHeader("Accept", "*/*"), HTTPHeader(stored, "v")};
        QCOMPARE(indexOfHeader(headers.list(), wanted), matches ? std::optional<qsizetype>(1) : std::nullopt);
        QCOMPARE(headers.value(wanted), matches ? std::optional<QString>("v") : std::nullopt);
    }

    void nameLookup()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<QString>, value);

        HTTPHeaders headers{HTTPHeader("Accept", "*/*"), HTTPHeader::contentType("text/plain")};
        QCOMPARE(headers.value(name), value);
        QCOMPARE(headers[name], value);
        QCOMPARE(indexOfHeader(headers.list(), name), value ? std::optional<qsizetype>(1) : std::nullopt);
        // The map compares keys with letter case: only the stored spelling is a key.
        QCOMPARE(headers.dictionary().keys(), QStringList({"Accept", "Content-Type"}));

        headers.remove(name);
        QCOMPARE(headers.count(), value ? 1 : 2);
        QCOMPARE(headers.at(0).name, QStringLiteral("Accept"));
    }

    void subscriptWrite()
    {
        HTTPHeaders headers{HTTPHeader("A", "1"), HTTPHeader("B", "2")};
        headers.set("a", QStringLiteral("9"));
        QCOMPARE(headers.list(), (QList<HTTPHeader>{HTTPHeader("a", "9"), HTTPHeader("B", "2")}));
        headers.set("C", QStringLiteral("3"));
        QCOMPARE(names(headers), QStringList({"a", "B", "C"}));
        headers.set("b", std::nullopt);
        QCOMPARE(names(headers), QStringList({"a", "C"}));
        headers.set("missing", std::nullopt);
        QCOMPARE(names(headers), QStringList({"a", "C"}));
    }

    void sortByLowerCaseName()
    {
        HTTPHeaders headers{HTTPHeader("b", "1"), HTTPHeader("Content-Type", "2"), HTTPHeader("accept", "3"),
                            HTTPHeader("Authorization", "4")};
        const HTTPHeaders copy = headers.sorted();
        QCOMPARE(names(copy), QStringList({"accept", "Authorization", "b", "Content-Type"}));
        QCOMPARE(names(headers), QStringList({"b", "Content-Type", "accept", "Authorization"}));
        headers.sort();
        QCOMPARE(headers, copy);
    }

    void copiesAreIndependent()
    {
        HTTPHeaders original{HTTPHeader("A", "1")};
        HTTPHeaders copy = original;
        copy.update("A", "2");
        copy.add("B", "3");
        QCOMPARE(original.list(), QList<HTTPHeader>{HTTPHeader("A", "1")});
    }

    void description_data()
    {
        QTest::addColumn<HTTPHeaders>("headers");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << HTTPHeaders() << QString();
        QTest::newRow("one") << HTTPHeaders{HTTPHeader("A", "1")} << "A: 1";
        QTest::newRow("two") << HTTPHeaders{HTTPHeader("A", "1"), HTTPHeader("b", "")} << "A: 1\nb: ";
    }

    void description()
    {
        QFETCH(HTTPHeaders, headers);
        QFETCH(QString, text);
        QCOMPARE(headers.description(), text);
    }

    void qualityList_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QStringList() << QString();
        QTest::newRow("one") << QStringList{"en"} << "en;q=1.0";
        QTest::newRow("six") << QStringList{"a", "b", "c", "d", "e", "f"}
                             << "a;q=1.0, b;q=0.9, c;q=0.8, d;q=0.7, e;q=0.6, f;q=0.5";
        // Past the sixth the double arithmetic shows, as the shortest round-trip text.
        QTest::newRow("seventh")
            << QStringList{"a", "b", "c", "d", "e", "f", "g"}
            << "a;q=1.0, b;q=0.9, c;q=0.8, d;q=0.7, e;q=0.6, f;q=0.5, g;q=0.3999999999999999";
    }

    void qualityList()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, text);
        QCOMPARE(qualityEncoded(values), text);
    }

    void acceptLanguage_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("value");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("two") << QStringList{"de-DE", "en"} << "de-DE;q=1.0, en;q=0.9";
        QTest::newRow("eight") << QStringList{"a", "b", "c", "d", "e", "f", "g", "h"}
                               << "a;q=1.0, b;q=0.9, c;q=0.8, d;q=0.7, e;q=0.6, f;q=0.5";
    }

    void acceptLanguage()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, value);
        QCOMPARE(makeAcceptLanguage(preferred), value);
    }

    void userAgent_data()
    {
        QTest::addColumn<UserAgentSources>("sources");
        QTest::addColumn<QString>("value");

        QTest::newRow("all present")
            << sources("Learner", "2.4.0", "learner-app", "118", {"/bin/other"})
            << "Learner/2.4.0 (learner-app; build:118; iOS 17.4.1) ZvServiceKit/1.2.0";
        QTest::newRow("from first argument")
            << sources({}, {}, {}, {}, {"/var/containers/Bundle/Learner.app/Learner", "--flag"})
            << "Learner/Unknown (Unknown; build:Unknown; iOS 17.4.1) ZvServiceKit/1.2.0";
        QTest::newRow("trailing slash") << sources({}, "1", "id", "2", {"/opt/Learner/"})
                                        << "Learner/1 (id; build:2; iOS 17.4.1) ZvServiceKit/1.2.0";
        QTest::newRow("bare name") << sources({}, "1", "id", "2", {"Learner"})
                                   << "Learner/1 (id; build:2; iOS 17.4.1) ZvServiceKit/1.2.0";
        QTest::newRow("only slashes") << sources({}, "1", "id", "2", {"///"})
                                      << "Unknown/1 (id; build:2; iOS 17.4.1) ZvServiceKit/1.2.0";
        QTest::newRow("no arguments")
            << sources({}, {}, {}, {}, {})
            << "Unknown/Unknown (Unknown; build:Unknown; iOS 17.4.1) ZvServiceKit/1.2.0";
    }

    void userAgent()
    {
        QFETCH(UserAgentSources, sources);
        QFETCH(QString, value);
        QCOMPARE(makeUserAgent(sources), value);
    }

    void defaults()
    {
        QCOMPARE(HTTPHeader::defaultAcceptEncoding(),
                 HTTPHeader("Accept-Encoding", "br;q=1.0, gzip;q=0.9, deflate;q=0.8"));
        QCOMPARE(HTTPHeader::defaultAcceptLanguage(),
                 HTTPHeader("Accept-Language", makeAcceptLanguage(QLocale::system().uiLanguages())));

        const QString system = QSysInfo::productType() + " " + QSysInfo::productVersion();
        QCOMPARE(HTTPHeader::defaultUserAgent(),
                 HTTPHeader("User-Agent", QStringLiteral("kit_tst_HTTPHeaders/" VELMORA_VERSION
                                                         " (Unknown; build:" VELMORA_BUILD_NUMBER "; ") +
                                              system + ") ZvServiceKit/1.2.0"));

        const HTTPHeaders &headers = HTTPHeaders::default_();
        QCOMPARE(headers.list(),
                 (QList<HTTPHeader>{HTTPHeader::defaultAcceptEncoding(), HTTPHeader::defaultAcceptLanguage(),
                                    HTTPHeader::defaultUserAgent()}));
        // Computed once: later reads give the same stored values.
        QCOMPARE(&HTTPHeaders::default_(), &headers);
        QCOMPARE(&HTTPHeader::defaultUserAgent(), &HTTPHeader::defaultUserAgent());
    }

    void defaultsStayAfterTheSourcesChange()
    {
        const QString before = HTTPHeader::defaultUserAgent().value;
        const QString name = QCoreApplication::applicationName();
        const QString domain = QCoreApplication::organizationDomain();
        QCoreApplication::setApplicationName("velmora");
        QCoreApplication::setOrganizationDomain("velmora.app");

        const UserAgentSources current = UserAgentSources::current();
        QCOMPARE(current.executable, std::optional<QString>("velmora"));
        QCOMPARE(current.identifier, std::optional<QString>("app.velmora.velmora"));
        QCOMPARE(current.version, std::optional<QString>(VELMORA_VERSION));
        QCOMPARE(current.build, std::optional<QString>(VELMORA_BUILD_NUMBER));
        QVERIFY(!current.arguments.isEmpty());
        QCOMPARE(HTTPHeader::defaultUserAgent().value, before);

        QCoreApplication::setApplicationName(name);
        QCoreApplication::setOrganizationDomain(domain);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestHTTPHeaders)
#include "tst_HTTPHeaders.moc"
