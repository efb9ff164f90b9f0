// The check-in's request path over every kind of reply, and the view model that runs it: nothing goes
// out before the learner confirms, one check-in per link, a retry shows the loading state, a link
// without an id sends nothing, only a 401 that survived signs out, and the close action runs once.

#include "EventWait.h"
#include "SharedOverride.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "feedback/AttendanceQuery.h"
#include "feedback/AttendanceViewModel.h"
#include "kit/Console.h"
#include "kit/HTTPError.h"
#include "state/AppState.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(TestResponse)

namespace {

// How one reply is answered: at once, by dropping the connection, or held until the test answers it.
enum class Answer { respond, drop, hold };

struct Outcome {
    bool success = false;
    bool recorded = false;
    ServiceError::Kind kind = ServiceError::Kind::serverError;
    bool hasError = false;
    QString message;
    std::optional<int> status;
};

// A route that cannot be made into a request.
struct BrokenRoute : URLRequestConvertible {
    Result<URLRequest, AnyError> asURLRequest() const override
    {
        return Result<URLRequest, AnyError>::failure(
            HTTPError::parameterEncodingFailed(HTTPError::ParameterEncodingFailureReason::missingURL()));
    }
    bool applyValidation() const { return true; }
};

// Keeps the two flags as they were when the root was rebuilt.
class FlagReadingRebuilder : public RootRebuilder {
public:
    void setContentViewAsRoot() override
    {
        ++rebuilds;
        courseListFlag = SettingsStore::standard().value(StoredKeys::disableCourseListReload());
        splashFlag = SettingsStore::standard().value(StoredKeys::disableSplash());
    }
    int rebuilds = 0;
    QVariant courseListFlag;
    QVariant splashFlag;
};

} // namespace

