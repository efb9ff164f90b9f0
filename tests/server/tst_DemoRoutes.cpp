#include "TestMain.h"
#include "server/app/Database.h"
#include "server/kit/Router.h"
#include "server/localisation/LocalisationArea.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Which route of the demo server takes a request, and a route whose reply is kept between requests
// but follows its table.
class TestDemoRoutes : public QObject {
    Q_OBJECT

    // Routes that differ by a literal against a placeholder, by method, and by length; each handler
    // answers with the route's name and its parameters.
    static Router sampleRouter(bool placeholderFirst)
    {
        Router router;
        const auto echo = [](const QString &name) {
            return [name](const ServerRequest &request) {
                QJsonObject parameters;
                for (auto it = request.parameters.cbegin(); it != request.parameters.cend(); ++it)
                    parameters.insert(it.key(), it.value());
                return ServerReply::json(200, QJsonObject{{QStringLiteral("route"), name},
                                                          {QStringLiteral("parameters"), parameters}});
            };
        };
        const QList<Router::Route> placeholders{
            {QStringLiteral("snippet"), "GET", Router::mobile(QStringLiteral("/snippets/{id}")),
             Router::Access::open, echo(QStringLiteral("snippet"))},
            {QStringLiteral("snippetPart"), "GET", Router::mobile(QStringLiteral("/snippets/{id}/{part}")),
             Router::Access::open, echo(QStringLiteral("snippetPart"))},
        };
        const QList<Router::Route> literals{
            {QStringLiteral("snippetTags"), "GET", Router::mobile(QStringLiteral("/snippets/tags")),
             Router::Access::open, echo(QStringLiteral("snippetTags"))},
            {QStringLiteral("tagPart"), "GET", Router::mobile(QStringLiteral("/snippets/tags/{part}")),
             Router::Access::open, echo(QStringLiteral("tagPart"))},
            {QStringLiteral("postSnippet"), "POST", Router::mobile(QStringLiteral("/snippets")),
             Router::Access::open, echo(QStringLiteral("postSnippet"))},
        };
        for (const Router::Route &route :
             placeholderFirst ? placeholders + literals : literals + placeholders)
            router.add(route);
        return router;
    }

private slots:
    void theRouteThatTakesARequest_data()
    {
        QTest::addColumn<bool>("placeholderFirst");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        // The route's name and its parameters as JSON; empty for a refusal.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("parameters");

        for (const bool placeholderFirst : {true, false}) {
            const auto row = [placeholderFirst](const char *name) -> QTestData & {
                return QTest::addRow("%s%s", name, placeholderFirst ? ", placeholders added first" : "")
                       << placeholderFirst;
            };
            row("placeholder") << QByteArray("GET") << QStringLiteral("/api/mobile/snippets/12") << 200
                               << QStringLiteral("snippet") << QStringLiteral(R"({"id":"12"})");
            row("a literal beats a placeholder")
                << QByteArray("GET") << QStringLiteral("/api/mobile/snippets/tags") << 200
                << QStringLiteral("snippetTags") << QStringLiteral("{}");
            row("fewer placeholders win")
                << QByteArray("GET") << QStringLiteral("/api/mobile/snippets/tags/popular") << 200
                << QStringLiteral("tagPart") << QStringLiteral(R"({"part":"popular"})");
            row("two placeholders") << QByteArray("GET") << QStringLiteral("/api/mobile/snippets/7/popular")
                                    << 200 << QStringLiteral("snippetPart")
                                    << QStringLiteral(R"({"id":"7","part":"popular"})");
            row("an encoded slash stays in its segment")
                << QByteArray("GET") << QStringLiteral("/api/mobile/snippets/a%2Fb%20c") << 200
                << QStringLiteral("snippet") << QStringLiteral(R"({"id":"a/b c"})");
            row("with the platform prefix")
                << QByteArray("GET") << QStringLiteral("/brantholm/brantholmapi/api/mobile/snippets/tags")
                << 200 << QStringLiteral("snippetTags") << QStringLiteral("{}");
            row("known path, other method")
                << QByteArray("DELETE") << QStringLiteral("/api/mobile/snippets/12") << 405 << QString()
                << QString();
            row("known path, other method, literal")
                << QByteArray("GET") << QStringLiteral("/api/mobile/snippets") << 405 << QString()
                << QString();
            row("unknown path") << QByteArray("GET") << QStringLiteral("/api/mobile/snippets/1/2/3") << 404
                                << QString() << QString();
        }
    }

