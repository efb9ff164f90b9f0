// Every paged list of the app on the one list machine, in one table: the courses, the instructor-led
// courses, the Browse events and the five topic lists. Against a local server that answers when the
// test says, each list drops a superseded page, applies a doubled delivery once, keeps its rows when a
// later page fails, ends its refresh after every page, ends every failure in one state, and signs the
// learner out once for a 401 that survived the token refresh, even when the list is gone. Each list's
// own rules (its requests, its filters, its texts) are tested beside it.

#include "EventWait.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "api/ApiEndpoint.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "course/CoursesViewModel.h"
#include "event/EventViewmodel.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "state/AppState.h"
#include "topic/TopicLandingViewModels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

// One list of the table, seen through the machine's face, with what the test needs of its kind.
struct ListUnderTest {
    std::unique_ptr<PagedListBase> list;
    // The ids of the rows held, in order.
    std::function<QList<qint64>()> ids;
    // One row of the list's own record as the server sends it.
    std::function<QJsonObject(qint64 id)> row;
    // Makes the list take its pages from `deliver` instead of the server: the page body's bytes (as
    // pageBody() makes them) or a failure with its status, handed to the list's reply as many times as
    // `deliveries` says.
    std::function<void(std::function<QByteArray()> body, std::optional<int> failureStatus, int deliveries)>
        answerFromSource;
};

QJsonObject namedRow(qint64 id)
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("name"), QStringLiteral("Row %1").arg(id)}};
}

template <class Record> QJsonObject encodedRow(Record record)
{
    const Result<QByteArray, AnyError> bytes = JSONEncoder().encode(record);
    return bytes.isSuccess() ? QJsonDocument::fromJson(bytes.value()).object() : QJsonObject();
}

QByteArray pageJson(const std::function<QJsonObject(qint64)> &row, qint64 first, int count, int total,
                    qint64 perPage)
{
    QJsonArray rows;
    for (qint64 id = first; id < first + count; ++id)
        rows.append(row(id));
    const QJsonObject page{{QStringLiteral("current_page"), 1},
                           {QStringLiteral("per_page"), perPage},
                           {QStringLiteral("path"), QStringLiteral("https://lists.example/page")},
                           {QStringLiteral("total"), total},
                           {QStringLiteral("data"), rows}};
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

template <class List> ListUnderTest under(std::unique_ptr<List> made, std::function<QJsonObject(qint64)> row)
{
    List *list = made.get();
    ListUnderTest test;
    test.row = std::move(row);
    test.ids = [list] {
        QList<qint64> ids;
        for (const auto &held : list->rows())
            ids.append(List::ListKind::idOf(held));
        return ids;
    };
    test.answerFromSource = [list](std::function<QByteArray()> body, std::optional<int> failureStatus,
                                   int deliveries) {
        using Page = typename List::Page;
        list->setPageSource([body, failureStatus, deliveries](bool, int, typename List::PageReply reply) {
            for (int delivery = 0; delivery < deliveries; ++delivery) {
                if (failureStatus) {
                    reply(Result<Page, ServiceError>::failure(
                              ServiceError::serverError(AnyError(), QStringLiteral("refused"))),
                          failureStatus);
                    continue;
                }
                JSONDecoder decoder;
                decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
                const Result<Page, AnyError> page = decoder.decode<Page>(body());
                QVERIFY2(page.isSuccess(), "the test's page decodes");
                reply(Result<Page, ServiceError>::success(page.value()), 200);
            }
        });
    };
    test.list = std::move(made);
    return test;
}

ListUnderTest makeList(const QString &name)
{
    if (name == QLatin1String("courses"))
        return under(std::make_unique<CoursesViewModel>(CourseStatus::all), [](qint64 id) {
            Course course = Course::sample();
            course.id = id;
            return encodedRow(course);
        });
    if (name == QLatin1String("instructor-led"))
        return under(std::make_unique<InstructorLedCourseViewModel>(), namedRow);
    if (name == QLatin1String("events"))
        return under(std::make_unique<EventViewmodel>(), [](qint64 id) { return encodedRow(EventData{id}); });
    const auto topic = [](auto made) {
        made->setTagName(QStringLiteral("design"));
        return under(std::move(made), namedRow);
    };
    if (name == QLatin1String("topic courses"))
        return topic(std::make_unique<TopicLandingCourseViewModel>());
    if (name == QLatin1String("topic events"))
        return topic(std::make_unique<TopicLandingEventViewModel>());
    if (name == QLatin1String("topic snippets"))
        return topic(std::make_unique<TopicLandingSnippetViewModel>());
    if (name == QLatin1String("topic learning paths"))
        return topic(std::make_unique<TopicLandingLearningPathViewModel>());
    return topic(std::make_unique<TopicLandingBooksViewModel>());
}

const QStringList everyList{QStringLiteral("courses"),
                            QStringLiteral("instructor-led"),
                            QStringLiteral("events"),
                            QStringLiteral("topic courses"),
                            QStringLiteral("topic events"),
                            QStringLiteral("topic snippets"),
                            QStringLiteral("topic learning paths"),
                            QStringLiteral("topic books")};

void addLists()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : everyList)
        QTest::newRow(qPrintable(name)) << name;
}

