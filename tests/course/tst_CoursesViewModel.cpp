#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "api/ApiEndpoint.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "course/CoursesViewModel.h"
#include "kit/Console.h"

#include <QSet>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(CourseStatus)

namespace {

QList<qint64> idsOf(const QList<Course> &courses)
{
    QList<qint64> ids;
    for (const Course &course : courses)
        ids.append(course.id);
    return ids;
}

// The names and fully decoded values of a logged query, in the order they were sent.
QList<QPair<QString, QString>> itemsOf(const LoggedRequest &request)
{
    return QUrlQuery(request.query).queryItems(QUrl::FullyDecoded);
}

QString valueOf(const LoggedRequest &request, const QString &name)
{
    return QUrlQuery(request.query).queryItemValue(name, QUrl::FullyDecoded);
}

QList<LoggedRequest> courseRequests(const QList<LoggedRequest> &log)
{
    QList<LoggedRequest> courses;
    for (const LoggedRequest &request : log)
        if (request.route == QLatin1String("getCourses"))
            courses.append(request);
    return courses;
}

DemoFault envelopeWithoutPayload()
{
    DemoFault fault = DemoFault::brokenBody(QStringLiteral("getCourses"), QStringLiteral("custom"));
    fault.customBody = R"({"success": true, "message": "nothing here"})";
    fault.contentType = "application/json";
    return fault;
}

DemoFault undecodablePage()
{
    // A course without its required name.
    DemoFault fault = DemoFault::brokenBody(QStringLiteral("getCourses"), QStringLiteral("custom"));
    fault.customBody = R"({"success": true, "result": {"data": [{"id": 1}], "current_page": 1, "per_page": 16,
        "from": 1, "to": 1, "total": 1, "path": "https://127.0.0.1/api/mobile/courses"}})";
    fault.contentType = "application/json";
    return fault;
}

} // namespace

