#include "SharedOverride.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "api/ApiEndpoint.h"
#include "api/AppSettings.h"
#include "api/ServiceCalls.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "server/kit/Exchange.h"
#include "server/kit/FormData.h"
#include "snippet/AddSnippetQuery.h"
#include "state/AppState.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct ForgotPasswordReply {
    QString email;
    QString message;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("email", &ForgotPasswordReply::email),
                          JSONField("message", &ForgotPasswordReply::message)};
    }
};

struct Attendance {
    qint64 sessionId = 0;
    static constexpr auto jsonFields() { return std::tuple{JSONField("sessionId", &Attendance::sessionId)}; }
};

struct PostRoute : URLRequestConvertible {
    QUrl url;
    Result<URLRequest, AnyError> asURLRequest() const override
    {
        URLRequest request(url);
        request.httpMethod = QStringLiteral("POST");
        return Result<URLRequest, AnyError>::success(request);
    }
    bool applyValidation() const { return true; }
};

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

} // namespace

class TestRequestBuilders : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    TestHttpsServer m_server;

    void signIn(const QString &token)
    {
        User user;
        user.firstName = QStringLiteral("Ada");
        user.email = QStringLiteral("ada@example.com");
        user.token = token;
        Auth::setUser(user);
    }

private slots:
    void initTestCase()
    {
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        AppState::shared().setBaseURL(m_server.host());
        AppState::shared().setApiPort(m_server.port());
        Console::setSink([](const QString &) {});
    }

    void init()
    {
        Auth::setUser(std::nullopt);
        AppState::shared().setIsBrantholmStandalone(true);
    }

    void listRequestsKeepTheirItemsInOrder()
    {
        const std::optional<URLRequest> request = Service::makeURLRequest(
            QStringLiteral("/courses"), {{QStringLiteral("search"), QStringLiteral("c++ basics")},
                                         {QStringLiteral("page"), QStringLiteral("2")},
                                         {QStringLiteral("filters[category][0]"), QStringLiteral("7")},
                                         {QStringLiteral("options[0]="), QStringLiteral("categories")}});
        QVERIFY(request);
        QCOMPARE(request->url->toEncoded(),
                 QByteArray("https://127.0.0.1:") + QByteArray::number(m_server.port()) +
                     "/api/mobile/courses?search=c%2B%2B%20basics&page=2&filters%5Bcategory%5D%5B0%5D=7&"
                     "options%5B0%5D%3D=categories");
        QCOMPARE(request->method(), QStringLiteral("GET"));
        QCOMPARE(request->timeoutInterval, 60.0);
        QVERIFY(request->headers.isEmpty());
        QVERIFY(!request->httpBody);
    }

    void listRequestsCarryTheBearerOnlyWithAStoredToken()
    {
        signIn(QStringLiteral("tok-1"));
        const std::optional<URLRequest> request = Service::makeURLRequest(QStringLiteral("/todo"), {});
        QCOMPARE(request->headers.value(QStringLiteral("Authorization")),
                 std::optional<QString>("Bearer tok-1"));
        QCOMPARE(request->headers.value(QStringLiteral("Accept")),
                 std::optional<QString>("application/json"));
        QCOMPARE(request->headers.value(QStringLiteral("Content-Type")),
                 std::optional<QString>("application/json"));
    }

    void outsideTheStandaloneEditionTheEndpointHostIsUsed()
    {
        // A handed-over account moves the endpoint; the builders follow it like every route.
        ApiEndpoint endpoint;
        SharedOverride<ApiEndpoint> useEndpoint(endpoint);
        endpoint.setStandalone(false);
        endpoint.moveTo(QStringLiteral("partner.example.com"), 8443);
        const std::optional<URLRequest> request = Service::makeURLRequest(QStringLiteral("/todo"), {});
        QCOMPARE(request->url->host(), QStringLiteral("partner.example.com"));
        QCOMPARE(request->url->port(), 8443);
    }

    void aRelativePathFormsNoRequest()
    {
        QVERIFY(!Service::makeURLRequest(QStringLiteral("api/mobile/x"), {}));
        QVERIFY(!Service::makeFormURLRequest(QStringLiteral("api/mobile/x"), AddSnippetQuery{}));
        QVERIFY(!Service::makeURLRequestFromServerRoot(QStringLiteral("api/tags/x"), {}));
    }

    // A route's path goes under the edition's prefix; a path from the server's root stays as given.
    void handBuiltPathsFollowTheEdition_data()
    {
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<bool>("fromServerRoot");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("sent");
        QTest::newRow("route, standalone") << true << false << "/todo"
                                           << "/api/mobile/todo";
        QTest::newRow("route, edition") << false << false << "/todo"
                                        << "/brantholm/brantholmapi/api/mobile/todo";
        QTest::newRow("server root, standalone") << true << true << "/api/tags/Night shift/landing-courses"
                                                 << "/api/tags/Night shift/landing-courses";
        QTest::newRow("server root, edition") << false << true << "/api/tags/Safety/landing-events"
                                              << "/api/tags/Safety/landing-events";
    }

    void handBuiltPathsFollowTheEdition()
    {
        QFETCH(bool, standalone);
        QFETCH(bool, fromServerRoot);
        QFETCH(QString, path);
        QFETCH(QString, sent);
        AppState::shared().setIsBrantholmStandalone(standalone);
        const QList<URLQueryItem> items{{QStringLiteral("page"), QStringLiteral("1")}};
        const std::optional<URLRequest> request = fromServerRoot
                                                      ? Service::makeURLRequestFromServerRoot(path, items)
                                                      : Service::makeURLRequest(path, items);
        QVERIFY(request);
        QCOMPARE(request->url->path(), sent);
        QCOMPARE(request->url->query(), QStringLiteral("page=1"));
        if (fromServerRoot)
            return;
        const std::optional<URLRequest> form = Service::makeFormURLRequest(path, AddSnippetQuery{});
        QVERIFY(form);
        QCOMPARE(form->url->path(), sent);
    }

    void snippetPostsAreMultipartWithTheirPicturesInPlace()
    {
        signIn(QStringLiteral("tok-2"));
        AddSnippetQuery query;
        query.description = QStringLiteral("Three tips");
        query.tags = {QStringLiteral("Safety"), QStringLiteral("Night shift")};
        query.restricted_group = {12};
        const std::optional<URLRequest> request =
            Service::makeFormURLRequest(QStringLiteral("/learning-snippets"), query, HTTPMethod::post(),
                                        {picture(4, 3), picture(5, 0), picture(2, 2)});
        QVERIFY(request);
        QCOMPARE(request->method(), QStringLiteral("POST"));
        const QString contentType =
            request->headers.value(QStringLiteral("Content-Type")).value_or(QString());
        QVERIFY(contentType.startsWith(QStringLiteral("multipart/form-data; boundary=")));
        const QString boundary = contentType.section(QLatin1Char('='), 1);
        QCOMPARE(boundary.size(), 36);
        QCOMPARE(boundary, boundary.toUpper());
        QCOMPARE(request->headers.value(QStringLiteral("Authorization")),
                 std::optional<QString>("Bearer tok-2"));

        const QByteArray body = *request->httpBody;
        QStringList names;
        for (const QByteArray &line : body.split('\n')) {
            const int start = line.indexOf("name=\"");
            if (start >= 0)
                names.append(
                    QString::fromUtf8(line.mid(start + 6, line.indexOf('"', start + 6) - start - 6)));
        }
        QCOMPARE(names, (QStringList{"content_image_file[0][file]", "content_image_file[0][order]",
                                     "content_image_file[2][file]", "content_image_file[2][order]",
                                     "description", "tags[]", "tags[]", "restricted_group[]"}));
        QVERIFY(body.contains("filename=\"image2.jpg\"\r\nContent-Type: image/jpeg"));
        QVERIFY(body.contains("name=\"content_image_file[2][order]\"\r\n\r\n3\r\n"));
        QVERIFY(body.endsWith("--" + boundary.toUtf8() + "--\r\n"));
        QVERIFY(!body.contains("content_video_url"));
    }

    // Tags are topic names: the server reads back exactly the names, one "tags[]" part each, in order.
    void snippetTagsArriveAsTopicNames_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("one name") << QStringList{"Safety"};
        QTest::newRow("names with spaces and signs")
            << QStringList{"Night shift", "c++ & more", "50/50 \"split\""};
        QTest::newRow("digits stay text") << QStringList{"007", "2024", "-1"};
        QTest::newRow("accents and scripts") << QStringList{"Sécurité", "सुरक्षा", "Ørsted"};
    }

    void snippetTagsArriveAsTopicNames()
    {
        QFETCH(QStringList, tags);
        signIn(QStringLiteral("tok-3"));
        AddSnippetQuery query;
        query.description = QStringLiteral("Tips");
        query.tags = tags;
        query.restricted_group = {3, 12};
        const std::optional<URLRequest> request =
            Service::makeFormURLRequest(QStringLiteral("/learning-snippets"), query);
        QVERIFY(request);

        ServerRequest received;
        received.method = "POST";
        received.headers.append(
            {"Content-Type",
             request->headers.value(QStringLiteral("Content-Type")).value_or(QString()).toLatin1()});
        received.body = *request->httpBody;
        const FormOutcome outcome = FormData::parse(received);
        QVERIFY2(outcome.isValid(), qPrintable(outcome.error));
        QCOMPARE(outcome.form.values(QStringLiteral("tags[]")), tags);
        QCOMPARE(outcome.form.value(QStringLiteral("description")), QStringLiteral("Tips"));
        QCOMPARE(outcome.form.values(QStringLiteral("restricted_group[]")), (QStringList{"3", "12"}));
        for (const FormPart &part : outcome.form.parts())
            QVERIFY(!part.isFile());
    }

    void recordsOfTheirOwnDecodeWithoutEnvelope_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("carriesError");

        QTest::newRow("the record") << QByteArray(R"({"email":"a@b.c","message":"Mail sent"})") << true
                                    << "Mail sent" << false;
        QTest::newRow("a failure envelope") << QByteArray(R"({"success":false,"message":"Unknown address"})")
                                            << false << "Unknown address" << false;
        QTest::newRow("neither") << QByteArray(R"({"status":"odd"})") << false << "" << true;
    }

    void recordsOfTheirOwnDecodeWithoutEnvelope()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, success);
        QFETCH(QString, message);
        QFETCH(bool, carriesError);

        m_server.setResponder([body](const RecordedRequest &) { return TestResponse::json(200, body); });
        PostRoute route;
        route.url = QUrl(m_server.baseUrl() + QStringLiteral("/api/mobile/forgot-password"));
        int calls = 0;
        std::optional<Result<ForgotPasswordReply, ServiceError>> outcome;
        Service::urlResultForgotPassword<ForgotPasswordReply>(
            route, false, [&](Result<ForgotPasswordReply, ServiceError> result, std::optional<int> status) {
                ++calls;
                QCOMPARE(status, std::optional<int>(200));
                outcome = std::move(result);
            });
        QTRY_COMPARE(calls, 1);
        QCOMPARE(outcome->isSuccess(), success);
        if (success) {
            QCOMPARE(outcome->value().message, message);
        } else {
            QCOMPARE(outcome->error().message(), message);
            QCOMPARE(bool(outcome->error().error()), carriesError);
        }
    }

    void sessionAttendanceAndTheEnvelopeResultAnswerOnce()
    {
        m_server.setResponder(
            [](const RecordedRequest &) { return TestResponse::json(200, R"({"session_id":41})"); });
        PostRoute route;
        route.url = QUrl(m_server.baseUrl() + QStringLiteral("/api/mobile/attendance"));
        int calls = 0;
        Service::SessionAttendence<Attendance>(
            route, false, [&](Result<Attendance, ServiceError> result, std::optional<int>) {
                ++calls;
                QCOMPARE(result.value().sessionId, 41);
            });
        QTRY_COMPARE(calls, 1);

        m_server.setResponder([](const RecordedRequest &) {
            return TestResponse::json(200, R"({"result":{"session_id":1},"data":{"session_id":2}})");
        });
        calls = 0;
        Service::envelopeResult<Attendance>(route, false, [&](Result<Attendance, ServiceError> result) {
            ++calls;
            QCOMPARE(result.value().sessionId, 1);
        });
        QTRY_COMPARE(calls, 1);
        QTest::qWait(30);
        QCOMPARE(calls, 1);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestRequestBuilders)
#include "tst_RequestBuilders.moc"