class tst_AttendanceCheckIn : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    TestHttpsServer m_server;
    TestResponse m_next;
    Answer m_answer = Answer::respond;
    QList<Responder> m_held;

    template <class Route> QList<Outcome> call(const Route &route)
    {
        QList<Outcome> outcomes;
        Service::SessionAttendence<AttendanceModel>(
            route, false,
            [&outcomes](Result<AttendanceModel, ServiceError> result, std::optional<int> status) {
                Outcome outcome;
                outcome.success = result.isSuccess();
                outcome.status = status;
                if (result.isSuccess()) {
                    outcome.recorded = result.value().success;
                } else {
                    outcome.kind = result.error().kind();
                    outcome.hasError = bool(result.error().error());
                    outcome.message = result.error().message();
                }
                outcomes.append(outcome);
            });
        if (!waitUntil([&] { return !outcomes.isEmpty(); }, replyTimeoutMs))
            qWarning("no answer");
        // A second completion would come right behind the first.
        QTest::qWait(50);
        return outcomes;
    }

    int checkIns() const { return m_server.requestsFor("/api/mobile/mentee/attend-session"); }

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

    static QByteArray recordedReply()
    {
        return R"({"success":true,"message":"Attendance marked","result":{"section":{"name":"Clinic",)"
               R"("date":"2024-05-02","start_time":"09:30","end_time":"14:00"}}})";
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        AppState::shared().setBaseURL(m_server.host());
        AppState::shared().setApiPort(m_server.port());
        m_server.setHandler([this](const RecordedRequest &, const Responder &responder) {
            switch (m_answer) {
            case Answer::respond:
                responder.respond(m_next);
                break;
            case Answer::drop:
                responder.drop();
                break;
            case Answer::hold:
                m_held.append(responder);
                break;
            }
        });
    }

    void init()
    {
        User user;
        user.firstName = QStringLiteral("Ana");
        user.email = QStringLiteral("ana@fjordline.example");
        user.token = QStringLiteral("bearer-attendance");
        Auth::setUser(user);
        KeychainViewModel::sharedInstance().setShowAlert(false);
        m_answer = Answer::respond;
        m_next = TestResponse::json(200, recordedReply());
        m_held.clear();
        m_server.clearRequests();
    }

    void theCheckInPostsTheSessionWithTheToken()
    {
        AttendanceQuery query;
        query.structure_secondary_id = 5120;
        const QList<Outcome> outcomes = call(API::attendance(query));
        QCOMPARE(outcomes.size(), 1);
        QCOMPARE(m_server.requests().size(), 1);
        const RecordedRequest &sent = m_server.requests().first();
        QCOMPARE(sent.method, QByteArray("POST"));
        QVERIFY(sent.path().endsWith("/mentee/attend-session"));
        QCOMPARE(sent.header("Authorization"), QByteArray("Bearer bearer-attendance"));
        QCOMPARE(QJsonDocument::fromJson(sent.body).object(),
                 QJsonObject({{QStringLiteral("structure_secondary_id"), 5120}}));
    }

    // Every reply ends in exactly one outcome with its status.
    void everyReplyEndsInOneOutcome_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<TestResponse>("reply");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("hasError");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("status"); // -1: absent

        const int server = int(ServiceError::Kind::serverError);
        const int offline = int(ServiceError::Kind::noInternetConnection);
        const int respond = int(Answer::respond);
        QTest::newRow("no connection")
            << int(Answer::drop) << TestResponse() << false << false << offline << true << "" << 0;
        QTest::newRow("401 that survived")
            << respond << TestResponse::json(401, R"({"message":"Unauthenticated."})") << false << false
            << server << true << "" << 401;
        QTest::newRow("a real 402") << respond << TestResponse::json(402, R"({"success":false})") << false
                                    << false << server << true << "" << 402;
        QTest::newRow("502 page") << respond
                                  << TestResponse::text(502, "<html><body>Bad gateway</body></html>",
                                                        "text/html")
                                  << false << false << server << true << "" << 502;
        QTest::newRow("2xx that is not JSON")
            << respond << TestResponse::text(200, "<html>ok</html>", "text/html") << false << false << server
            << true << "" << 200;
        QTest::newRow("recorded") << respond << TestResponse::json(200, recordedReply()) << true << true
                                  << server << false << "" << 200;
        QTest::newRow("refused, message only is a reply")
            << respond << TestResponse::json(200, R"({"success":false,"message":"Invalid session"})") << true
            << false << server << false << "" << 200;
        QTest::newRow("a failure body with success false")
            << respond << TestResponse::json(200, R"({"success":false,"message":"Closed","result":{}})")
            << false << false << server << false << "Closed" << 200;
        QTest::newRow("a failure body with success true")
            << respond << TestResponse::json(200, R"({"success":true,"message":"Odd","result":{}})") << false
            << false << server << true << "" << 200;
        QTest::newRow("a JSON array")
            << respond << TestResponse::json(200, "[1,2]") << false << false << server << true << "" << 200;
        QTest::newRow("an empty 200")
            << respond << TestResponse::empty(200) << false << false << server << true << "" << 200;
        QTest::newRow("a 204") << respond << TestResponse::empty(204) << false << false << server << false
                               << "" << 204;
    }
    void everyReplyEndsInOneOutcome()
    {
        QFETCH(int, answer);
        QFETCH(TestResponse, reply);
        QFETCH(bool, success);
        QFETCH(bool, recorded);
        QFETCH(int, kind);
        QFETCH(bool, hasError);
        QFETCH(QString, message);
        QFETCH(int, status);
        m_answer = Answer(answer);
        m_next = reply;
        AttendanceQuery query;
        query.structure_secondary_id = 8101;
        const QList<Outcome> outcomes = call(API::attendance(query));
        QCOMPARE(outcomes.size(), 1);
        const Outcome &outcome = outcomes.first();
        QCOMPARE(outcome.success, success);
        QCOMPARE(outcome.status, status < 0 ? std::nullopt : std::optional<int>(status));
        if (success) {
            QCOMPARE(outcome.recorded, recorded);
            return;
        }
        QCOMPARE(int(outcome.kind), kind);
        QCOMPARE(outcome.hasError, hasError);
        QCOMPARE(outcome.message, message);
    }

    void aRouteWithoutARequestIsNoConnection()
    {
        const QList<Outcome> outcomes = call(BrokenRoute());
        QCOMPARE(outcomes.size(), 1);
        QVERIFY(!outcomes.first().success);
        QCOMPARE(outcomes.first().kind, ServiceError::Kind::noInternetConnection);
        QCOMPARE(outcomes.first().status, std::optional<int>(0));
        QCOMPARE(checkIns(), 0);
    }

    void nothingGoesOutBeforeConfirming()
    {
        AttendanceViewModel viewModel;
        viewModel.setSectionId(8101);
        QCOMPARE(viewModel.step(), AttendanceViewModel::Step::Confirming);
        viewModel.markAttandance(8101);
        viewModel.retry(8101);
        QSignalSpy cancelled(&viewModel, &AttendanceViewModel::cancelled);
        viewModel.cancel();
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(viewModel.step(), AttendanceViewModel::Step::Declined);
        viewModel.confirm();
        viewModel.markAttandance(8101);
        QTest::qWait(100);
        QCOMPARE(checkIns(), 0);
    }

    // A tap while the check-in is on its way does nothing; the reply decides the page.
    void oneCheckInPerLink()
    {
        m_answer = Answer::hold;
        AttendanceViewModel viewModel;
        viewModel.setSectionId(8101);
        viewModel.confirm();
        QCOMPARE(viewModel.step(), AttendanceViewModel::Step::Loading);
        QTRY_COMPARE(m_held.size(), 1);
        viewModel.confirm();
        viewModel.markAttandance(8101);
        viewModel.retry(8101);
        QTest::qWait(100);
        QCOMPARE(checkIns(), 1);
        m_held.first().respond(TestResponse::json(200, recordedReply()));
        QTRY_COMPARE(viewModel.step(), AttendanceViewModel::Step::Finished);
        QCOMPARE(viewModel.resultPage(), AttendanceViewModel::ResultPage::Recorded);
        QCOMPARE(viewModel.sectionName(), QStringLiteral("Clinic"));
        QCOMPARE(checkIns(), 1);
    }

    void aRetryShowsLoadingThenTheNewReply()
    {
        m_answer = Answer::drop;
        AttendanceViewModel viewModel;
        viewModel.setSectionId(8101);
        viewModel.confirm();
        QTRY_COMPARE(viewModel.step(), AttendanceViewModel::Step::Failed);
        // The network layer may have tried the dropped request more than once.
        const int before = checkIns();
        m_answer = Answer::hold;
        viewModel.retry(viewModel.sectionId());
        QCOMPARE(viewModel.step(), AttendanceViewModel::Step::Loading);
        QCOMPARE(viewModel.viewStateCase(), ViewStateCase::loading);
        QTRY_COMPARE(m_held.size(), 1);
        m_held.first().respond(TestResponse::json(200, R"({"success":false,"message":"Invalid session"})"));
        QTRY_COMPARE(viewModel.step(), AttendanceViewModel::Step::Finished);
        QCOMPARE(viewModel.resultPage(), AttendanceViewModel::ResultPage::Invalid);
        QCOMPARE(checkIns(), before + 1);
    }

    void aLinkWithoutAnIdSendsNothing()
    {
        AttendanceViewModel viewModel;
        viewModel.confirm();
        QCOMPARE(viewModel.step(), AttendanceViewModel::Step::Finished);
        QCOMPARE(viewModel.resultPage(), AttendanceViewModel::ResultPage::Invalid);
        QTest::qWait(100);
        QCOMPARE(checkIns(), 0);
    }

    void onlyASurviving401SignsOut_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("401") << 401 << true;
        QTest::newRow("402") << 402 << false;
        QTest::newRow("404") << 404 << false;
        QTest::newRow("422") << 422 << false;
    }
    void onlyASurviving401SignsOut()
    {
        QFETCH(int, status);
        QFETCH(bool, signsOut);
        m_next = TestResponse::json(status, R"({"success":false,"message":"No"})");
        AttendanceViewModel viewModel;
        viewModel.setSectionId(8101);
        viewModel.confirm();
        if (signsOut) {
            QTRY_VERIFY(signedOut());
            QCOMPARE(viewModel.step(), AttendanceViewModel::Step::Loading);
            QVERIFY(!viewModel.isLoading());
        } else {
            QTRY_COMPARE(viewModel.step(), AttendanceViewModel::Step::Failed);
            QVERIFY(!signedOut());
        }
    }

    void aGoneScreenStillSignsOutButShowsNothing()
    {
        m_answer = Answer::hold;
        auto viewModel = std::make_unique<AttendanceViewModel>();
        viewModel->setSectionId(8101);
        viewModel->confirm();
        QTRY_COMPARE(m_held.size(), 1);
        viewModel.reset();
        m_held.first().respond(TestResponse::json(401, R"({"message":"Unauthenticated."})"));
        QTRY_VERIFY(signedOut());
    }

    // The flags are stored, in order, before the one rebuild; a second tap does nothing.
    void closeStoresBothFlagsThenRebuildsOnce()
    {
        SettingsStore::standard().remove(StoredKeys::disableCourseListReload());
        SettingsStore::standard().remove(StoredKeys::disableSplash());
        AppState::shared().setFromCopyLink(true);
        FlagReadingRebuilder rebuilder;
        const SharedOverride<RootRebuilder> installed(rebuilder);
        AttendanceViewModel viewModel;
        viewModel.handleResult(AttendanceModel{true, std::nullopt, std::nullopt});
        viewModel.close();
        viewModel.close();
        QCOMPARE(rebuilder.rebuilds, 1);
        QCOMPARE(rebuilder.courseListFlag, QVariant(true));
        QCOMPARE(rebuilder.splashFlag, QVariant(true));
        QVERIFY(!AppState::shared().fromCopyLink());
    }
};

VELMORA_TEST_MAIN(tst_AttendanceCheckIn)
#include "tst_AttendanceCheckIn.moc"