QList<qint64> range(qint64 first, int count)
{
    QList<qint64> ids;
    for (qint64 id = first; id < first + count; ++id)
        ids.append(id);
    return ids;
}

QByteArray envelope(const QByteArray &page)
{
    return R"({"success": true, "data": )" + page + "}";
}

} // namespace

class tst_PagedLists : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    TestHttpsServer m_server;
    // The requests the server holds, answered when a test says.
    QList<Responder> m_held;
    // Every request's connection is dropped at once (the client asks again once, as for any dropped
    // connection of an idempotent request).
    bool m_dropAll = false;

    static void signIn()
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
    static bool settled(const PagedListBase &list)
    {
        return waitUntil([&] { return !list.isLoading(); }, 5000);
    }
    // The page of `count` rows from `first` of a list `total` long, as the server sends it.
    static QByteArray page(const ListUnderTest &test, qint64 first, int count, int total)
    {
        return envelope(pageJson(test.row, first, count, total, 16));
    }
    QString pageAsked(int request) const
    {
        return QUrlQuery(QString::fromLatin1(m_server.requests().at(request).rawQuery()))
            .queryItemValue(QStringLiteral("page"));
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
        m_server.setHandler([this](const RecordedRequest &, const Responder &responder) {
            if (m_dropAll)
                responder.drop();
            else
                m_held.append(responder);
        });
        Console::setSink([](const QString &) {});
    }

    void init()
    {
        signIn();
        KeychainViewModel::sharedInstance().setShowAlert(false);
        m_held.clear();
        m_dropAll = false;
        m_server.clearRequests();
    }

    void cleanup()
    {
        // Replies still held are answered, so nothing waits on a closed test.
        for (const Responder &responder : std::as_const(m_held))
            if (responder.isValid())
                responder.drop();
        m_held.clear();
    }

    // A reload while a later page is on its way: the new first page shows, and the old page, coming
    // after it, is dropped; in the filtered mode too.
    void aSupersededPageIsDropped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("filtered");
        for (const QString &name : everyList)
            for (const bool filtered : {false, true})
                QTest::addRow("%s, %s", qPrintable(name), filtered ? "filtered" : "plain")
                    << name << filtered;
    }
    void aSupersededPageIsDropped()
    {
        QFETCH(QString, name);
        QFETCH(bool, filtered);
        const ListUnderTest test = makeList(name);
        PagedListBase &list = *test.list;
        list.setIsfilter(filtered);
        list.reload();
        QVERIFY(waitForHeld(1));
        m_held.at(0).respond(TestResponse::json(200, page(test, 1, 10, 40)));
        QVERIFY(settled(list));
        list.fetchMore();
        QVERIFY(waitForHeld(2));
        QCOMPARE(pageAsked(1), QStringLiteral("2"));
        list.reload();
        QVERIFY(waitForHeld(3));
        m_held.at(2).respond(TestResponse::json(200, page(test, 100, 10, 40)));
        QVERIFY(settled(list));
        m_held.at(1).respond(TestResponse::json(200, page(test, 200, 10, 40)));
        QTest::qWait(100);
        QCOMPARE(test.ids(), range(100, 10));
        QCOMPARE(filtered ? list.filterPage() : list.page(), 2);
        QCOMPARE(list.viewStateCase(), ViewStateCase::success);
        QVERIFY(!list.isLoading());
    }

    // One reply handed to the list twice is applied once: one page of rows, one step of the counter,
    // one run of the refresh's completion.
    void aDoubleDeliveryIsAppliedOnce_data() { addLists(); }
    void aDoubleDeliveryIsAppliedOnce()
    {
        QFETCH(QString, name);
        const ListUnderTest test = makeList(name);
        PagedListBase &list = *test.list;
        const std::function<QJsonObject(qint64)> row = test.row;
        test.answerFromSource([row] { return pageJson(row, 1, 10, 40, 16); }, std::nullopt, 2);
        int completions = 0;
        list.refresh([&completions] { ++completions; });
        QCOMPARE(test.ids(), range(1, 10));
        QCOMPARE(list.page(), 2);
        QCOMPARE(completions, 1);
        QCOMPARE(list.viewStateCase(), ViewStateCase::success);
        QVERIFY(!list.isLoading());
        QCOMPARE(m_server.requests().size(), 0);
    }

    // A later page that fails keeps the rows and says so (the view's page retry); asking again asks for
    // the same page, whose rows then follow.
    void aLaterPageFailureKeepsTheRows_data() { addLists(); }
    void aLaterPageFailureKeepsTheRows()
    {
        QFETCH(QString, name);
        const ListUnderTest test = makeList(name);
        PagedListBase &list = *test.list;
        list.reload();
        QVERIFY(waitForHeld(1));
        m_held.at(0).respond(TestResponse::json(200, page(test, 1, 10, 40)));
        QVERIFY(settled(list));
        QVERIFY(!list.pageFailed());
        list.fetchMore();
        QVERIFY(waitForHeld(2));
        m_held.at(1).respond(TestResponse::json(500, R"({"message": "Server Error"})"));
        QVERIFY(settled(list));
        QCOMPARE(list.viewStateCase(), ViewStateCase::failure);
        QVERIFY(list.pageFailed());
        QCOMPARE(test.ids(), range(1, 10));
        QCOMPARE(list.rowsModel()->rowCount(), 10);
        QCOMPARE(list.page(), 2);

        list.fetchMore();
        QCOMPARE(list.viewStateCase(), ViewStateCase::loadingMore);
        QVERIFY(waitForHeld(3));
        QCOMPARE(pageAsked(2), QStringLiteral("2"));
        m_held.at(2).respond(TestResponse::json(200, page(test, 11, 10, 40)));
        QVERIFY(settled(list));
        QCOMPARE(test.ids(), range(1, 20));
        QVERIFY(!list.pageFailed());
    }

    // The one page rule of a list screen (the list's listPage, which the list view shows): loading while
    // the first page is on its way, the rows once they come, the empty page for a list without rows, the
    // failure page when the first page failed or was refused with a status code, and the rows still
    // (with the page's retry) when a later page failed.
    void theListChoosesItsScreensPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("firstPageRows");
        QTest::addColumn<bool>("laterPage");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<QString>("shown");
        for (const QString &name :
             {QStringLiteral("courses"), QStringLiteral("instructor-led"), QStringLiteral("events")}) {
            const auto add = [&](const char *step) -> QTestData & {
                return QTest::addRow("%s, %s", qPrintable(name), step) << name;
            };
            add("loading") << 0 << 0 << false << ViewStateCase::loading << "loading";
            add("list") << 200 << 10 << false << ViewStateCase::success << "list";
            add("empty") << 200 << 0 << false << ViewStateCase::noData << "empty";
            add("failure") << 500 << 0 << false << ViewStateCase::failure << "error";
            add("status code") << 404 << 0 << false << ViewStateCase::failureWithStatusCode << "error";
            add("a later page failed") << 500 << 10 << true << ViewStateCase::failure << "list";
        }
    }
    void theListChoosesItsScreensPage()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(int, firstPageRows);
        QFETCH(bool, laterPage);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(QString, shown);
        const ListUnderTest test = makeList(name);
        PagedListBase &list = *test.list;
        QSignalSpy changes(&list, &PagedListBase::viewStateChanged);
        list.reload();
        QCOMPARE(list.listPage(), QStringLiteral("loading"));
        QVERIFY(waitForHeld(1));
        if (status != 0) {
            const auto answer = [&](int request, int code, int rows) {
                m_held.at(request).respond(code == 200
                                               ? TestResponse::json(200, page(test, 1, rows, rows * 4))
                                               : TestResponse::json(code, R"({"message": "No"})"));
            };
            answer(0, laterPage ? 200 : status, firstPageRows);
            if (laterPage) {
                QVERIFY(settled(list));
                QCOMPARE(list.listPage(), QStringLiteral("list"));
                list.fetchMore();
                QVERIFY(waitForHeld(2));
                answer(1, status, 0);
            }
            QVERIFY(settled(list));
        }
        QCOMPARE(list.viewStateCase(), state);
        QCOMPARE(list.listPage(), shown);
        QCOMPARE(list.pageFailed(), laterPage);
        // The page follows the state's announcement, as the view binds to it.
        QVERIFY(!changes.isEmpty());
        QCOMPARE(PagedListBase::pageFor(state, list.hasRows()), shown);
        if (status == 0) {
            // Answered, so that no dropped request comes back in the next row.
            m_held.at(0).respond(TestResponse::json(200, page(test, 1, 0, 0)));
            QVERIFY(settled(list));
        }
    }

    // A refresh's completion runs after its page and after every later page handled, until another
    // refresh replaces it.
    void theRefreshEndsAfterEveryPage_data() { addLists(); }
    void theRefreshEndsAfterEveryPage()
    {
        QFETCH(QString, name);
        const ListUnderTest test = makeList(name);
        PagedListBase &list = *test.list;
        int first = 0;
        list.refresh([&first] { ++first; });
        QVERIFY(waitForHeld(1));
        QCOMPARE(first, 0);
        m_held.at(0).respond(TestResponse::json(200, page(test, 1, 10, 40)));
        QVERIFY(settled(list));
        QCOMPARE(first, 1);
        list.fetchMore();
        QVERIFY(waitForHeld(2));
        m_held.at(1).respond(TestResponse::json(200, page(test, 11, 10, 40)));
        QVERIFY(settled(list));
        QCOMPARE(first, 2);

        int second = 0;
        list.refresh([&second] { ++second; });
        QVERIFY(waitForHeld(3));
        m_held.at(2).respond(TestResponse::json(200, page(test, 1, 10, 40)));
        QVERIFY(settled(list));
        QCOMPARE(first, 2);
        QCOMPARE(second, 1);
    }

    // Every failure of a first page ends in one state, loading no more: a reply without payload is the
    // empty state, a real 402, a server error, a body that is not JSON and a dropped connection are
    // the failure state, and a 401 signs out and leaves the state as it was. The failure page's
    // heading says the connection is gone when no answer came, and the general text otherwise.
    void everyFailureEndsInOneState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<QString>("heading");
        for (const QString &name : everyList) {
            const auto add = [&](const char *failure, int status, const QByteArray &body,
                                 ViewStateCase::Case state) {
                QTest::addRow("%s: %s", qPrintable(name), failure)
                    << name << status << body << state
                    << (status == 0 ? qtTrId("noNetwork") : qtTrId("somethingWentWrong"));
            };
            add("no payload", 200, R"({"success": true, "message": "nothing"})", ViewStateCase::noData);
            add("a real 402", 402, R"({"success": false, "message": "Payment required"})",
                ViewStateCase::failure);
            add("500", 500, R"({"message": "Server Error"})", ViewStateCase::failure);
            add("no JSON", 200, "<html>", ViewStateCase::failure);
            add("a dropped connection", 0, QByteArray(), ViewStateCase::failure);
            add("a 401 that survives the refresh", 401, R"({"message": "Unauthenticated."})",
                ViewStateCase::loading);
        }
    }
    void everyFailureEndsInOneState()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(QString, heading);
        const ListUnderTest test = makeList(name);
        PagedListBase &list = *test.list;
        m_dropAll = status == 0;
        list.reload();
        if (!m_dropAll) {
            QVERIFY(waitForHeld(1));
            m_held.at(0).respond(TestResponse::json(status, body));
        }
        QVERIFY(settled(list));
        m_dropAll = false;
        QTRY_COMPARE_WITH_TIMEOUT(list.viewStateCase(), state, 5000);
        const bool signsOut = status == 401;
        QCOMPARE(!Auth::user(), signsOut);
        QCOMPARE(KeychainViewModel::sharedInstance().showAlert(), signsOut);
        if (signsOut)
            return;
        if (state == ViewStateCase::failure)
            QCOMPARE(list.property("failureHeading").toString(), heading);
        // The failure page's action loads the first page.
        list.reload();
        QVERIFY(waitForHeld(m_held.size() + 1));
        m_held.last().respond(TestResponse::json(200, page(test, 1, 10, 40)));
        QVERIFY(settled(list));
        QCOMPARE(list.viewStateCase(), ViewStateCase::success);
        QCOMPARE(test.ids(), range(1, 10));
    }

    // A 401 delivered twice signs the learner out once: signed in again in between, the second
    // delivery leaves the session alone. A list that is gone when its 401 comes still signs out.
    void aRefusedSessionSignsOutOnce_data() { addLists(); }
    void aRefusedSessionSignsOutOnce()
    {
        QFETCH(QString, name);
        {
            const ListUnderTest test = makeList(name);
            test.answerFromSource([] { return QByteArray(); }, 401, 1);
            test.list->reload();
            QVERIFY(!Auth::user());
            QVERIFY(KeychainViewModel::sharedInstance().showAlert());
            QCOMPARE(test.list->viewStateCase(), ViewStateCase::loading);
        }
        {
            // Twice: the second delivery is dropped before it can sign out again.
            signIn();
            KeychainViewModel::sharedInstance().setShowAlert(false);
            const ListUnderTest test = makeList(name);
            test.answerFromSource([] { return QByteArray(); }, 401, 2);
            QSignalSpy alerts(&KeychainViewModel::sharedInstance(), &KeychainViewModel::showAlertChanged);
            test.list->reload();
            QCOMPARE(alerts.size(), 1);
            QVERIFY(!Auth::user());
        }
        // Gone before the server refuses.
        signIn();
        KeychainViewModel::sharedInstance().setShowAlert(false);
        {
            const ListUnderTest test = makeList(name);
            test.list->reload();
            QVERIFY(waitForHeld(1));
        }
        m_held.at(0).respond(TestResponse::json(401, R"({"message": "Unauthenticated."})"));
        QVERIFY(waitUntil([] { return !Auth::user(); }, 5000));
        QVERIFY(KeychainViewModel::sharedInstance().showAlert());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_PagedLists)
#include "tst_PagedLists.moc"
