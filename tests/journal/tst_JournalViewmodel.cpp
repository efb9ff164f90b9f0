// The journal's view model over pages handed in by hand: each entry once where it first came, paging
// that stops at the total (an absent one counting 0), a page-1 merge on appearance that keeps what is
// shown, a refresh that drops the page it superseded, retry of a failed page, the page asked for next
// when the last shown block comes into view (a page ending in a review entry included), and the linked
// to-dos' states, with only a surviving 401 signing out and no request for an entry without id.

#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "journal/JournalViewmodel.h"
#include "kit/Console.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace viewmodelHelpers {

JournalData journalEntry(qint64 id, std::optional<qint64> review = std::nullopt)
{
    JournalData data;
    data.id = id;
    data.updatedAt = QStringLiteral("2026-03-05T09:30:00.000Z");
    data.performanceReviewId = review;
    return data;
}

JournalResult pageOf(const QList<qint64> &ids, std::optional<qint64> total)
{
    JournalResult result;
    for (qint64 id : ids)
        result.data.append(journalEntry(id));
    result.total = total;
    return result;
}

QList<qint64> idsOf(const QList<JournalData> &rows)
{
    QList<qint64> ids;
    for (const JournalData &row : rows)
        ids.append(row.id);
    return ids;
}

using Reply = JournalViewmodel::PageReply;

// Pages held until the test answers them, in the order asked.
struct Pages {
    QList<int> asked;
    QList<Reply> replies;

    JournalViewmodel::PageSource source()
    {
        return [this](bool, int number, Reply reply) {
            asked.append(number);
            replies.append(std::move(reply));
        };
    }
    void answer(int at, const JournalResult &result) const
    {
        replies.at(at)(Result<JournalResult, ServiceError>::success(result), 200);
    }
    void fail(int at, std::optional<int> status) const
    {
        replies.at(at)(Result<JournalResult, ServiceError>::failure(
                           ServiceError::serverError(AnyError(), QStringLiteral("failed"))),
                       status);
    }
};

ServiceError failed()
{
    return ServiceError::serverError(AnyError(), QStringLiteral("failed"));
}

} // namespace viewmodelHelpers

using namespace viewmodelHelpers;

