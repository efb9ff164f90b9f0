// The three filter option loaders against the demo server: every request for both editions, the
// masters listing's raw URL, the reply table by status for each request, the latest reply of a kind
// winning, the loading flag while requests are out, and a loader gone before its reply.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "api/ApiEndpoint.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "filter/CourseFilterViewModel.h"
#include "filter/EventFilterViewModel.h"
#include "filter/SnippetFilterViewModel.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(ViewStateCase::Case)

namespace {

// One request of one loader, as the tests drive it.
enum class Request { listing, courseTags, eventTags, snippetTags, postedUsers };

QString routeOf(Request request)
{
    switch (request) {
    case Request::listing:
        return QStringLiteral("getCourseCategoryAndLevel");
    case Request::courseTags:
        return QStringLiteral("getCourseTags");
    case Request::eventTags:
        return QStringLiteral("getEventTags");
    case Request::snippetTags:
        return QStringLiteral("getSnippetTags");
    case Request::postedUsers:
        return QStringLiteral("getPostedUsers");
    }
    return QString();
}

// The loader of a request, started, with what the tests read of it.
struct Started {
    std::unique_ptr<FilterOptionsLoader> loader;
    Request request;

    ViewStateCase::Case state() const
    {
        switch (request) {
        case Request::listing:
            return static_cast<CourseFilterViewModel *>(loader.get())->viewStateCase();
        case Request::postedUsers:
            return static_cast<SnippetFilterViewModel *>(loader.get())->userViewStateCase();
        default:
            return loader->tagsViewStateCase();
        }
    }
    // The first option's id and the count, of what the loader holds.
    QPair<qint64, int> firstAndCount() const
    {
        if (request == Request::listing) {
            const auto &data = static_cast<CourseFilterViewModel *>(loader.get())->categoryAndLevelsData();
            if (!data || !data->categories)
                return {-1, 0};
            return {data->categories->isEmpty() ? -1 : data->categories->at(0).id.value_or(-1),
                    int(data->categories->size())};
        }
        if (request == Request::postedUsers) {
            const auto &users = static_cast<SnippetFilterViewModel *>(loader.get())->userList();
            return {users.isEmpty() ? -1 : users.at(0).id.value_or(-1), int(users.size())};
        }
        const auto &tags = loader->fullBrowseFilterTagsData();
        if (!tags)
            return {-1, 0};
        return {tags->isEmpty() ? -1 : tags->at(0).id.value_or(-1), int(tags->size())};
    }
};

void send(FilterOptionsLoader *loader, Request request)
{
    switch (request) {
    case Request::listing:
        static_cast<CourseFilterViewModel *>(loader)->getCourseCategoryAndLevel();
        break;
    case Request::courseTags:
        static_cast<CourseFilterViewModel *>(loader)->getCourseTags();
        break;
    case Request::eventTags:
        static_cast<EventFilterViewModel *>(loader)->getEventTags();
        break;
    case Request::snippetTags:
        static_cast<SnippetFilterViewModel *>(loader)->getSnippetTags();
        break;
    case Request::postedUsers:
        static_cast<SnippetFilterViewModel *>(loader)->getPostedUsers();
        break;
    }
}

std::unique_ptr<FilterOptionsLoader> loaderFor(Request request)
{
    switch (request) {
    case Request::listing:
    case Request::courseTags:
        return std::make_unique<CourseFilterViewModel>();
    case Request::eventTags:
        return std::make_unique<EventFilterViewModel>();
    case Request::snippetTags:
    case Request::postedUsers:
        return std::make_unique<SnippetFilterViewModel>();
    }
    return nullptr;
}

Started start(Request request)
{
    Started started{loaderFor(request), request};
    send(started.loader.get(), request);
    return started;
}

DemoFault customBody(const QString &route, const QByteArray &body)
{
    DemoFault fault = DemoFault::brokenBody(route, QStringLiteral("custom"));
    fault.customBody = body;
    fault.contentType = "application/json";
    return fault;
}

const QList<QPair<const char *, Request>> allRequests{{"listing", Request::listing},
                                                      {"course tags", Request::courseTags},
                                                      {"event tags", Request::eventTags},
                                                      {"snippet tags", Request::snippetTags},
                                                      {"posted users", Request::postedUsers}};

// The payload of a request, in JSON, whose first option has the id 42.
QByteArray payloadOf(Request request)
{
    if (request == Request::listing)
        return R"({"categories": [{"id": 42, "name": "Finance"}], "courselevels": []})";
    if (request == Request::postedUsers)
        return R"([{"id": 42, "name": "José"}])";
    return R"([{"id": 42, "tag": "a&b"}])";
}

// The same, wrongly typed: the id as text.
QByteArray undecodableOf(Request request)
{
    QByteArray payload = payloadOf(request);
    return payload.replace("42", "\"42\"");
}

} // namespace

