#include "DemoAppFixture.h"
#include "EventWait.h"
#include "IltTeam.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/SettingsStore.h"
#include "filter/FilterKeys.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "kit/Console.h"

#include <QSet>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

namespace {

using Items = QList<QPair<QString, QString>>;

QList<qint64> idsOf(const QList<ILTCourses> &courses)
{
    QList<qint64> ids;
    for (const ILTCourses &course : courses)
        ids.append(course.id);
    return ids;
}

QList<LoggedRequest> listRequests(const QList<LoggedRequest> &log)
{
    QList<LoggedRequest> sent;
    for (const LoggedRequest &request : log)
        if (request.route == QLatin1String("getILTCourses"))
            sent.append(request);
    return sent;
}

Items itemsOf(const LoggedRequest &request)
{
    return QUrlQuery(request.query).queryItems(QUrl::FullyDecoded);
}

bool isFiltered(const LoggedRequest &request)
{
    return request.query.contains(QStringLiteral("filters"));
}

DemoFault envelopeWithoutPayload()
{
    DemoFault fault = DemoFault::brokenBody(QStringLiteral("getILTCourses"), QStringLiteral("custom"));
    fault.customBody = R"({"success": true, "message": "nothing here"})";
    fault.contentType = "application/json";
    return fault;
}

} // namespace