class tst_JournalViewmodel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void init()
    {
        User user;
        user.token = QStringLiteral("token");
        Auth::setUser(user);
        KeychainViewModel::sharedInstance().setShowAlert(false);
    }

    // Entry 7 on pages 1 and 2: once, where it first came; the pages' rows reach the total, so no page
    // is asked for after the last.
    void repeatsAreKeptOnceAndPagingEndsAtTheTotal()
    {
        JournalViewmodel model;
        Pages pages;
        model.setPageSource(pages.source());
        QCOMPARE(model.viewStateCase(), ViewStateCase::loading);
        model.fetchDatas();
        QVERIFY(model.isLoading());
        pages.answer(0, pageOf({5, 6, 7}, 6));
        QVERIFY(!model.isLoading());
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        model.fetchMoreJounals();
        QCOMPARE(model.viewStateCase(), ViewStateCase::loadingMore);
        QCOMPARE(pages.asked, (QList<int>{1, 2}));
        pages.answer(1, pageOf({7, 8, 9}, 6));
        QCOMPARE(idsOf(model.journalEntries()), (QList<qint64>{5, 6, 7, 8, 9}));
        model.fetchMoreJounals();
        QCOMPARE(pages.asked.size(), 2);
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
    }

    void absentTotalEndsPaging()
    {
        JournalViewmodel model;
        Pages pages;
        model.setPageSource(pages.source());
        model.fetchDatas();
        pages.answer(0, pageOf({1, 2}, std::nullopt));
        QCOMPARE(model.total(), 0);
        model.fetchMoreJounals();
        QCOMPARE(pages.asked.size(), 1);
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
    }

    void anEmptyFirstPageIsTheEmptyState()
    {
        JournalViewmodel model;
        Pages pages;
        model.setPageSource(pages.source());
        model.fetchDatas();
        pages.answer(0, pageOf({}, 0));
        QCOMPARE(model.viewStateCase(), ViewStateCase::noData);
        QCOMPARE(model.listPage(), QStringLiteral("empty"));
    }

    // One page in flight: a second ask before the reply sends nothing.
    void oneNextPageInFlight()
    {
        JournalViewmodel model;
        Pages pages;
        model.setPageSource(pages.source());
        model.fetchDatas();
        pages.answer(0, pageOf({1, 2}, 6));
        model.fetchMoreJounals();
        model.fetchMoreJounals();
        QCOMPARE(pages.asked, (QList<int>{1, 2}));
    }

    // Pull to refresh while page 3 is out: the list empties, page 1 goes out, the page-3 reply is
    // dropped when it comes.
    void aRefreshDropsThePageItSuperseded()
    {
        JournalViewmodel model;
        Pages pages;
        model.setPageSource(pages.source());
        model.fetchDatas();
        pages.answer(0, pageOf({1, 2}, 6));
        model.fetchMoreJounals();
        pages.answer(1, pageOf({3, 4}, 6));
        model.fetchMoreJounals();
        QCOMPARE(pages.asked.last(), 3);
        int completions = 0;
        model.refresh([&completions] { ++completions; });
        QCOMPARE(model.viewStateCase(), ViewStateCase::loading);
        QVERIFY(model.journalEntries().isEmpty());
        QCOMPARE(pages.asked.last(), 1);
        pages.answer(2, pageOf({5, 6}, 6));
        QVERIFY(model.journalEntries().isEmpty());
        QCOMPARE(completions, 0);
        pages.answer(3, pageOf({1, 2}, 6));
        QCOMPARE(idsOf(model.journalEntries()), (QList<qint64>{1, 2}));
        QCOMPARE(completions, 1);
        // A second delivery of one reply is dropped.
        pages.answer(3, pageOf({9}, 6));
        QCOMPARE(idsOf(model.journalEntries()), (QList<qint64>{1, 2}));
    }

    // Page 3 fails: the entries stay with the page's retry; retry asks for page 3 again and appends it.
    void retryAtPageThree()
    {
        JournalViewmodel model;
        Pages pages;
        model.setPageSource(pages.source());
        model.fetchDatas();
        pages.answer(0, pageOf({1, 2}, 6));
        model.fetchMoreJounals();
        pages.answer(1, pageOf({3, 4}, 6));
        model.fetchMoreJounals();
        pages.fail(2, 500);
        QCOMPARE(model.viewStateCase(), ViewStateCase::failure);
        QVERIFY(model.pageFailed());
        QCOMPARE(model.listPage(), QStringLiteral("list"));
        model.retry();
        QCOMPARE(model.viewStateCase(), ViewStateCase::loading);
        QCOMPARE(pages.asked, (QList<int>{1, 2, 3, 3}));
        pages.answer(3, pageOf({5, 6}, 6));
        QCOMPARE(idsOf(model.journalEntries()), (QList<qint64>{1, 2, 3, 4, 5, 6}));
    }

    // Failures by status: only a 401 that survived the refresh signs out (the state stays); a real 402
    // is a failure; a first page that failed is the failure page with its retry.
    void failuresOfAPage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("signsOut");
        QTest::addColumn<int>("state");
        QTest::newRow("401") << 401 << true << int(ViewStateCase::loading);
        QTest::newRow("402") << 402 << false << int(ViewStateCase::failure);
        QTest::newRow("500") << 500 << false << int(ViewStateCase::failure);
        QTest::newRow("no answer") << 0 << false << int(ViewStateCase::failure);
    }
    void failuresOfAPage()
    {
        QFETCH(int, status);
        QFETCH(bool, signsOut);
        QFETCH(int, state);
        JournalViewmodel model;
        Pages pages;
        model.setPageSource(pages.source());
        model.fetchDatas();
        pages.fail(0, status == 0 ? std::nullopt : std::optional<int>(status));
        QCOMPARE(!Auth::user().has_value(), signsOut);
        QCOMPARE(KeychainViewModel::sharedInstance().showAlert(), signsOut);
        QCOMPARE(int(model.viewStateCase()), state);
        QVERIFY(!model.isLoading());
    }

    // Coming on screen again (or a to-do marked as done) asks for page 1 and merges it: new entries after
    // those shown, held ones brought up to date where they stand; the paging stays where it stood.
    void appearanceMergesPageOne()
    {
        JournalViewmodel model;
        Pages pages;
        Pages front;
        model.setPageSource(pages.source());
        model.setFrontPageSource(front.source());
        model.fetchDatas();
        pages.answer(0, pageOf({1, 2}, 6));
        model.fetchDatas();
        QCOMPARE(pages.asked.size(), 1);
        QCOMPARE(front.asked, (QList<int>{1}));
        JournalResult again = pageOf({0, 1}, 7);
        again.data[1].todo = TodoCount{5, 3};
        front.answer(0, again);
        QCOMPARE(idsOf(model.journalEntries()), (QList<qint64>{1, 2, 0}));
        // A held entry comes up to date where it stands (a to-do of it was marked as done).
        QCOMPARE(model.journalEntries().at(0).todo->completed, 3);
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        model.fetchMoreJounals();
        QCOMPARE(pages.asked.last(), 2);
        // A merge a restart superseded changes nothing.
        model.fetchDatas();
        model.refreshStraight();
        front.answer(1, pageOf({42}, 7));
        QVERIFY(model.journalEntries().isEmpty());
    }

    // The next page is asked for by the last shown block, or any after it: entries of a performance
    // review show none, so a page ending in one still pages on.
    void pagingTrigger_data()
    {
        QTest::addColumn<QList<int>>("reviewAt");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("triggers");
        QTest::newRow("last entry") << QList<int>{} << 3 << true;
        QTest::newRow("an earlier entry") << QList<int>{} << 2 << false;
        QTest::newRow("last shown before a review entry") << QList<int>{3} << 2 << true;
        QTest::newRow("the hidden last entry") << QList<int>{3} << 3 << true;
        QTest::newRow("before two hidden entries") << QList<int>{2, 3} << 1 << true;
        QTest::newRow("before the last shown") << QList<int>{3} << 1 << false;
        QTest::newRow("all hidden") << QList<int>{0, 1, 2, 3} << 0 << true;
        QTest::newRow("outside the list") << QList<int>{} << 4 << false;
    }
    void pagingTrigger()
    {
        QFETCH(QList<int>, reviewAt);
        QFETCH(int, index);
        QFETCH(bool, triggers);
        JournalViewmodel model;
        Pages pages;
        model.setPageSource(pages.source());
        model.fetchDatas();
        JournalResult first;
        for (int i = 0; i < 4; ++i)
            first.data.append(
                journalEntry(i + 1, reviewAt.contains(i) ? std::optional<qint64>(9) : std::nullopt));
        first.total = 8;
        pages.answer(0, first);
        QCOMPARE(model.isPagingTrigger(index), triggers);
        model.blockAppeared(index);
        QCOMPARE(pages.asked.size(), triggers ? 2 : 1);
    }

    void groupsByDay()
    {
        JournalViewmodel model;
        Pages pages;
        model.setPageSource(pages.source());
        model.fetchDatas();
        JournalResult result = pageOf({1, 2, 3}, 3);
        result.data[2].updatedAt = QStringLiteral("2026-03-07T09:30:00.000Z");
        pages.answer(0, result);
        model.filterByDate();
        QCOMPARE(model.groupedData().size(), 2);
        QCOMPARE(idsOf(model.groupedData().value(result.data.at(0).updatedAtDate())), (QList<qint64>{1, 2}));
    }

    // The linked to-dos' states: a list (an empty one too) is a success; 400, 404 and 422 are status
    // pages (404 the deleted page, the others the failure page with retry); other failures the failure
    // page; a 401 signs out and leaves the state.
    void linkedTodoStates_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty list") << 200 << true << int(ViewStateCase::success) << "list";
        QTest::newRow("400") << 400 << false << int(ViewStateCase::failureWithStatusCode) << "error";
        QTest::newRow("404") << 404 << false << int(ViewStateCase::failureWithStatusCode) << "deleted";
        QTest::newRow("422") << 422 << false << int(ViewStateCase::failureWithStatusCode) << "error";
        QTest::newRow("500") << 500 << false << int(ViewStateCase::failure) << "error";
        QTest::newRow("401") << 401 << false << int(ViewStateCase::loading) << "loading";
    }
    void linkedTodoStates()
    {
        QFETCH(int, status);
        QFETCH(bool, succeeds);
        QFETCH(int, state);
        QFETCH(QString, shown);
        JournalViewmodel model;
        QList<JournalViewmodel::TodoReply> replies;
        QList<qint64> asked;
        model.setTodoSource([&](qint64 id, JournalViewmodel::TodoReply reply) {
            asked.append(id);
            replies.append(std::move(reply));
        });
        model.getJournalTodo(7);
        QVERIFY(model.isTodoLoading());
        QCOMPARE(asked, (QList<qint64>{7}));
        if (succeeds)
            replies.at(0)(Result<QList<JournalTodoData>, ServiceError>::success({}), status);
        else
            replies.at(0)(Result<QList<JournalTodoData>, ServiceError>::failure(failed()), status);
        QVERIFY(!model.isTodoLoading());
        QCOMPARE(int(model.viewStateOneCase()), state);
        QCOMPARE(model.todoPage(), shown);
        QCOMPARE(!Auth::user().has_value(), status == 401);
    }

    // A reply to an earlier request is dropped; retry shows loading; an entry without id asks nothing.
    void linkedTodoRequests()
    {
        JournalViewmodel model;
        QList<JournalViewmodel::TodoReply> replies;
        QList<qint64> asked;
        model.setTodoSource([&](qint64 id, JournalViewmodel::TodoReply reply) {
            asked.append(id);
            replies.append(std::move(reply));
        });
        model.getJournalTodo(7);
        model.getJournalTodo(8);
        JournalTodoData linked;
        linked.id = 1001;
        linked.type = JournalToDoTypes::activity;
        replies.at(1)(Result<QList<JournalTodoData>, ServiceError>::success({linked}), 200);
        replies.at(0)(Result<QList<JournalTodoData>, ServiceError>::success({}), 200);
        QCOMPARE(model.journalTodoRows().size(), 1);
        QCOMPARE(model.journalTodoData()->size(), 1);
        replies.at(1)(Result<QList<JournalTodoData>, ServiceError>::failure(failed()), 500);
        QCOMPARE(model.viewStateOneCase(), ViewStateCase::success);

        model.retry(8);
        QCOMPARE(model.viewStateOneCase(), ViewStateCase::loading);
        QCOMPARE(asked, (QList<qint64>{7, 8, 8}));

        model.getJournalTodo(0);
        QCOMPARE(asked.size(), 3);
        QCOMPARE(model.todoPage(), QStringLiteral("deleted"));
        QVERIFY(!model.isTodoLoading());
    }

    void selectedEntry()
    {
        JournalViewmodel model;
        QSignalSpy changed(&model, &JournalViewmodel::selectedJournalDataChanged);
        model.setSelectedJournalDataValue(QVariant::fromValue(journalEntry(12)));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.selectedJournalData()->id, 12);
        model.setSelectedJournalDataValue(QVariant());
        QVERIFY(!model.selectedJournalData());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_JournalViewmodel)
#include "tst_JournalViewmodel.moc"
