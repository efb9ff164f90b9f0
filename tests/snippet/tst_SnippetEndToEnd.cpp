// The snippet view models against the demo server: the plain list paged to its end (the snippet with
// an unknown media source left out, a repeated row shown once, nothing asked after the last page),
// search, the filter from the saved choice and from the sheet's, retry and search in filtered mode,
// restarted lists dropping held pages, the filtered request's items escaped, sign-out on a surviving
// 401 only; helpful marks on the server and put back on failure; one snippet by id with its states;
// posting with pictures and assigning a snippet and an event.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "snippet/AddSnippetQuery.h"
#include "snippet/AssignEventQuery.h"
#include "snippet/AssignSnippetQuery.h"
#include "snippet/SnippetReviewVM.h"
#include "snippet/SnippetViewModel.h"
#include "snippet/UniversalSnippetViewModel.h"

#include <QImage>
#include <QSet>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

namespace {

const QString listRoute = QStringLiteral("browseSnippet");
constexpr int timeoutMs = 15000;
// Published in the seed; one of them (id 160) has a media source the client does not know.
constexpr int publishedSnippets = 53;
constexpr int shownSnippets = 52;
// A seeded event.
constexpr qint64 eventId = 501;

QString item(const LoggedRequest &request, const QString &name)
{
    for (const auto &pair : QUrlQuery(request.query).queryItems(QUrl::FullyDecoded))
        if (pair.first == name)
            return pair.second;
    return QString();
}

bool settled(const SnippetViewModel &list)
{
    return !list.isLoading() && list.viewStateCase() != ViewStateCase::loading &&
           list.viewStateCase() != ViewStateCase::loadingMore;
}

QList<qint64> listedIds(const SnippetViewModel &list)
{
    QList<qint64> ids;
    for (const SharedSnippet &snippet : list.snippets())
        ids << snippet->id.value_or(-1);
    return ids;
}

void pageToTheEnd(SnippetViewModel &list)
{
    for (int guard = 0; guard < 10 && list.snippetModel()->hasMore(list.isfilter() ? 1 : 0); ++guard) {
        if (list.isfilter())
            list.fetchMoreFilterSnippets();
        else
            list.fetchMoreSnippets();
        QTRY_VERIFY_WITH_TIMEOUT(settled(list), timeoutMs);
    }
}

DemoFault customBody(const QString &route, const QByteArray &body)
{
    DemoFault fault = DemoFault::brokenBody(route, QStringLiteral("custom"));
    fault.customBody = body;
    fault.contentType = "application/json";
    return fault;
}

} // namespace

class TestSnippetEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

    void firstPage(SnippetViewModel &list)
    {
        list.refresh([] {});
        QTRY_VERIFY_WITH_TIMEOUT(settled(list), timeoutMs);
    }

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
        QVERIFY(m_server.clearFaults());
        QVERIFY(m_server.clearRepeatRows());
        QVERIFY(m_server.clearRequests());
    }

    void cleanup() { m_app.endTest(); }

    void thePlainListPagesToItsEnd()
    {
        SnippetViewModel list;
        int completions = 0;
        list.refresh([&] { ++completions; });
        QVERIFY(list.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(settled(list), timeoutMs);
        QCOMPARE(list.viewStateCase(), ViewStateCase::success);
        QCOMPARE(list.snippets().size(), 16);
        pageToTheEnd(list);
        QCOMPARE(list.viewStateCase(), ViewStateCase::success);
        QCOMPARE(list.total(), qint64(publishedSnippets));
        // The snippet whose media source is unknown is left out; the rest of its page is shown.
        QCOMPARE(list.snippets().size(), shownSnippets);
        QVERIFY(!listedIds(list).contains(160));
        QVERIFY(listedIds(list).contains(101) && listedIds(list).contains(152));
        QCOMPARE(completions, 4);
        const QList<LoggedRequest> sent = m_server.requestsTo(listRoute);
        QCOMPARE(sent.size(), 4);
        for (int i = 0; i < sent.size(); ++i) {
            QCOMPARE(item(sent.at(i), QStringLiteral("page")), QString::number(i + 1));
            QCOMPARE(item(sent.at(i), QStringLiteral("pageSize")), QStringLiteral("16"));
            // The search goes also when it is empty.
            QVERIFY(QUrlQuery(sent.at(i).query).hasQueryItem(QStringLiteral("search")));
        }
        // After the last page nothing more is asked for.
        list.fetchMoreSnippets();
        QCOMPARE(list.viewStateCase(), ViewStateCase::success);
        QCOMPARE(m_server.requestsTo(listRoute).size(), 4);
        // Every seeded liked flag arrives: true, false and left out.
        QSet<int> flags;
        for (const SharedSnippet &snippet : list.snippets())
            flags.insert(snippet->isCurrentUserLikedThePost ? int(*snippet->isCurrentUserLikedThePost) : -1);
        QCOMPARE(flags, (QSet<int>{-1, 0, 1}));
    }

    void aRepeatedRowIsShownOnce()
    {
        QVERIFY(m_server.repeatRows(listRoute, 1));
        SnippetViewModel list;
        firstPage(list);
        list.fetchMoreSnippets();
        QTRY_VERIFY_WITH_TIMEOUT(settled(list), timeoutMs);
        const QList<qint64> ids = listedIds(list);
        QCOMPARE(QSet<qint64>(ids.begin(), ids.end()).size(), ids.size());
        QCOMPARE(ids.size(), 31);
    }

    void searchSendsTheTextAndRestartsBothCounters()
    {
        SnippetViewModel list;
        firstPage(list);
        list.fetchMoreSnippets();
        QTRY_VERIFY_WITH_TIMEOUT(settled(list), timeoutMs);
        QCOMPARE(list.page(), 3);
        list.setSearchText(QStringLiteral("Seal numbers"));
        list.searchSnippets();
        QCOMPARE(list.viewStateCase(), ViewStateCase::loading);
        QCOMPARE(list.snippets().size(), 0);
        QCOMPARE(list.filterPage(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(settled(list), timeoutMs);
        QCOMPARE(list.viewStateCase(), ViewStateCase::success);
        for (const SharedSnippet &snippet : list.snippets())
            QVERIFY(snippet->description->contains(QStringLiteral("Seal numbers")));
        const LoggedRequest last = m_server.requestsTo(listRoute).constLast();
        QCOMPARE(item(last, QStringLiteral("search")), QStringLiteral("Seal numbers"));
        QCOMPARE(item(last, QStringLiteral("page")), QStringLiteral("1"));
        // A search that finds nothing is the empty state.
        list.setSearchText(QStringLiteral("no such words"));
        list.searchSnippets();
        QTRY_VERIFY_WITH_TIMEOUT(settled(list), timeoutMs);
        QCOMPARE(list.viewStateCase(), ViewStateCase::noData);
        QCOMPARE(list.viewStateMessage(), QStringLiteral("No snippet data found"));
    }

    // The empty list says so in the learner's language: the catalogue's text, never an English literal.
    void theEmptyTextIsInTheLearnersLanguage_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::newRow("English") << SelectedLanguage::english;
        QTest::newRow("Spanish") << SelectedLanguage::spanish;
        QTest::newRow("Hindi") << SelectedLanguage::hindi;
    }
    void theEmptyTextIsInTheLearnersLanguage()
    {
        QFETCH(SelectedLanguage, language);
        LocalizationManager::shared().setLanguage(language);
        SnippetViewModel list;
        list.setSearchText(QStringLiteral("no such words"));
        list.searchSnippets();
        QTRY_VERIFY_WITH_TIMEOUT(settled(list), timeoutMs);
        const QString shown = list.viewStateMessage();
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QCOMPARE(list.viewStateCase(), ViewStateCase::noData);
        const std::optional<QString> catalogue =
            LocalizationManager::textIn(language, [] { return qtTrId("noSnippetDataFound"); });
        QVERIFY(catalogue);
        QCOMPARE(shown, *catalogue);
        QCOMPARE(shown == QStringLiteral("No snippet data found"), language == SelectedLanguage::english);
    }

    void theFilterFromTheSavedAndTheSheetsChoice_data()
    {
        QTest::addColumn<bool>("fromMainView");
        QTest::newRow("saved choice") << true;
        QTest::newRow("sheet's choice") << false;
    }
    void theFilterFromTheSavedAndTheSheetsChoice()
    {
        QFETCH(bool, fromMainView);
        SnippetViewModel list;
        if (fromMainView) {
            FilterSelections::storeIds(FilterKeys::selectedSnippetFilterUser(), {2, 4});
            FilterSelections::storeTexts(FilterKeys::selectedSnippetTags(), {QStringLiteral("Safety")});
        } else {
            list.selectedUsers = {SnippetPostedUsersData{2, QStringLiteral("Ravi"), true},
                                  SnippetPostedUsersData{4, QStringLiteral("Jonas"), true}};
            list.selectedTags = {BrowseFilterTagsData{1, QStringLiteral("Safety"), false, true}};
        }
        list.setIsfilter(true);
        list.setFromMainView(fromMainView);
        list.refreshStraight();
        QTRY_VERIFY_WITH_TIMEOUT(settled(list), timeoutMs);
        pageToTheEnd(list);
        QCOMPARE(list.viewStateCase(), ViewStateCase::success);
        QVERIFY(!list.snippets().isEmpty());
        for (const SharedSnippet &snippet : list.snippets()) {
            QVERIFY(snippet->createdUser == QStringLiteral("Ravi Menon") ||
                    snippet->createdUser == QStringLiteral("Jonas Berg"));
            QVERIFY(snippet->tags->contains(QStringLiteral("Safety")));
        }
        const LoggedRequest first = m_server.requestsTo(listRoute).constFirst();
        const QList<QPair<QString, QString>> items = QUrlQuery(first.query).queryItems(QUrl::FullyDecoded);
        QStringList names;
        for (const auto &pair : items)
            names << pair.first + QLatin1Char('=') + pair.second;
        QCOMPARE(names, QStringList({"search=", "page=1", "pageSize=16", "filters[created_by][0]=2",
                                     "filters[created_by][1]=4", "filters[tags][0]=Safety"}));
    }

    void theFilteredItemsAreEscaped()
    {
        SnippetViewModel list;
        list.selectedTags = {BrowseFilterTagsData{9, QStringLiteral("C++ & R&D"), false, true}};
        list.setIsfilter(true);
        list.refreshStraight();
        QTRY_VERIFY_WITH_TIMEOUT(settled(list), timeoutMs);
        QCOMPARE(list.viewStateCase(), ViewStateCase::success);
        for (const SharedSnippet &snippet : list.snippets())
            QVERIFY(snippet->tags->contains(QStringLiteral("C++ & R&D")));
        const LoggedRequest sent = m_server.requestsTo(listRoute).constFirst();
        // "+" as %2B and "&" as %26: the server reads the whole tag back.
        QVERIFY2(sent.query.contains(QStringLiteral("=C%2B%2B%20%26%20R%26D")), qPrintable(sent.query));
    }

    void aWrongTypeInTheSavedChoiceGivesAnEmptyList()
    {
        FilterSelections::storeTexts(FilterKeys::selectedSnippetFilterUser(), {QStringLiteral("2")});
        FilterSelections::storeIds(FilterKeys::selectedSnippetTags(), {3});
        SnippetViewModel list;
        QCOMPARE(list.passSelectedUser(), QList<qint64>());
        QCOMPARE(list.passSelectedTags(), QStringList());
    }

    // A failed filtered page is asked for again filtered, by retry() and by a search.
    void retryAndSearchInFilteredModeStayFiltered()
    {
        SnippetViewModel list;
        list.selectedUsers = {SnippetPostedUsersData{3, QStringLiteral("Lucía"), true}};
        list.setIsfilter(true);
        DemoFault failing = DemoFault::forcedStatus(listRoute, 500);
        failing.times = 1;
        QVERIFY(m_server.addFault(failing));
        list.refreshStraight();
        QTRY_VERIFY_WITH_TIMEOUT(settled(list), timeoutMs);
        QCOMPARE(list.viewStateCase(), ViewStateCase::failure);
        QVERIFY(!signedOut());
        list.retry();
        QCOMPARE(list.viewStateCase(), ViewStateCase::loading);
        QTRY_VERIFY_WITH_TIMEOUT(settled(list), timeoutMs);
        QCOMPARE(list.viewStateCase(), ViewStateCase::success);
        for (const SharedSnippet &snippet : list.snippets())
            QCOMPARE(snippet->createdUser, std::optional<QString>(QStringLiteral("Lucía Ortega")));
        list.setSearchText(QStringLiteral("Tip"));
        list.searchSnippets();
        QTRY_VERIFY_WITH_TIMEOUT(settled(list), timeoutMs);
        for (const SharedSnippet &snippet : list.snippets())
            QCOMPARE(snippet->createdUser, std::optional<QString>(QStringLiteral("Lucía Ortega")));
        for (const LoggedRequest &sent : m_server.requestsTo(listRoute))
            QCOMPARE(item(sent, QStringLiteral("filters[created_by][0]")), QStringLiteral("3"));
    }

    // With the replies held, a restart drops the page that was on its way, plain or filtered.
    void aRestartedListDropsTheHeldPage_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::newRow("plain") << false;
        QTest::newRow("filtered") << true;
    }
    void aRestartedListDropsTheHeldPage()
    {
        QFETCH(bool, filtered);
        SnippetViewModel list;
        list.setIsfilter(filtered);
        if (filtered)
            list.selectedUsers = {SnippetPostedUsersData{2, QStringLiteral("Ravi"), true}};
        QVERIFY(m_server.addFault(DemoFault::holdUntilCount(listRoute, 2)));
        list.refreshStraight();
        QVERIFY(QTest::qWaitFor([&] { return m_server.heldReplies() == 1; }, timeoutMs));
        // A new filter: only Lucía's snippets now.
        list.selectedUsers = {SnippetPostedUsersData{3, QStringLiteral("Lucía"), true}};
        list.setIsfilter(true);
        list.refreshStraight();
        QTRY_VERIFY_WITH_TIMEOUT(settled(list), timeoutMs);
        QVERIFY(QTest::qWaitFor([&] { return m_server.heldReplies() == 0; }, timeoutMs));
        QTest::qWait(0);
        QCOMPARE(list.viewStateCase(), ViewStateCase::success);
        QCOMPARE(list.filterPage(), 2);
        for (const SharedSnippet &snippet : list.snippets())
            QCOMPARE(snippet->createdUser, std::optional<QString>(QStringLiteral("Lucía Ortega")));
        QCOMPARE(m_server.requestsTo(listRoute).size(), 2);
    }

    void onlyASurviving401SignsOut_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<bool>("signsOut");
        QTest::addColumn<int>("state");
        const DemoFault noData = customBody(listRoute, R"({"success": true, "message": "nothing"})");
        QTest::newRow("plain 401") << false << DemoFault::forcedStatus(listRoute, 401) << true
                                   << int(ViewStateCase::loading);
        QTest::newRow("filtered 401")
            << true << DemoFault::forcedStatus(listRoute, 401) << true << int(ViewStateCase::loading);
        QTest::newRow("plain, no data") << false << noData << false << int(ViewStateCase::noData);
        QTest::newRow("filtered, no data") << true << noData << false << int(ViewStateCase::noData);
        QTest::newRow("filtered, real 402")
            << true << DemoFault::forcedStatus(listRoute, 402) << false << int(ViewStateCase::failure);
        QTest::newRow("not JSON") << true << DemoFault::brokenBody(listRoute, QStringLiteral("html")) << false
                                  << int(ViewStateCase::failure);
    }
    void onlyASurviving401SignsOut()
    {
        QFETCH(bool, filtered);
        QFETCH(DemoFault, fault);
        QFETCH(bool, signsOut);
        QFETCH(int, state);
        QVERIFY(m_server.addFault(fault));
        SnippetViewModel list;
        list.setIsfilter(filtered);
        QSignalSpy states(&list, &SnippetViewModel::viewStateChanged);
        list.refreshStraight();
        QTRY_VERIFY_WITH_TIMEOUT(!list.isLoading(), timeoutMs);
        QTest::qWait(50);
        QCOMPARE(signedOut(), signsOut);
        QCOMPARE(int(list.viewStateCase()), state);
        // One answer: the restart's loading, then at most one more state.
        QVERIFY(states.size() <= 2);
    }

    void helpfulMarksChangeTheServersCount()
    {
        SnippetViewModel list;
        SnippetReviewVM review;
        firstPage(list);
        // 102 is not marked by the demo learner.
        const int row = int(listedIds(list).indexOf(102));
        QVERIFY(row >= 0);
        const qint64 before = list.snippets().at(row)->likesCount.value_or(0);
        QVERIFY(list.toggleHelpful(row, &review));
        QCOMPARE(list.snippets().at(row)->likesCount, std::optional<qint64>(before + 1));
        QCOMPARE(list.snippets().at(row)->isCurrentUserLikedThePost, std::optional<bool>(true));
        // A second tap while the first is on its way does nothing.
        QVERIFY(!list.toggleHelpful(row, &review));
        QSignalSpy answered(&review, &SnippetReviewVM::helpfulAnswered);
        QVERIFY(answered.wait(timeoutMs));
        QCOMPARE(answered.constFirst().at(1).toBool(), true);
        QVERIFY(review.likedORNot());

        SnippetViewModel reloaded;
        firstPage(reloaded);
        const int again = int(listedIds(reloaded).indexOf(102));
        QCOMPARE(reloaded.snippets().at(again)->likesCount, std::optional<qint64>(before + 1));
        QCOMPARE(reloaded.snippets().at(again)->isCurrentUserLikedThePost, std::optional<bool>(true));
        // Unmarking takes it back.
        QVERIFY(reloaded.toggleHelpful(again, &review));
        QVERIFY(answered.wait(timeoutMs));
        SnippetViewModel third;
        firstPage(third);
        QCOMPARE(third.snippets().at(int(listedIds(third).indexOf(102)))->likesCount,
                 std::optional<qint64>(before));
        const QList<LoggedRequest> marks = m_server.requestsTo(QStringLiteral("reviewSnippet"));
        QCOMPARE(marks.size(), 2);
        QVERIFY2(marks.at(0).body.contains(QStringLiteral("\"is_liked\":true")) ||
                     marks.at(0).body.contains(QStringLiteral("\"is_liked\": true")),
                 qPrintable(marks.at(0).body));
    }

    void aFailedMarkPutsTheCountBack()
    {
        SnippetViewModel list;
        SnippetReviewVM review;
        firstPage(list);
        const int row = int(listedIds(list).indexOf(102));
        const std::optional<qint64> before = list.snippets().at(row)->likesCount;
        const std::optional<bool> flag = list.snippets().at(row)->isCurrentUserLikedThePost;
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("reviewSnippet"), 500)));
        QSignalSpy failed(&list, &SnippetViewModel::helpfulFailed);
        QSignalSpy changed(list.snippetModel(), &QAbstractItemModel::dataChanged);
        QVERIFY(list.toggleHelpful(row, &review));
        QVERIFY(failed.wait(timeoutMs));
        QVERIFY(!failed.constFirst().at(0).toString().isEmpty());
        QCOMPARE(list.snippets().at(row)->likesCount, before);
        QCOMPARE(list.snippets().at(row)->isCurrentUserLikedThePost, flag);
        QCOMPARE(list.snippetModel()->data(list.snippetModel()->index(row), Qt::UserRole + 4).toLongLong(),
                 before.value_or(0));
        QCOMPARE(changed.size(), 2);
        QVERIFY(!signedOut());
    }

    void oneSnippetByIdAndItsStates_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("forced");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("statusCode");
        QTest::addColumn<int>("requests");
        QTest::newRow("found") << qint64(104) << 0 << int(ViewStateCase::success) << 0 << 1;
        QTest::newRow("deleted") << qint64(161) << 0 << int(ViewStateCase::failureWithStatusCode) << 404 << 1;
        QTest::newRow("withdrawn") << qint64(162) << 0 << int(ViewStateCase::failureWithStatusCode) << 400
                                   << 1;
        QTest::newRow("422") << qint64(104) << 422 << int(ViewStateCase::failure) << 0 << 1;
        QTest::newRow("500") << qint64(104) << 500 << int(ViewStateCase::failure) << 0 << 1;
        QTest::newRow("unknown source") << qint64(160) << 0 << int(ViewStateCase::failure) << 0 << 1;
        QTest::newRow("no id") << qint64(0) << 0 << int(ViewStateCase::failureWithStatusCode) << 404 << 0;
    }
    void oneSnippetByIdAndItsStates()
    {
        QFETCH(qint64, id);
        QFETCH(int, forced);
        QFETCH(int, state);
        QFETCH(int, statusCode);
        QFETCH(int, requests);
        if (forced)
            QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("snippetDetail"), forced)));
        UniversalSnippetViewModel loader;
        QCOMPARE(loader.viewStateCase(), ViewStateCase::loading);
        loader.getSnippetDetails(id);
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading() && loader.viewStateCase() != ViewStateCase::loading,
                                 timeoutMs);
        QCOMPARE(int(loader.viewStateCase()), state);
        QCOMPARE(loader.statusCode(), statusCode);
        QVERIFY(!signedOut());
        QCOMPARE(m_server.requestsTo(QStringLiteral("snippetDetail")).size(), requests);
        if (state == int(ViewStateCase::success)) {
            QCOMPARE(loader.universalSnippetData()->id, std::optional<qint64>(id));
            QVERIFY(loader.universalSnippetData()->createdBy.has_value());
        }
    }

    void aSecondLoadKeepsTheStateUntilItsAnswer()
    {
        UniversalSnippetViewModel loader;
        loader.getSnippetDetails(104);
        QTRY_COMPARE_WITH_TIMEOUT(loader.viewStateCase(), ViewStateCase::success, timeoutMs);
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("snippetDetail"), 401)));
        loader.getSnippetDetails(104);
        QVERIFY(loader.isLoading());
        QCOMPARE(loader.viewStateCase(), ViewStateCase::success);
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading(), timeoutMs);
        QVERIFY(signedOut());
        QCOMPARE(loader.viewStateCase(), ViewStateCase::success);
    }

    // A late reply for the snippet asked for first never replaces the one asked for since: the screen
    // shows the latest id, whichever reply comes last.
    void aLateReplyForAnEarlierIdIsDropped()
    {
        DemoFault late = DemoFault::delay(QStringLiteral("snippetDetail"), 1500);
        late.times = 1;
        QVERIFY(m_server.addFault(late));
        UniversalSnippetViewModel loader;
        loader.getSnippetDetails(104);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestsTo(QStringLiteral("snippetDetail")).size(), 1, timeoutMs);
        loader.getSnippetDetails(102);
        QTRY_COMPARE_WITH_TIMEOUT(loader.viewStateCase(), ViewStateCase::success, timeoutMs);
        QCOMPARE(loader.universalSnippetData()->id, std::optional<qint64>(102));
        // Both replies are in once nothing is on its way any more.
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading(), timeoutMs);
        QCOMPARE(m_server.requestsTo(QStringLiteral("snippetDetail")).size(), 2);
        QCOMPARE(loader.universalSnippetData()->id, std::optional<qint64>(102));
    }

    // The detail card's helpful button, on the loader's shared record: kept on success, put back on a
    // failure.
    void theDetailsHelpfulMark_data()
    {
        QTest::addColumn<int>("forced");
        QTest::newRow("accepted") << 0;
        QTest::newRow("500") << 500;
    }
    void theDetailsHelpfulMark()
    {
        QFETCH(int, forced);
        UniversalSnippetViewModel loader;
        SnippetReviewVM review;
        loader.getSnippetDetails(102);
        QTRY_COMPARE_WITH_TIMEOUT(loader.viewStateCase(), ViewStateCase::success, timeoutMs);
        const SharedUniversalSnippet shown = loader.universalSnippetData();
        const std::optional<qint64> before = shown->likesCount;
        QCOMPARE(shown->isCurrentUserLikedThePost, std::optional<bool>(false));
        if (forced)
            QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("reviewSnippet"), forced)));
        QSignalSpy failed(&loader, &UniversalSnippetViewModel::helpfulFailed);
        QSignalSpy answered(&review, &SnippetReviewVM::helpfulAnswered);
        QVERIFY(loader.toggleHelpful(&review));
        QVERIFY(loader.liked());
        QCOMPARE(shown->likesCount, std::optional<qint64>(before.value_or(0) + 1));
        QVERIFY(!loader.toggleHelpful(&review));
        QVERIFY(answered.wait(timeoutMs));
        QCOMPARE(failed.size(), forced ? 1 : 0);
        QCOMPARE(loader.liked(), !forced);
        QCOMPARE(shown->likesCount, forced ? before : std::optional<qint64>(before.value_or(0) + 1));
        UniversalSnippetViewModel again;
        again.getSnippetDetails(102);
        QTRY_COMPARE_WITH_TIMEOUT(again.viewStateCase(), ViewStateCase::success, timeoutMs);
        QCOMPARE(again.universalSnippetData()->likesCount, shown->likesCount);
    }

    void postingWithTwoPicturesArrivesAsMultipart()
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const std::optional<URLRequest> request = Service::makeFormURLRequest(
            QStringLiteral("/learning-snippets"),
            AddSnippetQuery{QStringLiteral("Two pictures"), {QStringLiteral("Safety")}, {8}, QString()},
            HTTPMethod::post(), {picture, picture});
        QVERIFY(request);
        std::optional<Result<QJsonObject, ServiceError>> answer;
        Service::urlResultWithQueriesAsArray<QJsonObject>(
            *request, false,
            [&](Result<QJsonObject, ServiceError> result, std::optional<int>) { answer = result; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), timeoutMs);
        QVERIFY(answer->isSuccess());
        QCOMPARE(answer->value().value(QStringLiteral("images")).toInt(), 2);
        const LoggedRequest sent = m_server.requestsTo(QStringLiteral("addSnippet")).constFirst();
        QVERIFY(sent.header(QStringLiteral("Content-Type"))
                    .startsWith(QStringLiteral("multipart/form-data; boundary=")));
        QVERIFY2(sent.body.startsWith(QStringLiteral("content_image_file[0][file]=<file")),
                 qPrintable(sent.body));
        QVERIFY(sent.body.contains(QStringLiteral("content_image_file[1][file]=<file")));
        QVERIFY(sent.body.contains(
            QStringLiteral("description=Two pictures&tags[]=Safety&restricted_group[]=8")));
        QVERIFY(!sent.body.contains(QStringLiteral("content_video_url")));

        // The post's pictures are kept and served at the addresses its details name.
        const qint64 posted = answer->value().value(QStringLiteral("id")).toInteger();
        const DemoServerProcess::Reply details =
            m_server.send("GET", QStringLiteral("/api/mobile/learning-snippets/%1/details").arg(posted), {},
                          {{"Authorization", "Bearer " + Auth::token().value_or(QString()).toLatin1()}});
        QCOMPARE(details.status, 200);
        const QJsonArray materials = details.json().value("result").toObject().value("materials").toArray();
        QCOMPARE(materials.size(), 2);
        for (const QJsonValue &material : materials) {
            const QUrl address(material.toObject().value("material_url").toString());
            QCOMPARE(address.host(), m_server.host());
            const DemoServerProcess::Reply served = m_server.send("GET", address.path());
            QCOMPARE(served.status, 200);
            QImage back;
            QVERIFY(back.loadFromData(served.body));
            QCOMPARE(back.size(), picture.size());
            // As the app sent it, a JPEG: the colour within its rounding.
            const QColor colour = back.pixelColor(3, 3);
            const QColor drawn(Qt::darkCyan);
            QVERIFY2(qAbs(colour.red() - drawn.red()) <= 4 && qAbs(colour.green() - drawn.green()) <= 4 &&
                         qAbs(colour.blue() - drawn.blue()) <= 4,
                     qPrintable(colour.name()));
        }
    }

    void assigningASnippetAndAnEventSendsBodyAndQueryItems_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("body");
        QTest::newRow("snippet")
            << "assignSnippet"
            << "description=Worth%20a%20read&due_date=2024-08-15&priority=2&users%5B%5D=3";
        QTest::newRow("event") << "assigEvent"
                               << "description=Join%20us&priority=1&users%5B%5D=3&users%5B%5D=6";
    }
    void assigningASnippetAndAnEventSendsBodyAndQueryItems()
    {
        QFETCH(QString, route);
        QFETCH(QString, body);
        std::optional<bool> succeeded;
        const auto done = [&](Result<std::optional<bool>, ServiceError> result, std::optional<int>) {
            succeeded = result.isSuccess();
        };
        if (route == QLatin1String("assignSnippet"))
            Service::urlResult<std::optional<bool>>(
                API::assignSnippet(
                    104,
                    AssignSnippetQuery{QStringLiteral("Worth a read"), {3}, 2, QStringLiteral("2024-08-15")}),
                false, done, ReplyKind::acknowledgement);
        else
            Service::urlResult<std::optional<bool>>(
                API::assigEvent(eventId, AssignEventQuery{QStringLiteral("Join us"), {3, 6}, 1}), false, done,
                ReplyKind::acknowledgement);
        QTRY_VERIFY_WITH_TIMEOUT(succeeded.has_value(), timeoutMs);
        const QList<LoggedRequest> sent = m_server.requestsTo(route);
        QCOMPARE(sent.size(), 1);
        QVERIFY2(*succeeded, qPrintable(sent.constFirst().body));
        QCOMPARE(QUrl::fromPercentEncoding(sent.constFirst().body.toUtf8()),
                 QUrl::fromPercentEncoding(body.toUtf8()));
        // The same fields also go as query items, as the route table has them.
        QVERIFY(QUrlQuery(sent.constFirst().query).hasQueryItem(QStringLiteral("description")));
        QVERIFY(QUrlQuery(sent.constFirst().query).hasQueryItem(QStringLiteral("priority")));
        QVERIFY(QUrlQuery(sent.constFirst().query).hasQueryItem(QStringLiteral("users")));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestSnippetEndToEnd)
#include "tst_SnippetEndToEnd.moc"