Q_DECLARE_METATYPE(Request)

class tst_FilterOptionLoaders : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
    }

    void cleanup()
    {
        AppState::shared().setIsBrantholmStandalone(true);
        m_app.endTest();
    }

    void everyRequestLoadsInBothEditions_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<int>("count");
        for (const auto &[name, request] : allRequests) {
            const int count = request == Request::listing       ? 12
                              : request == Request::courseTags  ? 15
                              : request == Request::eventTags   ? 10
                              : request == Request::snippetTags ? 11
                                                                : 30;
            QTest::newRow(qPrintable(QStringLiteral("%1, standalone").arg(QLatin1String(name))))
                << request << true << count;
            QTest::newRow(qPrintable(QStringLiteral("%1, platform").arg(QLatin1String(name))))
                << request << false << count;
        }
    }

    void everyRequestLoadsInBothEditions()
    {
        QFETCH(Request, request);
        QFETCH(bool, standalone);
        QFETCH(int, count);
        AppState::shared().setIsBrantholmStandalone(standalone);
        Started started = start(request);
        QVERIFY(started.loader->isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!started.loader->isLoading(), replyTimeoutMs);
        QCOMPARE(started.state(), ViewStateCase::success);
        QCOMPARE(started.firstAndCount().second, count);
        const QList<LoggedRequest> log = m_server.requests();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.at(0).route, routeOf(request));
        QCOMPARE(log.at(0).path.startsWith(QLatin1String("/brantholm/brantholmapi/api/mobile/")),
                 !standalone);
        QVERIFY(log.at(0).hasHeader(QStringLiteral("Authorization")));
    }

    void theListingCarriesItsSubcategoriesAndLevels()
    {
        CourseFilterViewModel loader;
        loader.getCourseCategoryAndLevel();
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading(), replyTimeoutMs);
        const CategoryAndLevelData &data = *loader.categoryAndLevelsData();
        QCOMPARE(data.courselevels->size(), 3);
        const Category &first = data.categories->at(0);
        QCOMPARE(first.subcategory->size(), 2);
        QCOMPARE(first.subcategory->at(0).categoryId, first.id);
        // The seed dates it 82 days before the day the demo data was made.
        const QString made = QDateTime::currentDateTimeUtc().date().addDays(-82).toString(Qt::ISODate);
        QCOMPARE(first.subcategory->at(0).createdAt, std::optional<QString>(made + "T09:00:00.000000Z"));
        // Sent by nobody: the client's own mark stays absent.
        QVERIFY(!first.isSelected);
        QCOMPARE(loader.categoryAndLevelsDataVariant().value(QStringLiteral("categories")).toList().size(),
                 12);
    }

    // The masters listing's items are named "options[0]=" and "options[1]=", brackets and the "="
    // of the names escaped, as the platform reads them; the demo server reads them the same way.
    void theListingsRawUrlIsPinned()
    {
        const std::optional<URLRequest> request = CourseFilterViewModel::categoryAndLevelRequest();
        QVERIFY(request && request->url);
        QCOMPARE(request->url->path(), QStringLiteral("/api/mobile/masters/listing"));
        QCOMPARE(request->url->query(QUrl::FullyEncoded),
                 QStringLiteral("options%5B0%5D%3D=categories&options%5B1%5D%3D=courselevels"));
        CourseFilterViewModel loader;
        loader.getCourseCategoryAndLevel();
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading(), replyTimeoutMs);
        QCOMPARE(loader.viewStateCase(), ViewStateCase::success);
        const QList<LoggedRequest> log = m_server.requests();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.at(0).query, request->url->query(QUrl::FullyEncoded));
    }

    void replyTable_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<bool>("signsOut");

        for (const auto &[name, request] : allRequests) {
            const auto row = [&, name = name, request = request](const char *reply, ViewStateCase::Case state,
                                                                 bool signsOut = false) {
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(reply))))
                    << request << QString::fromLatin1(reply) << state << signsOut;
            };
            row("200", ViewStateCase::success);
            row("without payload", ViewStateCase::noData);
            row("both payloads", ViewStateCase::success);
            row("401 surviving the refresh", ViewStateCase::loading, true);
            row("a real 402", ViewStateCase::failure);
            row("404",
                request == Request::listing ? ViewStateCase::failure : ViewStateCase::failureWithStatusCode);
            row("500", ViewStateCase::failure);
            row("undecodable", ViewStateCase::failure);
            row("no connection", ViewStateCase::failure);
        }
    }

    void replyTable()
    {
        QFETCH(Request, request);
        QFETCH(QString, reply);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(bool, signsOut);
        const QString route = routeOf(request);
        const QByteArray payload = payloadOf(request);
        if (reply == QLatin1String("200"))
            QVERIFY(m_server.addFault(customBody(route, "{\"success\": true, \"result\": " + payload + "}")));
        else if (reply == QLatin1String("without payload"))
            QVERIFY(m_server.addFault(customBody(route, R"({"success": true, "message": "nothing"})")));
        else if (reply == QLatin1String("both payloads"))
            QVERIFY(m_server.addFault(
                customBody(route, "{\"success\": true, \"result\": " + payload +
                                      ", \"data\": " + QByteArray(payload).replace("42", "43") + "}")));
        else if (reply == QLatin1String("401 surviving the refresh"))
            QVERIFY(m_server.addFault(DemoFault::forcedStatus(route, 401)));
        else if (reply == QLatin1String("a real 402"))
            QVERIFY(m_server.addFault(DemoFault::forcedStatus(route, 402)));
        else if (reply == QLatin1String("404"))
            QVERIFY(m_server.addFault(DemoFault::forcedStatus(route, 404)));
        else if (reply == QLatin1String("500"))
            QVERIFY(m_server.addFault(DemoFault::forcedStatus(route, 500)));
        else if (reply == QLatin1String("undecodable"))
            QVERIFY(m_server.addFault(
                customBody(route, "{\"success\": true, \"result\": " + undecodableOf(request) + "}")));
        else
            QVERIFY(m_server.addFault(DemoFault::droppedConnection(route)));

        Started started = start(request);
        QSignalSpy loading(started.loader.get(), &FilterOptionsLoader::isLoadingChanged);
        std::unique_ptr<QSignalSpy> success;
        if (request == Request::postedUsers)
            success =
                std::make_unique<QSignalSpy>(static_cast<SnippetFilterViewModel *>(started.loader.get()),
                                             &SnippetFilterViewModel::snippetApiSuccess);
        QTRY_VERIFY_WITH_TIMEOUT(!started.loader->isLoading(), replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd(replyTimeoutMs));
        QCOMPARE(started.state(), state);
        QCOMPARE(signedOut(), signsOut);
        QCOMPARE(loading.size(), 1);
        if (state == ViewStateCase::success) {
            // One answer, from "result".
            QCOMPARE(started.firstAndCount(), qMakePair(qint64(42), 1));
        }
        if (success)
            QCOMPARE(success->size(), state == ViewStateCase::success ? 1 : 0);
        if (state == ViewStateCase::noData)
            QCOMPARE(started.request == Request::listing
                         ? static_cast<CourseFilterViewModel *>(started.loader.get())->viewStateMessage()
                     : started.request == Request::postedUsers
                         ? static_cast<SnippetFilterViewModel *>(started.loader.get())->userViewStateMessage()
                         : started.loader->tagsViewStateMessage(),
                     localized(QStringLiteral("noCoursesFound")));
    }

    void emptyListsAreSuccessForTagsAndNoDataForUsers()
    {
        QVERIFY(m_server.addFault(
            customBody(QStringLiteral("getCourseTags"), R"({"success": true, "result": []})")));
        QVERIFY(m_server.addFault(
            customBody(QStringLiteral("getPostedUsers"), R"({"success": true, "data": []})")));
        CourseFilterViewModel tags;
        SnippetFilterViewModel users;
        QSignalSpy success(&users, &SnippetFilterViewModel::snippetApiSuccess);
        tags.getCourseTags();
        users.getPostedUsers();
        QTRY_VERIFY_WITH_TIMEOUT(!tags.isLoading() && !users.isLoading(), replyTimeoutMs);
        QCOMPARE(tags.tagsViewStateCase(), ViewStateCase::success);
        QVERIFY(tags.fullBrowseFilterTagsData() && tags.fullBrowseFilterTagsData()->isEmpty());
        QCOMPARE(users.userViewStateCase(), ViewStateCase::noData);
        QCOMPARE(success.size(), 1);
    }

    // Two requests of one kind out at once: the loader shows the later one's outcome, whatever order
    // the replies come in, and reads loading until both are in.
    void theLatestRequestOfAKindWins()
    {
        DemoFault earlier = customBody(QStringLiteral("getCourseTags"),
                                       R"({"success": true, "result": [{"id": 42, "tag": "earlier"}]})");
        earlier.delayMs = 800;
        earlier.times = 1;
        QVERIFY(m_server.addFault(earlier));
        CourseFilterViewModel loader;
        loader.getCourseTags();
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requests().size() == 1, replyTimeoutMs);
        loader.getCourseTags();
        QVERIFY(loader.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(loader.tagsViewStateCase() == ViewStateCase::success, replyTimeoutMs);
        QVERIFY(loader.isLoading()); // the earlier one is still out
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading(), replyTimeoutMs);
        QCOMPARE(loader.fullBrowseFilterTagsData()->size(), 15);
        QCOMPARE(loader.fullBrowseFilterTagsData()->at(0).tag, std::optional<QString>("customer care"));
    }

    // The listing and the tags are counted apart: one kind's reply does not stand for the other's.
    void kindsAreCountedApart()
    {
        QVERIFY(m_server.addFault(DemoFault::delay(QStringLiteral("getCourseCategoryAndLevel"), 400)));
        CourseFilterViewModel loader;
        loader.getCourseCategoryAndLevel();
        loader.getCourseTags();
        QTRY_VERIFY_WITH_TIMEOUT(loader.tagsViewStateCase() == ViewStateCase::success, replyTimeoutMs);
        QVERIFY(loader.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading(), replyTimeoutMs);
        QCOMPARE(loader.viewStateCase(), ViewStateCase::success);
    }

    // No request goes out, and the checklist shows the failure instead of loading for ever.
    void aListingThatCannotBeBuiltFailsAtOnce()
    {
        ApiEndpoint endpoint;
        endpoint.setHost(QStringLiteral("no:such:host"));
        SharedOverride<ApiEndpoint> unusable(endpoint);
        CourseFilterViewModel loader;
        QSignalSpy loading(&loader, &FilterOptionsLoader::isLoadingChanged);
        loader.getCourseCategoryAndLevel();
        QCOMPARE(loader.viewStateCase(), ViewStateCase::failure);
        QVERIFY(!loader.isLoading());
        QCOMPARE(loading.size(), 0);
        QVERIFY(!loader.viewStateMessage().isEmpty());
    }

    // Other learners' names and ids are traced only under the filter's debug category.
    void postedUsersAreTracedOnlyWhenAskedFor()
    {
        QStringList lines;
        Console::setSink([&](const QString &line) { lines.append(line); });
        SnippetFilterViewModel loader;
        SnippetPostedUsersData user;
        user.id = 107;
        user.name = QStringLiteral("José Álvarez");
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false"));
        loader.handlePostedUsersResult({user});
        QVERIFY(lines.isEmpty());
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.filter.debug=true"));
        loader.handlePostedUsersResult({user});
        QLoggingCategory::setFilterRules(QString());
        Console::setSink([](const QString &) {});
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral("José Álvarez")));
        QCOMPARE(loader.userViewStateCase(), ViewStateCase::success);
    }

    void aLoaderGoneBeforeItsReplyChangesNothing()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("getPostedUsers"), 401)));
        auto loader = std::make_unique<SnippetFilterViewModel>();
        loader->getPostedUsers();
        loader.reset();
        QVERIFY(waitUntilRequestsEnd(replyTimeoutMs));
        QVERIFY(!signedOut());
        QVERIFY(Auth::user());
    }
};

VELMORA_TEST_MAIN(tst_FilterOptionLoaders)
#include "tst_FilterOptionLoaders.moc"
