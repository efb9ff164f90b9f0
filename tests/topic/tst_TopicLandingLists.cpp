// The five topic lists as one family: the requests as they go out (path in both editions, the items
// in order, the event kinds in any language, the tag as one path segment), and the replies against a
// local server that answers when the test says: paging to the end, superseded and doubled replies,
// a reply without payload, a real 402, a surviving 401, a book row lacking a field.

#include "EventWait.h"
#include "TestHttpsServer.h"
#include "TestMain.h"
#include "TopicLists.h"

#include "api/ApiEndpoint.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "snippet/SnippetReviewVM.h"
#include "state/AppState.h"
#include "topic/TopicLandingViewModels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

// The member's list with its sheet's choices filled in; the stored choices are the test's.
std::unique_ptr<TopicLandingListBase> makeList(const QString &member)
{
    if (member == QLatin1String("courses") || member == QLatin1String("paths") ||
        member == QLatin1String("books")) {
        const auto choose = [](auto &list) {
            list.setSelectedCategory({Category{3, std::nullopt, std::nullopt, std::nullopt},
                                      Category{7, std::nullopt, std::nullopt, std::nullopt}});
            list.setSelectedLevel({Courselevel{std::nullopt, QStringLiteral("No id"), std::nullopt}});
        };
        if (member == QLatin1String("courses")) {
            auto list = std::make_unique<TopicLandingCourseViewModel>();
            choose(*list);
            return list;
        }
        if (member == QLatin1String("paths")) {
            auto list = std::make_unique<TopicLandingLearningPathViewModel>();
            choose(*list);
            return list;
        }
        auto list = std::make_unique<TopicLandingBooksViewModel>();
        choose(*list);
        return list;
    }
    if (member == QLatin1String("events")) {
        auto list = std::make_unique<TopicLandingEventViewModel>();
        // The starting empty entry, a Hindi label, an unknown entry and a Spanish label.
        list->setSelectedEventType(
            {QString(), QStringLiteral("ऑनलाइन"), QStringLiteral("hybrid"), QStringLiteral("Presencial")});
        list->setIsMandatory(false);
        return list;
    }
    auto list = std::make_unique<TopicLandingSnippetViewModel>();
    list->setSelectedUsers({SnippetPostedUsersData{12, std::nullopt, std::nullopt},
                            SnippetPostedUsersData{std::nullopt, QStringLiteral("No id"), std::nullopt}});
    return list;
}

