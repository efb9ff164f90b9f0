// The topic page's tabs and its summary view model: the tabs' raw values, order, titles and encoding;
// the tab a new page starts on; the summary and the subscription toggle against a local server that
// answers when the test says (the replies mapped by status, a doubled envelope handled once, a reply
// for a tag no longer asked for dropped, the busy flag, the tag as one path segment, no toggle
// without an id or while one is out, a failed toggle told and the summary kept).

#include "EventWait.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "api/ApiEndpoint.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "browse/Categorizable.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "state/AppState.h"
#include "topic/TopicLandingMainViewModel.h"
#include "topic/TopicLandingSelector.h"

#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(std::optional<TopicLandingSelector>)

namespace {

const QByteArray summaryBody =
    R"({"success": true, "result": {"id": 31, "tag": "design", "is_subscribed": true,
        "related_tags": [{"id": 4, "tag": "ux design"}], "course_count": 1,
        "courses": [{"id": 9001, "name": "Design basics"}], "event_count": 0, "events": [],
        "snippet_count": 0, "snippets": [], "learning_path_count": 0, "learning_paths": [], "books": []}})";

} // namespace

class tst_TopicLandingSummary : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    TestHttpsServer m_server;
    // The requests the server holds, answered when a test says; the token refresh is refused at once.
    QList<Responder> m_held;
    QList<QByteArray> m_paths;

    void signIn()
    {
        User user;
        user.firstName = QStringLiteral("Ada");
        user.token = QStringLiteral("tok-1");
        Auth::setUser(user);
        ApiEndpoint::shared().adoptAsSessionServer();
    }
    bool waitForHeld(int count)
    {
        return waitUntil([&] { return m_held.size() >= count; }, 5000);
    }
    static bool settled(const TopicLandingMainViewModel &summary)
    {
        return waitUntil([&] { return !summary.isLoading(); }, 5000);
    }
    // A summary that has arrived.
    void loadSummary(TopicLandingMainViewModel &summary)
    {
        summary.setTagName(QStringLiteral("design"));
        summary.retry();
        QVERIFY(waitForHeld(m_held.size() + 1));
        m_held.last().respond(TestResponse::json(200, summaryBody));
        QVERIFY(settled(summary));
        QCOMPARE(summary.viewStateCase(), ViewStateCase::success);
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
        AppState::shared().setIsBrantholmStandalone(true);
        m_server.setHandler([this](const RecordedRequest &request, const Responder &responder) {
            if (request.path().endsWith("/refresh-token")) {
                responder.respond(TestResponse::json(401, R"({"message": "Unauthenticated."})"));
                return;
            }
            m_paths.append(request.path());
            m_held.append(responder);
        });
        Console::setSink([](const QString &) {});
    }

    void init()
    {
        signIn();
        KeychainViewModel::sharedInstance().setShowAlert(false);
        AppState::shared().setSelectedTopicLandingTab(std::nullopt);
        m_held.clear();
        m_paths.clear();
    }

    void cleanup()
    {
        for (const Responder &responder : std::as_const(m_held))
            if (responder.isValid())
                responder.drop();
        m_held.clear();
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void tabsByRawValue_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<std::optional<TopicLandingSelector>>("tab");
        using T = TopicLandingSelector;
        QTest::newRow("all") << "all" << std::optional(T::all);
        QTest::newRow("snippet") << "snippet" << std::optional(T::snippet);
        QTest::newRow("event") << "event" << std::optional(T::event);
        QTest::newRow("course") << "course" << std::optional(T::course);
        QTest::newRow("learningPath") << "learningPath" << std::optional(T::learningPath);
        QTest::newRow("book") << "book" << std::optional(T::book);
        QTest::newRow("learningpath") << "learningpath" << std::optional<T>();
        QTest::newRow("Book") << "Book" << std::optional<T>();
        QTest::newRow("empty") << "" << std::optional<T>();
        QTest::newRow("padded") << " all" << std::optional<T>();
    }
    void tabsByRawValue()
    {
        QFETCH(QString, raw);
        QFETCH(std::optional<TopicLandingSelector>, tab);
        QCOMPARE(topicLandingSelectorFromRaw(raw), tab);
        if (!tab)
            return;
        QCOMPARE(rawValue(*tab), raw);
        QCOMPARE(id(*tab), raw);
        // One JSON text, the raw value.
        JSONEncoder encoder;
        QCOMPARE(encoder.encode(*tab).value(), QByteArray("\"" + raw.toUtf8() + "\""));
    }

    void tabsInOrderOnce()
    {
        using T = TopicLandingSelector;
        const QList<T> tabs = allCases(T::all);
        QCOMPARE(tabs, (QList<T>{T::all, T::snippet, T::event, T::course, T::learningPath, T::book}));
        const QSet<T> once(tabs.begin(), tabs.end());
        QCOMPARE(once.size(), 6);
        QVERIFY(T::book == *topicLandingSelectorFromRaw(QStringLiteral("book")));
        QVERIFY(!shouldShow(T::all));
    }

    // The titles are the raw values' texts in the language chosen now.
    void titlesFollowTheLanguage()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QCOMPARE(title(TopicLandingSelector::learningPath), QStringLiteral("Learning paths"));
        LocalizationManager::shared().setLanguage(SelectedLanguage::spanish);
        QCOMPARE(title(TopicLandingSelector::learningPath), QStringLiteral("Rutas"));
        QCOMPARE(title(TopicLandingSelector::book), QStringLiteral("Libros"));
    }

    void preselection_data()
    {
        QTest::addColumn<std::optional<TopicLandingSelector>>("asked");
        QTest::addColumn<TopicLandingSelector>("shown");
        using T = TopicLandingSelector;
        QTest::newRow("none") << std::optional<T>() << T::all;
        QTest::newRow("all") << std::optional(T::all) << T::all;
        QTest::newRow("snippet") << std::optional(T::snippet) << T::snippet;
        QTest::newRow("event") << std::optional(T::event) << T::event;
        QTest::newRow("course") << std::optional(T::course) << T::course;
        QTest::newRow("learningPath") << std::optional(T::learningPath) << T::all;
        QTest::newRow("book") << std::optional(T::book) << T::all;
    }
    void preselection()
    {
        QFETCH(std::optional<TopicLandingSelector>, asked);
        QFETCH(TopicLandingSelector, shown);
        AppState::shared().setSelectedTopicLandingTab(asked);
        TopicLandingMainViewModel summary;
        QCOMPARE(summary.topicLandingSelector(), shown);
        // Only read.
        QCOMPARE(AppState::shared().selectedTopicLandingTab(), asked);
        QCOMPARE(summary.viewStateCase(), ViewStateCase::loading);
        QVERIFY(!summary.isLoading());
        QCOMPARE(summary.subscriedOrNot(), QString());
        QCOMPARE(summary.tagName(), QString());
        QCOMPARE(summary.tagId(), 0);
    }

    // Each assignment of the flag, the same value again too, is one signal.
    void everyReselectionSignals()
    {
        TopicLandingMainViewModel summary;
        QSignalSpy again(&summary, &TopicLandingMainViewModel::refreshPageAsAgainClicked);
        summary.setSameMenuClickedFlag(true);
        summary.setSameMenuClickedFlag(true);
        summary.setSameMenuClickedFlag(false);
        QCOMPARE(again.size(), 3);
    }

    void summaryReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<int>("statusCode");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("summary") << 200 << summaryBody << ViewStateCase::success << 0 << false;
        QTest::newRow("no payload") << 200 << QByteArray(R"({"success": true, "message": "nothing"})")
                                    << ViewStateCase::noData << 0 << false;
        QTest::newRow("400") << 400 << QByteArray(R"({"success": false, "message": "Archived"})")
                             << ViewStateCase::failureWithStatusCode << 400 << false;
        QTest::newRow("404") << 404 << QByteArray(R"({"success": false, "message": "Not found"})")
                             << ViewStateCase::failureWithStatusCode << 404 << false;
        QTest::newRow("real 402") << 402 << QByteArray(R"({"success": false, "message": "Payment"})")
                                  << ViewStateCase::failure << 0 << false;
        QTest::newRow("500") << 500 << QByteArray(R"({"success": false, "message": "Down"})")
                             << ViewStateCase::failure << 0 << false;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << ViewStateCase::failure << 0 << false;
        QTest::newRow("surviving 401")
            << 401 << QByteArray(R"({"message": "Unauthenticated."})") << ViewStateCase::loading << 0 << true;
    }
    void summaryReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(int, statusCode);
        QFETCH(bool, signsOut);
        TopicLandingMainViewModel summary;
        summary.setTagName(QStringLiteral("design"));
        summary.retry();
        QVERIFY(waitForHeld(1));
        QVERIFY(summary.isLoading());
        m_held.at(0).respond(TestResponse::json(status, body));
        QVERIFY(settled(summary));
        QCOMPARE(summary.viewStateCase(), state);
        QCOMPARE(summary.viewStateStatusCode(), statusCode);
        QCOMPARE(!Auth::user().has_value(), signsOut);
        QCOMPARE(KeychainViewModel::sharedInstance().showAlert(), signsOut);
        if (state == ViewStateCase::success) {
            QVERIFY(summary.topicLandingData());
            QCOMPARE(summary.topicLandingData()->id, std::optional<qint64>(31));
            QCOMPARE(summary.topicLandingData()->relatedTags->at(0).tag,
                     std::optional(QStringLiteral("ux design")));
        }
    }

    // An envelope with the payload under both keys is one summary: the first.
    void aDoubledEnvelopeIsOneSummary()
    {
        TopicLandingMainViewModel summary;
        QSignalSpy arrived(&summary, &TopicLandingMainViewModel::topicLandingDataChanged);
        summary.setTagName(QStringLiteral("design"));
        summary.retry();
        QVERIFY(waitForHeld(1));
        m_held.at(0).respond(TestResponse::json(
            200,
            R"({"success": true, "result": {"id": 31, "tag": "design"}, "data": {"id": 32, "tag": "x"}})"));
        QVERIFY(settled(summary));
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(summary.topicLandingData()->id, std::optional<qint64>(31));
    }

    // The reply to a tag asked before another is dropped; the busy flag holds until both are in.
    void aSupersededSummaryIsDropped()
    {
        TopicLandingMainViewModel summary;
        summary.setTagName(QStringLiteral("design"));
        summary.retry();
        summary.setTagName(QStringLiteral("C++/Qt"));
        summary.retry();
        QVERIFY(waitForHeld(2));
        m_held.at(1).respond(
            TestResponse::json(200, R"({"success": true, "result": {"id": 40, "tag": "C++/Qt"}})"));
        QVERIFY(waitUntil([&] { return summary.viewStateCase() == ViewStateCase::success; }, 5000));
        QVERIFY(summary.isLoading());
        m_held.at(0).respond(TestResponse::json(200, summaryBody));
        QVERIFY(settled(summary));
        QCOMPARE(summary.topicLandingData()->id, std::optional<qint64>(40));
    }

    // The tag is one path segment: a blank as %20, a "/" as %2F (a "+" may stand in a segment); a name that
    // cannot be one sends nothing.
    void theTagIsOneSegment()
    {
        TopicLandingMainViewModel summary;
        summary.setTagName(QStringLiteral("C++/Qt basics"));
        summary.retry();
        QVERIFY(waitForHeld(1));
        QCOMPARE(m_paths.at(0), QByteArray("/api/mobile/tags/C++%2FQt%20basics/landing"));
        m_held.at(0).respond(TestResponse::json(200, summaryBody));
        QVERIFY(settled(summary));

        summary.setTagName(QStringLiteral(".."));
        summary.retry();
        QCOMPARE(summary.viewStateCase(), ViewStateCase::failureWithStatusCode);
        QCOMPARE(summary.viewStateStatusCode(), 404);
        QTest::qWait(50);
        QCOMPARE(m_held.size(), 1);
    }

    // Without a topic id nothing is toggled; a second tap while a toggle is out does nothing.
    void togglesNeedAnIdAndGoOneAtATime()
    {
        TopicLandingMainViewModel summary;
        summary.subscribeAndUnsubscribeTag();
        QTest::qWait(50);
        QCOMPARE(m_held.size(), 0);
        summary.setTagId(31);
        summary.subscribeAndUnsubscribeTag();
        summary.subscribeAndUnsubscribeTag();
        QVERIFY(waitForHeld(1));
        QTest::qWait(50);
        QCOMPARE(m_held.size(), 1);
        QCOMPARE(m_paths.at(0), QByteArray("/api/mobile/tags/31/subscription"));
        QVERIFY(summary.isToggling());
        QSignalSpy answered(&summary, &TopicLandingMainViewModel::subscriedOrNotChanged);
        m_held.at(0).respond(TestResponse::json(200, R"({"success": true, "result": "Subscribed!"})"));
        QVERIFY(settled(summary));
        QCOMPARE(summary.subscriedOrNot(), QStringLiteral("Subscribed!"));
        QCOMPARE(answered.size(), 1);
        QVERIFY(!summary.isToggling());
    }

    void toggleReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("404 with the server's words")
            << 404 << QByteArray(R"({"success": false, "message": "No such topic"})") << "No such topic"
            << false;
        QTest::newRow("500 without words")
            << 500 << QByteArray(R"({"success": false})") << "Something went wrong" << false;
        QTest::newRow("no payload") << 200 << QByteArray(R"({"success": true})") << "Something went wrong"
                                    << false;
        QTest::newRow("surviving 401")
            << 401 << QByteArray(R"({"message": "Unauthenticated."})") << "" << true;
    }
    // A failed toggle leaves the summary shown and tells why; only a surviving 401 signs out.
    void toggleReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, refusal);
        QFETCH(bool, signsOut);
        TopicLandingMainViewModel summary;
        loadSummary(summary);
        summary.setTagId(31);
        summary.subscribeAndUnsubscribeTag();
        QVERIFY(waitForHeld(2));
        m_held.at(1).respond(TestResponse::json(status, body));
        QVERIFY(settled(summary));
        QCOMPARE(summary.viewStateCase(), ViewStateCase::success);
        QCOMPARE(summary.subscriptionRefusal(), refusal);
        QCOMPARE(summary.subscriedOrNot(), QString());
        QCOMPARE(!Auth::user().has_value(), signsOut);
    }

    // A reply that comes after the view model has gone changes nothing.
    void aLateReplyChangesNothing()
    {
        auto summary = std::make_unique<TopicLandingMainViewModel>();
        summary->setTagName(QStringLiteral("design"));
        summary->retry();
        QVERIFY(waitForHeld(1));
        summary.reset();
        m_held.at(0).respond(TestResponse::json(404, R"({"success": false, "message": "Not found"})"));
        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(Auth::user().has_value());
        QVERIFY(!KeychainViewModel::sharedInstance().showAlert());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_TopicLandingSummary)
#include "tst_TopicLandingSummary.moc"