    void theRouteThatTakesARequest()
    {
        QFETCH(bool, placeholderFirst);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, route);
        QFETCH(QString, parameters);

        const Router router = sampleRouter(placeholderFirst);
        ServerRequest request;
        request.method = method;
        request.encodedPath = path;
        request.segments = Router::segmentsOf(path);
        const Router::Match match = router.resolve(request);
        const ServerReply reply = router.dispatch(match, request);
        QCOMPARE(reply.status, status);
        if (route.isEmpty()) {
            QVERIFY(!match.route);
            return;
        }
        QCOMPARE(request.routeName, route);
        const QJsonObject body = QJsonDocument::fromJson(reply.body).object();
        QCOMPARE(body.value(QLatin1String("route")).toString(), route);
        QCOMPARE(body.value(QLatin1String("parameters")).toObject(),
                 QJsonDocument::fromJson(parameters.toUtf8()).object());
    }

    // The language list is read and encoded once, and again only when the database changes.
    void theLanguageListFollowsItsTable()
    {
        QTemporaryDir folder;
        Database database;
        QString error;
        QVERIFY2(database.open(folder.filePath(QStringLiteral("demo.sqlite")), &error), qPrintable(error));
        LocalisationArea area(database);
        for (const QString &statement : area.schema())
            QVERIFY(database.run(statement));
        const QJsonObject seed{
            {QStringLiteral("languages"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                    {QStringLiteral("code"), QStringLiteral("en")},
                                    {QStringLiteral("name"), QStringLiteral("English")}},
                        QJsonObject{{QStringLiteral("id"), 2},
                                    {QStringLiteral("code"), QStringLiteral("es")},
                                    {QStringLiteral("name"), QStringLiteral("Español")}}}}};
        QVERIFY2(area.seed(database, seed, &error), qPrintable(error));
        Router router;
        area.addRoutes(router);
        router.setAuthenticator([](const QByteArray &) { return Router::Identity{1, 1}; });

        const auto names = [&router] {
            ServerRequest request;
            request.method = "GET";
            request.encodedPath = Router::mobile(QStringLiteral("/languages"));
            request.segments = Router::segmentsOf(request.encodedPath);
            request.headers = {{"Authorization", "Bearer token"}};
            const ServerReply reply = router.dispatch(router.resolve(request), request);
            QStringList list;
            const QJsonArray result =
                QJsonDocument::fromJson(reply.body).object().value(QLatin1String("result")).toArray();
            for (const QJsonValue &language : result)
                list.append(language.toObject().value(QLatin1String("name")).toString());
            return QStringLiteral("%1 %2").arg(reply.status).arg(list.join(QLatin1Char(',')));
        };
        QCOMPARE(names(), QStringLiteral("200 English,Español"));
        QCOMPARE(names(), QStringLiteral("200 English,Español"));
        QVERIFY(database.run(QStringLiteral("UPDATE languages SET name = 'Castellano' WHERE code = 'es'")));
        QCOMPARE(names(), QStringLiteral("200 English,Castellano"));
        QVERIFY(
            database.run(QStringLiteral("INSERT INTO languages (id, code, name, position) VALUES (3, 'hi', "
                                        "'Hindi', -1)")));
        QCOMPARE(names(), QStringLiteral("200 Hindi,English,Castellano"));
        // A list that cannot be read is an error, and is not kept.
        QVERIFY(database.run(QStringLiteral("ALTER TABLE languages RENAME TO old_languages")));
        QCOMPARE(names(), QStringLiteral("500 "));
        QVERIFY(database.run(QStringLiteral("ALTER TABLE old_languages RENAME TO languages")));
        QCOMPARE(names(), QStringLiteral("200 Hindi,English,Castellano"));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoRoutes)
#include "tst_DemoRoutes.moc"