QStringList itemTexts(const QUrl &url)
{
    QStringList texts;
    for (const auto &item : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        texts.append(item.first + QLatin1Char('=') + item.second);
    return texts;
}

QByteArray rowsJson(int first, int count)
{
    QJsonArray rows;
    for (int id = first; id < first + count; ++id)
        rows.append(QJsonObject{{QStringLiteral("id"), id},
                                {QStringLiteral("name"), QStringLiteral("Row %1").arg(id)}});
    return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

QByteArray pageReply(int first, int count, int total)
{
    return R"({"success": true, "data": {"total": )" + QByteArray::number(total) + R"(, "data": )" +
           rowsJson(first, count) + "}}";
}

QList<qint64> rowIds(const TopicLandingListBase &list)
{
    QList<qint64> ids;
    if (const auto *courses = qobject_cast<const TopicLandingCourseViewModel *>(&list))
        for (const CourseLanding &row : courses->courseData())
            ids.append(row.id.value_or(-1));
    if (const auto *events = qobject_cast<const TopicLandingEventViewModel *>(&list))
        for (const topic::Event &row : events->eventData())
            ids.append(row.id.value_or(-1));
    if (const auto *snippets = qobject_cast<const TopicLandingSnippetViewModel *>(&list))
        for (const auto &row : snippets->snippetData())
            ids.append(row->id.value_or(-1));
    if (const auto *paths = qobject_cast<const TopicLandingLearningPathViewModel *>(&list))
        for (const topic::LearningPath &row : paths->learningPathData())
            ids.append(row.id.value_or(-1));
    if (const auto *books = qobject_cast<const TopicLandingBooksViewModel *>(&list))
        for (const TopicBookData &row : books->bookdata())
            ids.append(row.id.value_or(-1));
    return ids;
}

QList<qint64> range(int first, int count)
{
    QList<qint64> ids;
    for (int id = first; id < first + count; ++id)
        ids.append(id);
    return ids;
}

void addMembers()
{
    QTest::addColumn<QString>("member");
    for (const char *member : {"courses", "events", "snippets", "paths", "books"})
        QTest::newRow(member) << QString::fromLatin1(member);
}

} // namespace

class tst_TopicLandingLists : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    TestHttpsServer m_server;
    // The requests the server holds, answered when a test says.
    QList<Responder> m_held;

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
    static bool settled(const TopicLandingListBase &list)
    {
        return waitUntil([&] { return !list.isLoading(); }, 5000);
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
        m_server.setHandler(
            [this](const RecordedRequest &, const Responder &responder) { m_held.append(responder); });
        Console::setSink([](const QString &) {});
    }

    void init()
    {
        AppState::shared().setIsBrantholmStandalone(true);
        signIn();
        KeychainViewModel::sharedInstance().setShowAlert(false);
        m_held.clear();
        m_server.clearRequests();
        for (const QString &key :
             {FilterKeys::selectedCourseCategoryForTopicsLanding(),
              FilterKeys::selectedCourselevelForTopicsLanding(),
              FilterKeys::selectedLearningPathCategoryForTopicsLanding(),
              FilterKeys::selectedLearningPathlevelForTopicsLanding(),
              FilterKeys::selectedBooksCategoryForTopicsLanding(),
              FilterKeys::selectedBookslevelForTopicsLanding(), FilterKeys::selectedTopicsLandingEventType(),
              FilterKeys::selectedTopicsLandingEventIsMadatory(),
              FilterKeys::selectedTopicsLandingSnippetFilterUser()})
            SettingsStore::standard().remove(key);
    }

    void cleanup()
    {
        // Replies still held are answered, so nothing waits on a closed test.
        for (const Responder &responder : std::as_const(m_held))
            if (responder.isValid())
                responder.drop();
        m_held.clear();
    }

    void startingValues_data() { addMembers(); }
    void startingValues()
    {
        QFETCH(QString, member);
        const std::unique_ptr<TopicLandingListBase> list = makeList(member);
        QCOMPARE(list->viewStateCase(), ViewStateCase::loading);
        QCOMPARE(list->page(), 1);
        QCOMPARE(list->filterPage(), 1);
        QCOMPARE(list->total(), 0);
        QVERIFY(!list->isLoading());
        QVERIFY(!list->isfilter());
        QVERIFY(!list->fromMainView());
        QCOMPARE(list->tagName(), QString());
        if (member == QLatin1String("events"))
            QCOMPARE(TopicLandingEventViewModel().selectedEventType(), QStringList{QString()});
    }

    // The request of page 2 of each member, plain and filtered, with the sheet's choices or the
    // stored ones, in both editions.
    void requests_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<bool>("fromMainView");
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("items");
        const QString edition = QStringLiteral("/brantholm/brantholmapi/api/mobile/tags/design");
        const QStringList plain{"page=2", "pageSize=16"};
        const QStringList chosen{"page=2", "pageSize=16", "filters[category][0]=3", "filters[category][1]=7",
                                 "filters[level][0]=0"};
        const QStringList stored{"page=2", "pageSize=16", "filters[category][0]=5", "filters[level][0]=8",
                                 "filters[level][1]=9"};
        struct Member {
            const char *name;
            QString ending;
            QString standalonePrefix;
            QStringList chosen;
            QStringList stored;
        };
        const QList<Member> members{
            {"courses", "/landing-courses", "/api/tags/design", chosen, stored},
            {"events",
             "/landing-events",
             "/api/tags/design",
             {"page=2", "pageSize=16", "filters[type][0]=online", "filters[type][1]=offline"},
             {"page=2", "pageSize=16", "filters[is_mandatory][0]=true", "filters[type][0]=online",
              "filters[type][1]=offline", "filters[type][2]=online"}},
            {"snippets",
             "/landing-snippets",
             "/api/tags/design",
             {"page=2", "pageSize=16", "filters[created_by][0]=12", "filters[created_by][1]=0"},
             {"page=2", "pageSize=16", "filters[created_by][0]=40"}},
            {"paths", "/landing-learning-path", "/api/mobile/tags/design", chosen, stored},
            {"books", "/landing-books", "/api/mobile/tags/design", chosen, stored},
        };
        for (const Member &m : members) {
            for (const bool standalone : {true, false}) {
                const QString path = (standalone ? m.standalonePrefix : edition) + m.ending;
                const char *ed = standalone ? "standalone" : "partner";
                QTest::addRow("%s %s plain", m.name, ed)
                    << m.name << false << true << standalone << path << plain;
                QTest::addRow("%s %s chosen", m.name, ed)
                    << m.name << true << false << standalone << path << m.chosen;
                QTest::addRow("%s %s stored", m.name, ed)
                    << m.name << true << true << standalone << path << m.stored;
            }
        }
    }
    void requests()
    {
        QFETCH(QString, member);
        QFETCH(bool, filtered);
        QFETCH(bool, fromMainView);
        QFETCH(bool, standalone);
        QFETCH(QString, path);
        QFETCH(QStringList, items);
        AppState::shared().setIsBrantholmStandalone(standalone);
        FilterSelections::storeIds(FilterKeys::selectedCourseCategoryForTopicsLanding(), {5});
        FilterSelections::storeIds(FilterKeys::selectedCourselevelForTopicsLanding(), {8, 9});
        FilterSelections::storeIds(FilterKeys::selectedLearningPathCategoryForTopicsLanding(), {5});
        FilterSelections::storeIds(FilterKeys::selectedLearningPathlevelForTopicsLanding(), {8, 9});
        FilterSelections::storeIds(FilterKeys::selectedBooksCategoryForTopicsLanding(), {5});
        FilterSelections::storeIds(FilterKeys::selectedBookslevelForTopicsLanding(), {8, 9});
        // Labels the sheet stored in English, Spanish and Hindi.
        FilterSelections::storeTexts(
            FilterKeys::selectedTopicsLandingEventType(),
            {QStringLiteral("Online"), QStringLiteral("presencial"), QStringLiteral("ऑनलाइन")});
        ZvUserDefault<bool>(false, FilterKeys::selectedTopicsLandingEventIsMadatory()).setWrappedValue(true);
        FilterSelections::storeIds(FilterKeys::selectedTopicsLandingSnippetFilterUser(), {40});

        const std::unique_ptr<TopicLandingListBase> list = makeList(member);
        list->setTagName(QStringLiteral("design"));
        list->setIsfilter(filtered);
        list->setFromMainView(fromMainView);
        const std::optional<URLRequest> request = list->pageRequest(2);
        QVERIFY(request);
        QCOMPARE(request->url->path(QUrl::FullyEncoded), path);
        QCOMPARE(itemTexts(*request->url), items);
        QCOMPARE(request->headers.value(QStringLiteral("Authorization")),
                 std::optional<QString>("Bearer tok-1"));
    }

    void storedValuesOfAnotherTypeAreNoSelection()
    {
        FilterSelections::storeTexts(FilterKeys::selectedCourseCategoryForTopicsLanding(),
                                     {QStringLiteral("3")});
        FilterSelections::storeIds(FilterKeys::selectedTopicsLandingEventType(), {1});
        TopicLandingCourseViewModel courses;
        QVERIFY(courses.passSelectedCategory().isEmpty());
        TopicLandingEventViewModel events;
        QVERIFY(events.passSelectedTypes().isEmpty());
        events.setIsfilter(true);
        events.setFromMainView(true);
        QCOMPARE(events.queryItems(1).size(), 2);
    }

    // The tag is one path segment whatever it holds; a name that is no segment sends nothing.
    void tagNames_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QByteArray>("segment");
        QTest::newRow("blank") << "ux design" << QByteArray("ux%20design");
        QTest::newRow("slash") << "a/../../users" << QByteArray("a%2F..%2F..%2Fusers");
        QTest::newRow("percent") << "100%" << QByteArray("100%25");
        QTest::newRow("escape-like percent") << "a%2Fb" << QByteArray("a%252Fb");
        QTest::newRow("plus") << "c++" << QByteArray("c%2B%2B");
        QTest::newRow("question mark") << "why?" << QByteArray("why%3F");
        QTest::newRow("hindi") << "डिज़ाइन" << QUrl::toPercentEncoding(QStringLiteral("डिज़ाइन"));
    }
    void tagNames()
    {
        QFETCH(QString, tag);
        QFETCH(QByteArray, segment);
        for (const char *member : {"courses", "events", "snippets", "paths", "books"}) {
            const std::unique_ptr<TopicLandingListBase> list = makeList(QString::fromLatin1(member));
            list->setTagName(tag);
            const std::optional<URLRequest> request = list->pageRequest(1);
            QVERIFY(request);
            const QByteArray path =
                request->url->toEncoded(QUrl::RemoveQuery | QUrl::RemoveScheme | QUrl::RemoveAuthority);
            QVERIFY2(path.contains("/tags/" + segment + "/landing-"), path.constData());
            // What the server reads back as the segment is the tag itself.
            const QList<QByteArray> parts = path.split('/');
            QCOMPARE(QUrl::fromPercentEncoding(parts.at(parts.size() - 2)), tag);
        }
    }

    void nameThatIsNoSegmentSendsNothing_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("tag");
        for (const char *member : {"courses", "books"})
            for (const char *tag : {"", ".", ".."})
                QTest::addRow("%s '%s'", member, tag)
                    << QString::fromLatin1(member) << QString::fromLatin1(tag);
    }
    void nameThatIsNoSegmentSendsNothing()
    {
        QFETCH(QString, member);
        QFETCH(QString, tag);
        const std::unique_ptr<TopicLandingListBase> list = makeList(member);
        list->setTagName(tag);
        QVERIFY(!list->pageRequest(1));
        list->refreshStraight();
        QVERIFY(!list->isLoading());
        QCOMPARE(list->viewStateCase(), ViewStateCase::failureWithStatusCode);
        QTest::qWait(50);
        QCOMPARE(m_server.requests().size(), 0);
    }

    // Pages of 16 to the reported total; at the end more asks for nothing, and nothing goes out
    // while a page is on its way.
    void pagesToTheEnd_data() { addMembers(); }
    void pagesToTheEnd()
    {
        QFETCH(QString, member);
        const std::unique_ptr<TopicLandingListBase> list = makeList(member);
        list->setTagName(QStringLiteral("design"));
        int completions = 0;
        list->refresh([&] { ++completions; });
        QVERIFY(list->isLoading());
        QVERIFY(waitForHeld(1));
        // Asking for more while the first page is out sends nothing.
        QVERIFY(QMetaObject::invokeMethod(list.get(), moreOf(member).constData()));
        m_held.at(0).respond(TestResponse::json(200, pageReply(1, 16, 20)));
        QVERIFY(settled(*list));
        QCOMPARE(list->viewStateCase(), ViewStateCase::success);
        QCOMPARE(list->page(), 2);
        QCOMPARE(list->total(), 20);
        QCOMPARE(completions, 1);
        QCOMPARE(m_server.requests().size(), 1);

        const QByteArray more = moreOf(member);
        QVERIFY(QMetaObject::invokeMethod(list.get(), more.constData()));
        QCOMPARE(list->viewStateCase(), ViewStateCase::loadingMore);
        QVERIFY(QMetaObject::invokeMethod(list.get(), more.constData()));
        QVERIFY(waitForHeld(2));
        QCOMPARE(QUrlQuery(QString::fromLatin1(m_server.requests().at(1).rawQuery())).queryItemValue("page"),
                 QStringLiteral("2"));
        m_held.at(1).respond(TestResponse::json(200, pageReply(17, 4, 20)));
        QVERIFY(settled(*list));
        QCOMPARE(rowIds(*list), range(1, 20));
        QCOMPARE(completions, 2);
        QVERIFY(QMetaObject::invokeMethod(list.get(), more.constData()));
        QCOMPARE(list->viewStateCase(), ViewStateCase::success);
        QTest::qWait(50);
        QCOMPARE(m_server.requests().size(), 2);
    }

    // A restart while a page is on its way drops that page when it comes; a filter applied while a
    // plain page is out shows only the filtered rows.
    void supersededRepliesAreDropped_data() { addMembers(); }
    void supersededRepliesAreDropped()
    {
        QFETCH(QString, member);
        const std::unique_ptr<TopicLandingListBase> list = makeList(member);
        list->setTagName(QStringLiteral("design"));
        list->refreshStraight();
        QVERIFY(waitForHeld(1));
        list->setIsfilter(true);
        list->refreshStraight();
        QVERIFY(waitForHeld(2));
        QVERIFY(m_server.requests().at(1).rawQuery().contains("filters"));
        m_held.at(1).respond(TestResponse::json(200, pageReply(100, 2, 2)));
        QVERIFY(settled(*list));
        m_held.at(0).respond(TestResponse::json(200, pageReply(1, 16, 40)));
        QTest::qWait(100);
        QCOMPARE(rowIds(*list), range(100, 2));
        QCOMPARE(list->filterPage(), 2);
        QCOMPARE(list->page(), 1);
    }

    // One request whose envelope holds the page twice is applied once; a row sent again on the next
    // page is held once.
    void doubledDeliveryAppliesOnce_data() { addMembers(); }
    void doubledDeliveryAppliesOnce()
    {
        QFETCH(QString, member);
        const std::unique_ptr<TopicLandingListBase> list = makeList(member);
        list->setTagName(QStringLiteral("design"));
        list->refreshStraight();
        QVERIFY(waitForHeld(1));
        const QByteArray page = R"({"total": 40, "data": )" + rowsJson(1, 16) + "}";
        m_held.at(0).respond(
            TestResponse::json(200, R"({"success": true, "result": )" + page + R"(, "data": )" + page + "}"));
        QVERIFY(settled(*list));
        QCOMPARE(rowIds(*list), range(1, 16));
        QCOMPARE(list->page(), 2);

        // The list moved under the learner: row 16 comes again first on page 2.
        QVERIFY(QMetaObject::invokeMethod(list.get(), moreOf(member).constData()));
        QVERIFY(waitForHeld(2));
        m_held.at(1).respond(TestResponse::json(200, pageReply(16, 16, 40)));
        QVERIFY(settled(*list));
        QCOMPARE(rowIds(*list), range(1, 31));
    }

    // A reply without payload is no data: the rows held stay; with none the kind's own text shows. A
    // real 402 from the server is a failure.
    void replyWithoutPayload_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("emptyText");
        QTest::newRow("courses") << "courses"
                                 << "No course data found";
        QTest::newRow("events") << "events"
                                << "No event data found";
        QTest::newRow("snippets") << "snippets"
                                  << "No snippet data found";
        QTest::newRow("paths") << "paths"
                               << "No learning path data found";
        QTest::newRow("books") << "books"
                               << "No books data found";
    }
    void replyWithoutPayload()
    {
        QFETCH(QString, member);
        QFETCH(QString, emptyText);
        const QByteArray more = moreOf(member);
        const std::unique_ptr<TopicLandingListBase> list = makeList(member);
        list->setTagName(QStringLiteral("design"));
        list->refreshStraight();
        QVERIFY(waitForHeld(1));
        m_held.at(0).respond(TestResponse::json(200, R"({"success": true, "message": "nothing"})"));
        QVERIFY(settled(*list));
        QCOMPARE(list->viewStateCase(), ViewStateCase::noData);
        QCOMPARE(list->viewStateMessage(), emptyText);

        list->refreshStraight();
        QVERIFY(waitForHeld(2));
        m_held.at(1).respond(TestResponse::json(200, pageReply(1, 16, 40)));
        QVERIFY(settled(*list));
        QVERIFY(QMetaObject::invokeMethod(list.get(), more.constData()));
        QVERIFY(waitForHeld(3));
        m_held.at(2).respond(TestResponse::json(200, R"({"success": true})"));
        QVERIFY(settled(*list));
        QCOMPARE(list->viewStateCase(), ViewStateCase::success);
        QCOMPARE(rowIds(*list), range(1, 16));

        list->refreshStraight();
        QVERIFY(waitForHeld(4));
        m_held.at(3).respond(TestResponse::json(402, R"({"success": false, "message": "Payment required"})"));
        QVERIFY(settled(*list));
        QCOMPARE(list->viewStateCase(), ViewStateCase::failure);
    }

    // A 401 signs the learner out, for every list; the list's state stays as it was.
    void refusedSessionSignsOut_data() { addMembers(); }
    void refusedSessionSignsOut()
    {
        QFETCH(QString, member);
        AppState::shared().setIsBrantholmStandalone(false);
        const std::unique_ptr<TopicLandingListBase> list = makeList(member);
        list->setTagName(QStringLiteral("design"));
        list->refreshStraight();
        QVERIFY(waitForHeld(1));
        m_held.at(0).respond(TestResponse::json(401, R"({"message": "Unauthenticated."})"));
        QVERIFY(waitUntil([] { return !Auth::user(); }, 5000));
        QVERIFY(KeychainViewModel::sharedInstance().showAlert());
        QVERIFY(settled(*list));
        QCOMPARE(list->viewStateCase(), ViewStateCase::loading);
    }

    // A book row without its subcategory still shows; a wrong-typed value fails the page at once.
    void bookRowLackingAFieldDecodes()
    {
        TopicLandingBooksViewModel books;
        books.setTagName(QStringLiteral("design"));
        books.refreshStraight();
        QVERIFY(waitForHeld(1));
        m_held.at(0).respond(TestResponse::json(
            200, R"({"success": true, "data": {"total": 1, "data": [{"id": 4, "name": "Type"}]}})"));
        QVERIFY(settled(books));
        QCOMPARE(books.viewStateCase(), ViewStateCase::success);
        QCOMPARE(books.bookdata().at(0).bookSubcategory, std::optional<QString>());

        books.refreshStraight();
        QVERIFY(waitForHeld(2));
        m_held.at(1).respond(TestResponse::json(
            200, R"({"success": true, "data": {"total": 1, "data": [{"id": 4, "is_available": 1}]}})"));
        QVERIFY(settled(books));
        QCOMPARE(books.viewStateCase(), ViewStateCase::failure);
        QVERIFY(books.bookdata().isEmpty());
    }

    // A helpful tap changes the one shared post at once: a second holder sees it, the list announces
    // the row, and the mark goes out once.
    void likeIsSeenByEveryHolder()
    {
        TopicLandingSnippetViewModel snippets;
        snippets.setTagName(QStringLiteral("design"));
        snippets.refreshStraight();
        QVERIFY(waitForHeld(1));
        m_held.at(0).respond(TestResponse::json(
            200, R"({"success": true, "data": {"total": 1, "data": [{"id": 9, "likes_count": 2}]}})"));
        QVERIFY(settled(snippets));
        const std::shared_ptr<topic::Snippet> card = snippets.snippetData().at(0);
        QSignalSpy changed(snippets.rowsModel(), &QAbstractItemModel::dataChanged);
        SnippetReviewVM review;
        QVERIFY(snippets.setLiked(0, &review));
        QCOMPARE(card->isCurrentUserLikedThePost, std::optional<bool>(true));
        QCOMPARE(card->likesCount, std::optional<qint64>(3));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(snippets.rowsModel()->data(snippets.rowsModel()->index(0), Qt::UserRole + 5).toBool(), true);
        QVERIFY(waitForHeld(2));
        QVERIFY(m_server.requests().at(1).path().endsWith("/learning-snippets/9/mark-as-helpful"));
        m_held.at(1).respond(TestResponse::json(200, R"({"success": true, "result": true})"));
        QVERIFY(waitUntil([&] { return changed.size() == 2; }, 5000));
        QCOMPARE(card->likesCount, std::optional<qint64>(3));
    }

    // A failed page is asked for again by retry, and the counters stay.
    void retryAsksForTheFailedPageAgain()
    {
        TopicLandingEventViewModel events;
        events.setTagName(QStringLiteral("design"));
        events.refreshStraight();
        QVERIFY(waitForHeld(1));
        m_held.at(0).respond(TestResponse::json(200, pageReply(1, 16, 40)));
        QVERIFY(settled(events));
        events.fetchMoreEvents();
        QVERIFY(waitForHeld(2));
        m_held.at(1).respond(TestResponse::json(500, R"({"message": "Server Error"})"));
        QVERIFY(settled(events));
        QCOMPARE(events.viewStateCase(), ViewStateCase::failure);
        events.retry();
        QCOMPARE(events.viewStateCase(), ViewStateCase::loading);
        QVERIFY(waitForHeld(3));
        QCOMPARE(QUrlQuery(QString::fromLatin1(m_server.requests().at(2).rawQuery())).queryItemValue("page"),
                 QStringLiteral("2"));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_TopicLandingLists)
#include "tst_TopicLandingLists.moc"