// The course list against the real demo server: paging to the end, repeated rows, search, the
// filtered request as it goes out, empty lists, stale replies after a restart, failures and sign-out.
class TestCoursesViewModel : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    QStringList m_trace;

    // Until no page is on its way and the list shows what came.
    static bool settled(const CoursesViewModel &model)
    {
        return waitUntil(
            [&] {
                return !model.isLoading() && model.viewStateCase() != ViewStateCase::loading &&
                       model.viewStateCase() != ViewStateCase::loadingMore;
            },
            replyTimeoutMs);
    }

    // Asks for pages until the list says there are no more; the number of further pages that came.
    static int pageToTheEnd(CoursesViewModel &model, bool filtered)
    {
        int pages = 0;
        while (model.coursesModel()->hasMore(filtered ? 1 : 0) && pages < 20) {
            filtered ? model.fetchMoreFilterCourses() : model.fetchMoreCourses();
            if (!model.isLoading() || !settled(model))
                return -1;
            ++pages;
        }
        return pages;
    }

    static void select(CoursesViewModel &model, const QList<qint64> &categories, const QList<qint64> &levels,
                       const QStringList &tags)
    {
        QList<Category> chosenCategories;
        for (qint64 id : categories)
            chosenCategories.append(Category{id, std::nullopt, true, std::nullopt});
        QList<Courselevel> chosenLevels;
        for (qint64 id : levels)
            chosenLevels.append(Courselevel{id, std::nullopt, true});
        QList<BrowseFilterTagsData> chosenTags;
        for (const QString &tag : tags)
            chosenTags.append(BrowseFilterTagsData{std::nullopt, tag, std::nullopt, true});
        model.setSelectedCategory(chosenCategories);
        model.setSelectedLevel(chosenLevels);
        model.setSelectedTags(chosenTags);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([this](const QString &line) { m_trace.append(line); });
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
        m_trace.clear();
    }

    void cleanup() { m_app.endTest(); }

    void pagesToTheLastPageThenAsksForNoMore()
    {
        CoursesViewModel model(CourseStatus::all);
        QSignalSpy loading(&model, &CoursesViewModel::isLoadingChanged);
        model.fetchCourses();
        QVERIFY(model.isLoading());
        // A second ask while the first page is on its way sends nothing.
        model.fetchMoreCourses();
        QVERIFY(settled(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QVERIFY(model.loadedForProfile());
        const int total = model.total();
        QVERIFY2(total > 2 * CoursesViewModel::pageSize, "the catalogue spans at least three pages");
        QCOMPARE(model.courses().size(), CoursesViewModel::pageSize);
        QCOMPARE(model.page(), 2);

        model.fetchMoreCourses();
        QCOMPARE(model.viewStateCase(), ViewStateCase::loadingMore);
        model.fetchMoreCourses();
        QVERIFY(settled(model));
        const int pages = 2 + pageToTheEnd(model, false);
        QCOMPARE(pages, (total + CoursesViewModel::pageSize - 1) / CoursesViewModel::pageSize);
        QCOMPARE(model.courses().size(), total);
        const QList<qint64> ids = idsOf(model.courses());
        QCOMPARE(QSet<qint64>(ids.cbegin(), ids.cend()).size(), total);
        QCOMPARE(model.coursesModel()->rowCount(), total);
        QVERIFY(!model.coursesModel()->canFetchMore(QModelIndex()));
        // Set while each page was out, cleared after: never left on, never toggled twice in a row.
        QCOMPARE(loading.size(), 2 * pages);

        // At the end, more is no request.
        model.fetchMoreCourses();
        QVERIFY(!model.isLoading());
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);

        const QList<LoggedRequest> sent = courseRequests(m_server.requests());
        QCOMPARE(sent.size(), pages);
        for (int i = 0; i < pages; ++i) {
            QCOMPARE(valueOf(sent.at(i), QStringLiteral("page")), QString::number(i + 1));
            QCOMPARE(valueOf(sent.at(i), QStringLiteral("pageSize")), QStringLiteral("16"));
            QCOMPARE(valueOf(sent.at(i), QStringLiteral("status")), QStringLiteral("all"));
            // An empty search text is left out of the plain request.
            QVERIFY(!QUrlQuery(sent.at(i).query).hasQueryItem(QStringLiteral("search")));
        }
    }

    void rowsRepeatedByTheServerAreShownOnceAndPagingEnds_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<int>("repeated");
        QTest::addColumn<int>("pages");

        // A later page that only repeats the one before brings nothing new: paging ends there.
        QTest::newRow("plain, a whole page repeated") << false << 16 << 2;
        QTest::newRow("filtered, a whole page repeated") << true << 16 << 2;
        // Some rows again on every page: each course once, paging ends when the total is reached.
        QTest::newRow("plain, four rows repeated") << false << 4 << 3;
    }

    void rowsRepeatedByTheServerAreShownOnceAndPagingEnds()
    {
        QFETCH(bool, filtered);
        QFETCH(int, repeated);
        QFETCH(int, pages);
        QVERIFY(m_server.repeatRows(QStringLiteral("getCourses"), repeated));
        CoursesViewModel model(CourseStatus::all);
        model.setIsfilter(filtered);
        model.fetchCourses();
        QVERIFY(settled(model));
        const QList<qint64> firstPage = idsOf(model.courses());

        QCOMPARE(1 + pageToTheEnd(model, filtered), pages);
        const QList<qint64> shown = idsOf(model.courses());
        QCOMPARE(QSet<qint64>(shown.cbegin(), shown.cend()).size(), shown.size());
        // The first page keeps its place and order.
        QCOMPARE(shown.mid(0, firstPage.size()), firstPage);
        if (repeated == CoursesViewModel::pageSize)
            QCOMPARE(shown, firstPage);
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QCOMPARE(courseRequests(m_server.requests()).size(), pages);
    }

    void searchAllCoursesSwitchesBetweenRecentAndAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<CourseStatus>("status");

        QTest::newRow("no text: recent") << QString() << CourseStatus::recent;
        QTest::newRow("a text: all") << QStringLiteral("fork") << CourseStatus::all;
    }

    void searchAllCoursesSwitchesBetweenRecentAndAll()
    {
        QFETCH(QString, text);
        QFETCH(CourseStatus, status);
        CoursesViewModel model(text.isEmpty() ? CourseStatus::all : CourseStatus::recent);
        model.setSearchText(text);
        model.searchAllCourses();
        QCOMPARE(model.status(), status);
        QVERIFY(settled(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);

        const QList<LoggedRequest> sent = courseRequests(m_server.requests());
        QCOMPARE(sent.size(), 1);
        QCOMPARE(valueOf(sent.constFirst(), QStringLiteral("status")), model.statusText());
        QCOMPARE(QUrlQuery(sent.constFirst().query).hasQueryItem(QStringLiteral("search")), !text.isEmpty());
        if (!text.isEmpty()) {
            QCOMPARE(valueOf(sent.constFirst(), QStringLiteral("search")), text);
            for (const Course &course : model.courses())
                QVERIFY2(course.name.contains(text, Qt::CaseInsensitive), qPrintable(course.name));
        }

        // Cancelling the search empties the text and goes back to recent.
        model.cancelAllCourseSearch();
        QVERIFY(model.searchText().isEmpty());
        QCOMPARE(model.status(), CourseStatus::recent);
        QVERIFY(settled(model));
    }

    void theFilteredRequestSendsItsItemsInOrderEscaped_data()
    {
        QTest::addColumn<bool>("fromMainView");
        QTest::newRow("choices of the screen") << false;
        QTest::newRow("choices stored by the filter sheet") << true;
    }

    void theFilteredRequestSendsItsItemsInOrderEscaped()
    {
        QFETCH(bool, fromMainView);
        CoursesViewModel model(CourseStatus::all);
        model.setIsfilter(true);
        model.setFromMainView(fromMainView);
        // Two categories, one level and two tags whose texts need escaping ("+" is no space).
        const QList<qint64> categories{5, 3};
        const QList<qint64> levels{3};
        const QStringList tags{QStringLiteral("c++"), QStringLiteral("data & reporting")};
        if (fromMainView) {
            SettingsStore &store = SettingsStore::standard();
            store.setValue(CoursesViewModel::selectedCategoryKey(), QVariantList{5, 3});
            store.setValue(CoursesViewModel::selectedLevelKey(), QVariantList{3});
            store.setValue(CoursesViewModel::selectedTagsKey(), QVariantList{tags.at(0), tags.at(1)});
            // The screen's own lists do not count then.
            select(model, {1}, {1}, {QStringLiteral("sales")});
        } else {
            select(model, categories, levels, tags);
        }
        model.fetchCourses();
        QVERIFY(settled(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        for (const Course &course : model.courses()) {
            QVERIFY2(course.level == QLatin1String("Advanced"), qPrintable(course.name));
            QVERIFY2(course.category == QLatin1String("Software & Data") ||
                         course.category == QLatin1String("Safety & Compliance"),
                     qPrintable(course.name));
        }
        // "C++ for tooling engineers" carries the tag "c++"; "Restricted: payroll data handling" the other.
        QVERIFY(idsOf(model.courses()).contains(132));
        QVERIFY(idsOf(model.courses()).contains(108));
        QCOMPARE(model.filterPage(), 2);
        QCOMPARE(model.page(), 1);
        QCOMPARE(model.filterTotalPage(), model.courses().size());

        const QList<LoggedRequest> sent = courseRequests(m_server.requests());
        QCOMPARE(sent.size(), 1);
        const QList<QPair<QString, QString>> expected{
            {QStringLiteral("status"), QStringLiteral("all")},
            {QStringLiteral("search"), QString()},
            {QStringLiteral("page"), QStringLiteral("1")},
            {QStringLiteral("pageSize"), QStringLiteral("16")},
            {QStringLiteral("filters[category][0]"), QStringLiteral("5")},
            {QStringLiteral("filters[category][1]"), QStringLiteral("3")},
            {QStringLiteral("filters[level][0]"), QStringLiteral("3")},
            {QStringLiteral("filters[tags][0]"), QStringLiteral("c++")},
            {QStringLiteral("filters[tags][1]"), QStringLiteral("data & reporting")}};
        QCOMPARE(itemsOf(sent.constFirst()), expected);
        // The kit's escape set: "+" as %2B, a space as %20.
        QVERIFY2(sent.constFirst().query.contains(QStringLiteral("=c%2B%2B")),
                 qPrintable(sent.constFirst().query));
        QVERIFY2(sent.constFirst().query.contains(QStringLiteral("=data%20%26%20reporting")),
                 qPrintable(sent.constFirst().query));
    }

    void filterChoicesWithoutIdOrTextGoOutAsZeroAndEmpty()
    {
        CoursesViewModel model(CourseStatus::ongoing);
        model.setSelectedCategory({Category{}});
        model.setSelectedLevel({});
        model.setSelectedTags({BrowseFilterTagsData{}});
        const QList<URLQueryItem> items = model.filterQueryItems(3);
        const QList<URLQueryItem> expected{{QStringLiteral("status"), QStringLiteral("ongoing")},
                                           {QStringLiteral("search"), QString()},
                                           {QStringLiteral("page"), QStringLiteral("3")},
                                           {QStringLiteral("pageSize"), QStringLiteral("16")},
                                           {QStringLiteral("filters[category][0]"), QStringLiteral("0")},
                                           {QStringLiteral("filters[tags][0]"), QString()}};
        QCOMPARE(items, expected);
    }

    void storedFilterChoicesOfAnotherTypeAreNoSelection_data()
    {
        QTest::addColumn<QVariant>("tags");
        QTest::addColumn<QVariant>("ids");
        QTest::addColumn<QStringList>("expectedTags");
        QTest::addColumn<QList<qint64>>("expectedIds");

        QTest::newRow("nothing stored") << QVariant() << QVariant() << QStringList() << QList<qint64>();
        QTest::newRow("lists of the right type")
            << QVariant(QVariantList{QStringLiteral("sales"), QStringLiteral("c++")})
            << QVariant(QVariantList{4, 2}) << QStringList{QStringLiteral("sales"), QStringLiteral("c++")}
            << QList<qint64>{4, 2};
        QTest::newRow("single values, not lists")
            << QVariant(QStringLiteral("sales")) << QVariant(4) << QStringList() << QList<qint64>();
        QTest::newRow("lists of the other element type")
            << QVariant(QVariantList{1, 2}) << QVariant(QVariantList{QStringLiteral("4")}) << QStringList()
            << QList<qint64>();
        QTest::newRow("a list with one wrong element")
            << QVariant(QVariantList{QStringLiteral("sales"), 2}) << QVariant(QVariantList{4, 2.5})
            << QStringList() << QList<qint64>();
    }

    void storedFilterChoicesOfAnotherTypeAreNoSelection()
    {
        QFETCH(QVariant, tags);
        QFETCH(QVariant, ids);
        QFETCH(QStringList, expectedTags);
        QFETCH(QList<qint64>, expectedIds);
        SettingsStore &store = SettingsStore::standard();
        store.setValue(CoursesViewModel::selectedTagsKey(), tags);
        store.setValue(CoursesViewModel::selectedCategoryKey(), ids);
        store.setValue(CoursesViewModel::selectedLevelKey(), ids);
        CoursesViewModel model(CourseStatus::all);
        QCOMPARE(model.passSelectedTags(), expectedTags);
        QCOMPARE(model.passSelectedCategory(), expectedIds);
        QCOMPARE(model.passSelectedLevel(), expectedIds);
    }

    void anEmptyListIsNoData_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::newRow("plain") << false;
        QTest::newRow("filtered") << true;
    }

    void anEmptyListIsNoData()
    {
        QFETCH(bool, filtered);
        CoursesViewModel model(CourseStatus::all);
        model.setIsfilter(filtered);
        model.setSearchText(QStringLiteral("no course is called this"));
        int completions = 0;
        model.refresh([&] { ++completions; });
        QVERIFY(settled(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::noData);
        QCOMPARE(model.viewStateMessage(), localized(QStringLiteral("noCoursesFound")));
        QVERIFY(model.noRecords());
        QVERIFY(model.loadedForProfile());
        QCOMPARE(completions, 1);
        QVERIFY(!model.coursesModel()->hasMore(filtered ? 1 : 0));
    }

    void aRestartDropsThePageOfTheRequestBefore_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::newRow("plain") << false;
        QTest::newRow("filtered") << true;
    }

    void aRestartDropsThePageOfTheRequestBefore()
    {
        QFETCH(bool, filtered);
        // The reply to the first request waits until the second request has arrived; both then come
        // back, the old one first.
        QVERIFY(m_server.addFault(DemoFault::holdUntilCount(QStringLiteral("getCourses"), 2)));
        CoursesViewModel model(CourseStatus::all);
        model.setIsfilter(filtered);
        model.setSearchText(QStringLiteral("safety"));
        model.fetchCourses();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.heldReplies(), 1, replyTimeoutMs);

        model.setSearchText(QStringLiteral("sql"));
        model.searchMyCourses();
        QVERIFY(settled(model));
        QVERIFY(waitUntil([&] { return m_trace.contains(QStringLiteral("Someee issue")); }, replyTimeoutMs));
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QCOMPARE(idsOf(model.courses()), QList<qint64>{133});
        QCOMPARE(filtered ? model.filterPage() : model.page(), 2);
        QCOMPARE(filtered ? model.filterTotalPage() : model.total(), 1);
        QVERIFY(!model.isLoading());
    }

    void failures_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<bool>("signsOut");

        for (const bool filtered : {false, true}) {
            const char *request = filtered ? "filtered" : "plain";
            QTest::addRow("%s: 401 after the refresh", request)
                << DemoFault::forcedStatus(QStringLiteral("getCourses"), 401) << filtered
                << ViewStateCase::loading << true;
            QTest::addRow("%s: no payload", request)
                << envelopeWithoutPayload() << filtered << ViewStateCase::noData << false;
            QTest::addRow("%s: 402 from the server", request)
                << DemoFault::forcedStatus(QStringLiteral("getCourses"), 402) << filtered
                << ViewStateCase::failure << false;
            QTest::addRow("%s: 500", request) << DemoFault::forcedStatus(QStringLiteral("getCourses"), 500)
                                              << filtered << ViewStateCase::failure << false;
            QTest::addRow("%s: undecodable page", request)
                << undecodablePage() << filtered << ViewStateCase::failure << false;
            QTest::addRow("%s: not JSON", request)
                << DemoFault::brokenBody(QStringLiteral("getCourses"), QStringLiteral("html")) << filtered
                << ViewStateCase::failure << false;
        }
    }

    void failures()
    {
        QFETCH(DemoFault, fault);
        QFETCH(bool, filtered);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(bool, signsOut);
        QVERIFY(m_server.addFault(fault));
        CoursesViewModel model(CourseStatus::all);
        model.setIsfilter(filtered);
        model.fetchCourses();
        QTRY_VERIFY_WITH_TIMEOUT(!courseRequests(m_server.requests()).isEmpty(), replyTimeoutMs);
        QVERIFY(waitUntil([&] { return !model.isLoading(); }, replyTimeoutMs));
        QCOMPARE(model.viewStateCase(), state);
        QCOMPARE(Auth::user().has_value(), !signsOut);
        KeychainViewModel &alerts = KeychainViewModel::sharedInstance();
        QCOMPARE(alerts.showAlert(), signsOut);
        if (signsOut)
            QCOMPARE(alerts.activeAlert(), ActiveAlert::userNotAuthorized);
        // A failed first page may be asked for again; a reply without payload is the end of the list.
        const bool handled = state == ViewStateCase::noData;
        QCOMPARE(model.page(), !filtered && handled ? 2 : 1);
        QCOMPARE(model.filterPage(), filtered && handled ? 2 : 1);
        QCOMPARE(model.loadedForProfile(), handled);
        QVERIFY(!model.coursesModel()->hasMore(filtered ? 1 : 0));
        if (!signsOut) {
            QVERIFY(m_server.clearFaults());
            model.retry();
            QVERIFY(settled(model));
            QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        }
    }

    void aFilteredRequestThatCannotBeBuiltFails()
    {
        ApiEndpoint endpoint;
        endpoint.setHost(QStringLiteral("no:such:host"));
        SharedOverride<ApiEndpoint> unusable(endpoint);
        CoursesViewModel model(CourseStatus::all);
        model.setIsfilter(true);
        QSignalSpy loading(&model, &CoursesViewModel::isLoadingChanged);
        model.fetchCourses();
        QVERIFY(!model.isLoading());
        QCOMPARE(loading.size(), 0);
        QCOMPARE(model.viewStateCase(), ViewStateCase::failure);
        QCOMPARE(model.filterPage(), 1);
        // Nothing is in flight: the next ask builds the request again.
        model.applyCourseFilter();
        QCOMPARE(model.viewStateCase(), ViewStateCase::failure);
        QVERIFY(!model.isLoading());
    }

    void theRefreshCompletionRunsForEveryLaterPage()
    {
        CoursesViewModel model(CourseStatus::all);
        int completions = 0;
        model.refresh([&] { ++completions; });
        QVERIFY(settled(model));
        QCOMPARE(completions, 1);
        model.fetchMoreCourses();
        QVERIFY(settled(model));
        QCOMPARE(completions, 2);
        // A failed page is no handled page.
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("getCourses"), 500)));
        model.fetchMoreCourses();
        QVERIFY(settled(model));
        QCOMPARE(completions, 2);
        QVERIFY(m_server.clearFaults());
        // A new refresh replaces the completion.
        int later = 0;
        model.refresh([&] { ++later; });
        QVERIFY(settled(model));
        model.fetchMoreCourses();
        QVERIFY(settled(model));
        QCOMPARE(completions, 2);
        QCOMPARE(later, 2);
    }

    void aReplyAfterTheViewModelIsGoneIsDropped()
    {
        QVERIFY(m_server.addFault(DemoFault::delay(QStringLiteral("getCourses"), 300)));
        int completions = 0;
        auto model = std::make_unique<CoursesViewModel>(CourseStatus::all);
        model->refresh([&] { ++completions; });
        model.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!courseRequests(m_server.requests()).isEmpty(), replyTimeoutMs);
        // Another request, delayed alike, has its answer after the first one was written.
        CoursesViewModel other(CourseStatus::recent);
        other.fetchCourses();
        QVERIFY(settled(other));
        QCOMPARE(completions, 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestCoursesViewModel)
#include "tst_CoursesViewModel.moc"