// The browse tab's instructor-led courses against the demo server: the requests as they go out, plain
// and filtered, paging to the end in each mode, courses repeated across pages, failures and sign-out.
class TestInstructorLedCourseViewModel : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    static bool settled(const InstructorLedCourseViewModel &model)
    {
        return waitUntil(
            [&] {
                return !model.isLoading() && model.viewStateCase() != ViewStateCase::loading &&
                       model.viewStateCase() != ViewStateCase::loadingMore;
            },
            replyTimeoutMs);
    }

    bool signInTeamLearner() { return IltTeam::signIn(m_app.server); }

    static void chooseClasses(InstructorLedCourseViewModel &model)
    {
        model.setSearchText(QStringLiteral("class"));
        model.setSelectedCategory({Category{3, std::nullopt, true, std::nullopt}});
        model.setSelectedTags(
            {BrowseFilterTagsData{std::nullopt, QStringLiteral("classroom"), std::nullopt, true}});
        model.setIsfilter(true);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(signInTeamLearner());
        QVERIFY(m_server.clearRequests());
    }

    void cleanup() { m_app.endTest(); }

    // The plain list: ten a page through the route table, the search text sent also when empty, to
    // the last page and no further.
    void plainListPagesToTheEnd()
    {
        InstructorLedCourseViewModel model;
        QCOMPARE(model.page(), 1);
        QCOMPARE(model.filterPage(), 1);
        model.fetchILTCourse();
        QVERIFY(model.isLoading());
        // A second ask while the first page is on its way sends nothing.
        model.fetchMoreILTCourses();
        QVERIFY(settled(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QVERIFY(model.loadedForProfile());
        QCOMPARE(model.iltCourses().size(), 10);
        QCOMPARE(model.total(), 16);
        QCOMPARE(model.page(), 2);

        model.fetchMoreILTCourses();
        QCOMPARE(model.viewStateCase(), ViewStateCase::loadingMore);
        model.fetchMoreILTCourses();
        QVERIFY(settled(model));
        QCOMPARE(model.iltCourses().size(), 16);
        const QList<qint64> ids = idsOf(model.iltCourses());
        QCOMPARE(QSet<qint64>(ids.cbegin(), ids.cend()).size(), 16);
        // At the end, more is no request.
        model.fetchMoreILTCourses();
        QVERIFY(!model.isLoading());
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);

        const QList<LoggedRequest> sent = listRequests(m_server.requests());
        QCOMPARE(sent.size(), 2);
        for (int i = 0; i < sent.size(); ++i) {
            QVERIFY(!isFiltered(sent.at(i)));
            QCOMPARE(QUrlQuery(sent.at(i).query).queryItemValue(QStringLiteral("page")),
                     QString::number(i + 1));
            QCOMPARE(QUrlQuery(sent.at(i).query).queryItemValue(QStringLiteral("pageSize")),
                     QStringLiteral("10"));
            QVERIFY(QUrlQuery(sent.at(i).query).hasQueryItem(QStringLiteral("search")));
        }
    }

    // The filtered request's items, in order: search, page, pageSize 10, categories, levels, tags; from
    // the stored selection or from the handed one; a choice without id as "0", one without text empty.
    void filteredRequestItems_data()
    {
        QTest::addColumn<bool>("fromMainView");
        QTest::addColumn<bool>("store");
        QTest::addColumn<Items>("expected");
        const Items head{{"search", ""}, {"page", "1"}, {"pageSize", "10"}};
        QTest::newRow("handed choices")
            << false << false << head + Items{{"filters[category][0]", "7"}, {"filters[category][1]", "3"},
                                              {"filters[category][2]", "0"}, {"filters[level][0]", "2"},
                                              {"filters[tags][0]", "c++"},   {"filters[tags][1]", ""}};
        QTest::newRow("stored choices") << true << true
                                        << head + Items{{"filters[category][0]", "5"},
                                                        {"filters[level][0]", "3"},
                                                        {"filters[level][1]", "1"},
                                                        {"filters[tags][0]", "data & reporting"}};
        QTest::newRow("nothing stored") << true << false << head;
    }
    void filteredRequestItems()
    {
        QFETCH(bool, fromMainView);
        QFETCH(bool, store);
        QFETCH(Items, expected);
        SettingsStore &settings = SettingsStore::standard();
        if (store) {
            settings.setValue(FilterKeys::selectedILTCourseCategory(), QVariantList{5});
            settings.setValue(FilterKeys::selectedILTCourselevel(), QVariantList{3, 1});
            settings.setValue(FilterKeys::selectedILTCourseTags(),
                              QVariantList{QStringLiteral("data & reporting")});
        }
        InstructorLedCourseViewModel model;
        model.setIsfilter(true);
        model.setFromMainView(fromMainView);
        model.setSelectedCategory({Category{7, std::nullopt, true, std::nullopt},
                                   Category{3, std::nullopt, true, std::nullopt}, Category{}});
        model.setSelectedLevel({Courselevel{2, std::nullopt, true}});
        model.setSelectedTags({BrowseFilterTagsData{std::nullopt, QStringLiteral("c++"), std::nullopt, true},
                               BrowseFilterTagsData{}});
        model.fetchILTCourse();
        QVERIFY(settled(model));
        const QList<LoggedRequest> sent = listRequests(m_server.requests());
        QCOMPARE(sent.size(), 1);
        QCOMPARE(itemsOf(sent.constFirst()), expected);
        QCOMPARE(sent.constFirst().path, QStringLiteral("/api/mobile/browse-training"));
        // The kit's escape set: "+" as %2B.
        if (!fromMainView)
            QVERIFY2(sent.constFirst().query.contains(QStringLiteral("=c%2B%2B")),
                     qPrintable(sent.constFirst().query));
    }

    // A filtered search pages to its last page with the filtered request and its own total; a retry
    // after a failure is the filtered request again.
    void aFilteredListPagesAndRetriesInItsOwnMode()
    {
        InstructorLedCourseViewModel model;
        chooseClasses(model);
        model.fetchILTCourse();
        QVERIFY(settled(model));
        QCOMPARE(model.iltCourses().size(), 10);
        QCOMPARE(model.filterTotalPage(), 11);
        QCOMPARE(model.filterPage(), 2);
        model.fetchMoreILTCourses();
        QVERIFY(settled(model));
        QCOMPARE(model.iltCourses().size(), 11);
        for (const ILTCourses &course : model.iltCourses())
            QVERIFY2(course.name.value_or(QString()).contains(QStringLiteral("class"), Qt::CaseInsensitive),
                     qPrintable(course.name.value_or(QString())));
        model.fetchMoreILTCourses();
        QVERIFY(!model.isLoading());

        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("getILTCourses"), 500)));
        model.fetchILTCourse();
        QVERIFY(settled(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::failure);
        QVERIFY(m_server.clearFaults());
        model.retry();
        QVERIFY(settled(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QCOMPARE(model.iltCourses().size(), 10);

        const QList<LoggedRequest> sent = listRequests(m_server.requests());
        QCOMPARE(sent.size(), 4);
        for (const LoggedRequest &request : sent)
            QVERIFY2(isFiltered(request), qPrintable(request.query));
        QCOMPARE(QUrlQuery(sent.at(1).query).queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(model.page(), 1);
    }

    // A course that comes again on a later page keeps its first place and data; paging ends when a
    // page brings nothing new.
    void coursesRepeatedAcrossPagesAreListedOnce_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::newRow("plain") << false;
        QTest::newRow("filtered") << true;
    }
    void coursesRepeatedAcrossPagesAreListedOnce()
    {
        QFETCH(bool, filtered);
        QVERIFY(m_server.repeatRows(QStringLiteral("getILTCourses"), 3));
        InstructorLedCourseViewModel model;
        if (filtered)
            chooseClasses(model);
        model.fetchILTCourse();
        QVERIFY(settled(model));
        const QList<qint64> first = idsOf(model.iltCourses());
        for (int pages = 0; pages < 5 && model.iltCoursesModel()->hasMore(filtered ? 1 : 0); ++pages) {
            model.fetchMoreILTCourses();
            QVERIFY(settled(model));
        }
        const QList<qint64> shown = idsOf(model.iltCourses());
        QCOMPARE(QSet<qint64>(shown.cbegin(), shown.cend()).size(), shown.size());
        QCOMPARE(shown.mid(0, first.size()), first);
        // The switch puts the repeated rows in place of a later page's first rows: the plain second
        // page brings three new courses (and reaches the total), the filtered one none (paging ends).
        QCOMPARE(shown.size(), filtered ? 10 : 13);
        QVERIFY(m_server.repeatRows(QStringLiteral("getILTCourses"), 0));
    }

    // A search that finds nothing is the empty state with its text.
    void anEmptyFirstPageIsNoData()
    {
        InstructorLedCourseViewModel model;
        model.setSearchText(QStringLiteral("no such course anywhere"));
        model.fetchILTCourse();
        QVERIFY(settled(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::noData);
        QVERIFY(!model.viewStateMessage().isEmpty());
        QVERIFY(model.loadedForProfile());
    }

    // A 401 that survives the refresh signs out on either request; no payload is the empty state, never
    // a sign-out; a real 402 and a 500 are the failure state.
    void failures_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<bool>("signsOut");
        for (const bool filtered : {false, true}) {
            const char *request = filtered ? "filtered" : "plain";
            QTest::addRow("%s: 401 after the refresh", request)
                << DemoFault::forcedStatus(QStringLiteral("getILTCourses"), 401) << filtered
                << ViewStateCase::loading << true;
            QTest::addRow("%s: no payload", request)
                << envelopeWithoutPayload() << filtered << ViewStateCase::noData << false;
            QTest::addRow("%s: 402 from the server", request)
                << DemoFault::forcedStatus(QStringLiteral("getILTCourses"), 402) << filtered
                << ViewStateCase::failure << false;
            QTest::addRow("%s: 500", request) << DemoFault::forcedStatus(QStringLiteral("getILTCourses"), 500)
                                              << filtered << ViewStateCase::failure << false;
        }
    }
    void failures()
    {
        QFETCH(DemoFault, fault);
        QFETCH(bool, filtered);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(bool, signsOut);
        QVERIFY(m_server.addFault(fault));
        InstructorLedCourseViewModel model;
        model.setIsfilter(filtered);
        model.fetchILTCourse();
        QTRY_VERIFY_WITH_TIMEOUT(!listRequests(m_server.requests()).isEmpty(), replyTimeoutMs);
        QVERIFY(waitUntil([&] { return !model.isLoading(); }, replyTimeoutMs));
        QCOMPARE(model.viewStateCase(), state);
        QCOMPARE(Auth::user().has_value(), !signsOut);
        KeychainViewModel &alerts = KeychainViewModel::sharedInstance();
        QCOMPARE(alerts.showAlert(), signsOut);
        if (signsOut)
            QCOMPARE(alerts.activeAlert(), ActiveAlert::userNotAuthorized);
    }

    // A restart while a page is on its way drops that page's reply.
    void aSupersededReplyIsDropped()
    {
        // Both pages are held until the second has come: the first reply then arrives to a list that
        // started again.
        QVERIFY(m_server.addFault(DemoFault::holdUntilCount(QStringLiteral("getILTCourses"), 2)));
        QStringList trace;
        Console::setSink([&trace](const QString &line) { trace.append(line); });
        InstructorLedCourseViewModel model;
        model.fetchILTCourse();
        chooseClasses(model);
        model.fetchILTCourse();
        QVERIFY(settled(model));
        QTRY_VERIFY_WITH_TIMEOUT(trace.join(u'\n').contains(QStringLiteral("Instructor-led page dropped")),
                                 replyTimeoutMs);
        Console::setSink({});
        QCOMPARE(model.iltCourses().size(), 10);
        for (const ILTCourses &course : model.iltCourses())
            QVERIFY(course.name.value_or(QString()).contains(QStringLiteral("class"), Qt::CaseInsensitive));
        QCOMPARE(model.filterPage(), 2);
        QCOMPARE(model.page(), 1);
    }

    // The refresh's completion runs after its page and after every later one.
    void theRefreshCompletionRunsForEveryLaterPage()
    {
        InstructorLedCourseViewModel model;
        int completions = 0;
        model.refresh([&] { ++completions; });
        QVERIFY(settled(model));
        QCOMPARE(completions, 1);
        model.fetchMoreILTCourses();
        QVERIFY(settled(model));
        QCOMPARE(completions, 2);
    }
};

VELMORA_TEST_MAIN(TestInstructorLedCourseViewModel)
#include "tst_InstructorLedCourseViewModel.moc"
