// The rules of the course, book, event and learning-path result tabs: the page each tab shows for its
// list's state (with the tab's own empty text), when the last card asks for the next page (the state,
// and a page already on its way), a late or repeated page reply, the pull's end; the course a hit opens
// (with and without its id, name and description), what a tap on each kind's hit opens or refuses, the
// option values; the learning-path screen's page by state, code and form, and the enrolment subjects.

#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "course/CourseRoutes.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"
#include "search/GlobalSearchHitCards.h"
#include "search/GlobalSearchKindViewModels.h"
#include "search/GlobalSearchLPDetail.h"
#include "shell/ScreenKinds.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Kind = GlobalSearchHits::Kind;
using Content = LearningPathPreviewDetailViewModel::Content;
using Subject = GlobalSearchLPEnrolledDetail::Subject;
using EventReply = GlobalSearchEventViewModel::PageReply;
using EventPage = GlobalSearchEventResult;
using EventPageResult = Result<EventPage, ServiceError>;

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Content)
Q_DECLARE_METATYPE(Subject)

namespace {

EventPage eventPage(int first, int count, qint64 total)
{
    EventPage page;
    QList<EventDatas> rows;
    for (int id = first; id < first + count; ++id) {
        EventDatas row;
        row.id = id;
        row.name = QStringLiteral("Event %1").arg(id);
        rows.append(row);
    }
    page.data = rows;
    page.total = total;
    page.perPage = 16;
    page.lastPage = (total + 15) / 16;
    return page;
}

QStringList namesOf(const GlobalSearchEventViewModel &events)
{
    QStringList names;
    for (const EventDatas &row : events.globalSearchEventData())
        names.append(row.name.value_or(QString()));
    return names;
}

ServiceError offline()
{
    return ServiceError::noInternetConnection(AnyError(), QString());
}

} // namespace

class tst_GlobalSearchResultTabs : public QObject {
    Q_OBJECT

    // The events tab over a page source the test answers: the pages asked for and their replies.
    struct HeldEvents {
        GlobalSearchEventViewModel events;
        QList<int> asked;
        QList<EventReply> replies;
        HeldEvents()
        {
            events.setSearchText(QStringLiteral("design"));
            events.setPageSource([this](bool, int number, EventReply reply) {
                asked.append(number);
                replies.append(std::move(reply));
            });
        }
        void answer(int at, const EventPage &page) { replies.at(at)(EventPageResult::success(page), 200); }
    };

private slots:
    void initTestCase() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }

    // ---- the page of each tab

    void thePageOfEachTabFollowsItsListsState_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<QString>("page");
        const QList<std::pair<const char *, Kind>> kinds{{"courses", Kind::course},
                                                         {"books", Kind::book},
                                                         {"events", Kind::event},
                                                         {"paths", Kind::learningPath}};
        for (const auto &[name, kind] : kinds) {
            const QByteArray tab(name);
            QTest::newRow(tab + ", loading") << kind << ViewStateCase::loading << false << "loading";
            QTest::newRow(tab + ", hits") << kind << ViewStateCase::success << true << "list";
            QTest::newRow(tab + ", loading more") << kind << ViewStateCase::loadingMore << true << "list";
            QTest::newRow(tab + ", nothing found") << kind << ViewStateCase::noData << false << "empty";
            QTest::newRow(tab + ", first page failed") << kind << ViewStateCase::failure << false << "error";
            // A later page that failed keeps the cards, with the page's retry below them.
            QTest::newRow(tab + ", later page failed") << kind << ViewStateCase::failure << true << "list";
        }
    }
    void thePageOfEachTabFollowsItsListsState()
    {
        QFETCH(Kind, kind);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(bool, withRows);
        QFETCH(QString, page);
        std::unique_ptr<GlobalSearchKindList> list;
        CourseDatas named;
        named.id = 7;
        named.name = QStringLiteral("A hit");
        named.description = QStringLiteral("Its text");
        const auto preview = [&](auto *machine, auto row) {
            using Machine = std::remove_pointer_t<decltype(machine)>;
            using State = typename Machine::ListViewState;
            const QList<decltype(row)> rows = withRows ? QList<decltype(row)>{row} : QList<decltype(row)>{};
            QList<decltype(row)> held = rows;
            const State shown = state == ViewStateCase::loading       ? State::loading()
                                : state == ViewStateCase::success     ? State::success(held)
                                : state == ViewStateCase::loadingMore ? State::loadingMore(held)
                                : state == ViewStateCase::noData ? State::noData(QStringLiteral("No Data"))
                                                                 : State::failure(offline());
            machine->showForPreview(rows, shown);
            list.reset(machine);
        };
        switch (kind) {
        case Kind::course:
            preview(new GlobalSearchCourseViewModel, named);
            break;
        case Kind::learningPath:
            preview(new GlobalSearchLPViewModel, named);
            break;
        case Kind::book: {
            BookDatas book;
            book.id = 7;
            book.name = QStringLiteral("A book");
            preview(new GlobalSearchBookViewModel, book);
            break;
        }
        case Kind::event: {
            EventDatas event;
            event.id = 7;
            preview(new GlobalSearchEventViewModel, event);
            break;
        }
        }
        QCOMPARE(list->listPage(), page);
        QCOMPARE(list->pageFailed(), withRows && state == ViewStateCase::failure);
    }

    // The empty page's heading is the tab's own key, never the state's message.
    void eachTabHasItsOwnEmptyText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("courses") << "course"
                                 << "noCoursessFount"
                                 << "No courses found";
        QTest::newRow("books") << "book"
                               << "noBookFounttt"
                               << "No books found";
        QTest::newRow("events") << "event"
                                << "noEventsFountt"
                                << "No events found";
        QTest::newRow("paths") << "learningPath"
                               << "noLearningPathsFound"
                               << "No learning paths found";
        QTest::newRow("another tab") << "snippet"
                                     << ""
                                     << "";
    }
    void eachTabHasItsOwnEmptyText()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QString, text);
        GlobalSearchHitCard card;
        card.setKind(kind);
        QCOMPARE(card.emptyText(), text);
        if (const std::optional<Kind> known = GlobalSearchHits::kindNamed(kind))
            QCOMPARE(GlobalSearchHits::emptyTextKey(*known), key);
        else
            QVERIFY(key.isEmpty());
    }

    // ---- the next page

    void theLastCardAsksForMoreUnlessTheListLoads_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<bool>("asks");
        QTest::newRow("last card, hits") << 15 << 16 << ViewStateCase::success << true;
        QTest::newRow("last card, loading more") << 15 << 16 << ViewStateCase::loadingMore << true;
        QTest::newRow("last card, later page failed") << 15 << 16 << ViewStateCase::failure << true;
        QTest::newRow("last card, loading") << 15 << 16 << ViewStateCase::loading << false;
        QTest::newRow("one card, the last") << 0 << 1 << ViewStateCase::success << true;
        QTest::newRow("another card") << 14 << 16 << ViewStateCase::success << false;
        QTest::newRow("no cards") << 0 << 0 << ViewStateCase::success << false;
    }
    void theLastCardAsksForMoreUnlessTheListLoads()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(bool, asks);
        QCOMPARE(GlobalSearchKindList::asksForMore(index, count, state), asks);
    }

    // The machine under the rule: the last card asks for page 2 once, however often it comes into view
    // while page 2 is on its way; page 3 after page 2 came; none past the total; none while page 1
    // loads after a pull.
    void theLoadMoreSendsNothingWhileAPageIsInFlight_data()
    {
        QTest::addColumn<bool>("pageTwoInFlight");
        QTest::addColumn<bool>("restarted");
        QTest::addColumn<QList<int>>("asked");
        QTest::newRow("page 2 in flight") << true << false << QList<int>{1, 2};
        QTest::newRow("page 2 applied") << false << false << QList<int>{1, 2, 3};
        QTest::newRow("page 1 loading again") << true << true << QList<int>{1, 2, 1};
    }
    void theLoadMoreSendsNothingWhileAPageIsInFlight()
    {
        QFETCH(bool, pageTwoInFlight);
        QFETCH(bool, restarted);
        QFETCH(QList<int>, asked);
        HeldEvents held;
        held.events.fetchDatas();
        held.answer(0, eventPage(1, 16, 40));
        held.events.cardAppeared(15);
        held.events.cardAppeared(15);
        if (!pageTwoInFlight)
            held.answer(1, eventPage(17, 16, 40));
        if (restarted)
            held.events.pullToRefresh();
        const int count = int(held.events.globalSearchEventData().size());
        held.events.cardAppeared(count - 1);
        held.events.cardAppeared(count - 1);
        QCOMPARE(held.asked, asked);
    }

    // A page 2 reply after a pull restarted the list, and a second delivery of a page, are dropped: no
    // page is added twice, none is skipped.
    void aReplyForAnotherPageIsDropped()
    {
        HeldEvents held;
        held.events.fetchDatas();
        held.answer(0, eventPage(1, 16, 40));
        held.events.cardAppeared(15);
        held.events.pullToRefresh();
        QCOMPARE(held.asked, (QList<int>{1, 2, 1}));
        held.answer(1, eventPage(17, 16, 40));
        QVERIFY(held.events.globalSearchEventData().isEmpty());
        held.answer(2, eventPage(1, 16, 40));
        held.answer(2, eventPage(1, 16, 40));
        QCOMPARE(held.events.globalSearchEventData().size(), 16);
        held.events.cardAppeared(15);
        QCOMPARE(held.asked.last(), 2);
        held.answer(3, eventPage(17, 16, 40));
        held.answer(3, eventPage(17, 16, 40));
        const QStringList names = namesOf(held.events);
        QCOMPARE(names.size(), 32);
        QCOMPARE(names.at(16), QStringLiteral("Event 17"));
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 32);
    }

    // The pull ends once: when its page came, or when it failed.
    void thePullEndsOnce_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("page 1 came") << false;
        QTest::newRow("page 1 failed") << true;
    }
    void thePullEndsOnce()
    {
        QFETCH(bool, fails);
        HeldEvents held;
        held.events.fetchDatas();
        held.answer(0, eventPage(1, 16, 40));
        QSignalSpy ended(&held.events, &GlobalSearchKindList::refreshEnded);
        held.events.pullToRefresh();
        QCOMPARE(held.events.listPage(), QStringLiteral("loading"));
        QCOMPARE(ended.size(), 0);
        if (fails)
            held.replies.at(1)(EventPageResult::failure(offline()), std::nullopt);
        else
            held.answer(1, eventPage(1, 16, 40));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(held.events.listPage(), fails ? QStringLiteral("error") : QStringLiteral("list"));
        if (fails) {
            held.events.fetchDatas();
            held.answer(2, eventPage(1, 16, 40));
        } else {
            held.events.cardAppeared(15);
            held.answer(2, eventPage(17, 16, 40));
        }
        QCOMPARE(ended.size(), 1);
    }

    // ---- the hits

    void theCourseMadeFromAHit_data()
    {
        QTest::addColumn<QVariant>("hitId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<qint64>("courseId");
        QTest::newRow("every field") << QVariant(9101) << "Teamwork"
                                     << "Shifts" << qint64(9101);
        QTest::newRow("no name or description") << QVariant(96401) << ""
                                                << "" << qint64(96401);
        QTest::newRow("no id") << QVariant() << "Quayside"
                               << "Cargo" << qint64(0);
    }
    void theCourseMadeFromAHit()
    {
        QFETCH(QVariant, hitId);
        const std::optional<qint64> id =
            hitId.isValid() ? std::optional<qint64>(hitId.toLongLong()) : std::nullopt;
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(qint64, courseId);
        CourseDatas hit;
        hit.id = id;
        if (!name.isEmpty())
            hit.name = name;
        if (!description.isEmpty())
            hit.description = description;
        const Course course = GlobalSearchHits::courseFromHit(hit);
        QCOMPARE(course.id, courseId);
        QCOMPARE(course.name, name);
        QCOMPARE(course.accessRight, AccessRight::open);
        QCOMPARE(course.type, CourseType::selfPaced);
        QCOMPARE(course.isArchived, std::optional<bool>(false));
        QCOMPARE(course.progress, std::optional<qint64>(0));
        QVERIFY(!course.imageUrl);
        QVERIFY(course.category.isEmpty());

        // The tap opens the course entry on it (without an id, the entry's not-found page shows: the
        // id 0 asks nothing of the server).
        GlobalSearchHitCard card;
        card.setKind(QStringLiteral("course"));
        card.setHitId(id ? QVariant(*id) : QVariant());
        card.setName(name);
        QSignalSpy opened(&card, &GlobalSearchHitCard::openRequested);
        QVERIFY(card.tap());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(0).toInt(), int(ScreenKind::selfPacedMain));
        const QVariantMap args = opened.at(0).at(1).toMap();
        const Course sent = args.value(CourseRoutes::SelfPacedName::course).value<Course>();
        QCOMPARE(sent.id, courseId);
        QCOMPARE(sent.type, CourseType::selfPaced);
        QCOMPARE(sent.name, name);
        QCOMPARE(args.value(CourseRoutes::SelfPacedName::fromFeedBack).toBool(), false);
        // The hit does not say the kind: an instructor-led course is handed over to its own entry.
        QCOMPARE(args.value(CourseRoutes::SelfPacedName::handsOverByKind).toBool(), true);
    }

    void whatATapOnAHitOpens_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("hitId");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("idArgument");
        QTest::addColumn<double>("pathId");
        const QVariant none;
        QTest::newRow("a book") << "book" << QVariant(3) << int(ScreenKind::booksDetailsMain) << "bookId"
                                << 0.0;
        QTest::newRow("a book, id 0") << "book" << QVariant(0) << -1 << "" << 0.0;
        QTest::newRow("an event") << "event" << QVariant(96402) << int(ScreenKind::eventPreview) << "eventId"
                                  << 0.0;
        QTest::newRow("an event without an id") << "event" << none << -1 << "" << 0.0;
        QTest::newRow("a path") << "learningPath" << QVariant(52) << -1 << "" << 52.0;
        QTest::newRow("a path without an id") << "learningPath" << none << -1 << "" << 0.0;
        QTest::newRow("a path whose id is no number") << "learningPath" << QVariant("x") << -1 << "" << 0.0;
    }
    void whatATapOnAHitOpens()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, hitId);
        QFETCH(int, screen);
        QFETCH(QString, idArgument);
        QFETCH(double, pathId);
        GlobalSearchHitCard card;
        card.setKind(kind);
        card.setHitId(hitId);
        QSignalSpy opened(&card, &GlobalSearchHitCard::openRequested);
        QSignalSpy path(&card, &GlobalSearchHitCard::learningPathRequested);
        QSignalSpy refused(&card, &GlobalSearchHitCard::openRefused);
        const bool opens = screen >= 0 || pathId > 0;
        QCOMPARE(card.tap(), opens);
        QCOMPARE(refused.size(), opens ? 0 : 1);
        QCOMPARE(opened.size(), screen >= 0 ? 1 : 0);
        QCOMPARE(path.size(), pathId > 0 ? 1 : 0);
        if (screen >= 0) {
            QCOMPARE(opened.at(0).at(0).toInt(), screen);
            QCOMPARE(opened.at(0).at(1).toMap().value(idArgument).toLongLong(), hitId.toLongLong());
            // Not opened from a shared link: the screen compares no web base.
            QCOMPARE(opened.at(0).at(1).toMap().value(QStringLiteral("copyLinkHost")).toString(), QString());
        }
        if (pathId > 0)
            QCOMPARE(path.at(0).at(0).toDouble(), pathId);
    }

    // Every kind hides the report and assign rows; the course and event flags as each kind writes them.
    void theOptionValuesOfEachKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("hitId");
        QTest::addColumn<QVariantMap>("values");
        const QVariantMap hidden{{"hideReport", true}, {"hideAssignAsTodo", true}};
        const auto with = [&](QVariantMap more) {
            QVariantMap all = hidden;
            all.insert(more);
            return all;
        };
        QTest::newRow("course") << "course" << QVariant(9101)
                                << with({{"snippetID", 9101},
                                         {"type", "course"},
                                         {"courseName", "Teamwork"},
                                         {"isCourse", true},
                                         {"isEvent", false},
                                         {"isSnippet", false}});
        QTest::newRow("course without an id") << "course" << QVariant()
                                              << with({{"snippetID", 0},
                                                       {"type", "course"},
                                                       {"courseName", "Teamwork"},
                                                       {"isCourse", true},
                                                       {"isEvent", false},
                                                       {"isSnippet", false}});
        QTest::newRow("book") << "book" << QVariant(3) << with({{"snippetID", 3}, {"type", "books"}});
        QTest::newRow("event") << "event" << QVariant(96402)
                               << with({{"snippetID", 96402},
                                        {"type", "event"},
                                        {"isEvent", true},
                                        {"isCourse", false},
                                        {"isSnippet", false}});
        QTest::newRow("path without an id")
            << "learningPath" << QVariant() << with({{"snippetID", 0}, {"type", "learningPath"}});
    }
    void theOptionValuesOfEachKind()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, hitId);
        QFETCH(QVariantMap, values);
        GlobalSearchHitCard card;
        card.setKind(kind);
        card.setHitId(hitId);
        card.setName(QStringLiteral("Teamwork"));
        const QVariantMap written = card.optionValues();
        QCOMPARE(written.keys(), values.keys());
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QCOMPARE(written.value(it.key()).toString(), it.value().toString());
    }

    // ---- the learning path a hit opens

    void thePathPageByStateCodeAndForm_data()
    {
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("isEnrolled");
        QTest::addColumn<QString>("page");
        for (const bool enrolled : {true, false}) {
            const QByteArray form = enrolled ? "enrolled form, " : "preview form, ";
            QTest::newRow(form + "loading") << ViewStateCase::loading << 0 << enrolled << "loading";
            QTest::newRow(form + "the path")
                << ViewStateCase::success << 0 << enrolled << (enrolled ? "enrolled" : "preview");
            QTest::newRow(form + "failure") << ViewStateCase::failure << 0 << enrolled << "failure";
            QTest::newRow(form + "no data") << ViewStateCase::noData << 0 << enrolled << "deleted";
            QTest::newRow(form + "404")
                << ViewStateCase::failureWithStatusCode << 404 << enrolled << "deleted";
            QTest::newRow(form + "422")
                << ViewStateCase::failureWithStatusCode << 422 << enrolled << "restricted";
            QTest::newRow(form + "400")
                << ViewStateCase::failureWithStatusCode << 400 << enrolled << "archived";
            QTest::newRow(form + "another code")
                << ViewStateCase::failureWithStatusCode << 409 << enrolled << "deleted";
        }
    }
    void thePathPageByStateCodeAndForm()
    {
        QFETCH(ViewStateCase::Case, state);
        QFETCH(int, code);
        QFETCH(bool, isEnrolled);
        QFETCH(QString, page);
        const Content content = LearningPathPreviewDetailViewModel::contentOf(state, code);
        QCOMPARE(GlobalSearchLPEnrolledDetail::pageOf(content, isEnrolled), page);
    }

    void theEnrolmentSubjects_data()
    {
        QTest::addColumn<Subject>("subject");
        QTest::addColumn<bool>("value");
        QTest::addColumn<bool>("enrolledBefore");
        QTest::addColumn<bool>("enrolledAfter");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("enrolled: true") << Subject::selfEnrolled << true << false << true << true;
        QTest::newRow("enrolled: false") << Subject::selfEnrolled << false << false << false << false;
        QTest::newRow("left: true") << Subject::unEnrolled << true << true << false << true;
        QTest::newRow("left: false") << Subject::unEnrolled << false << true << true << false;
    }
    void theEnrolmentSubjects()
    {
        QFETCH(Subject, subject);
        QFETCH(bool, value);
        QFETCH(bool, enrolledBefore);
        QFETCH(bool, enrolledAfter);
        QFETCH(bool, reloads);
        QCOMPARE(GlobalSearchLPEnrolledDetail::enrolledAfter(subject, value, enrolledBefore), enrolledAfter);

        // On the view model: the path id 0 asks nothing of the server, so a reload shows as a new state.
        LearningPathPreviewDetailViewModel shared;
        GlobalSearchLPEnrolledDetail detail;
        detail.setViewModel(&shared);
        detail.setIsEnrolled(enrolledBefore);
        QSignalSpy states(&shared, &LearningPathPreviewDetailViewModel::viewStateChanged);
        if (subject == Subject::selfEnrolled)
            emit shared.passSelfEnrolled(value);
        else
            emit shared.passUnEnrolled(value);
        QCOMPARE(detail.isEnrolled(), enrolledAfter);
        QCOMPARE(states.size(), reloads ? 1 : 0);
        // The reload asks without showing loading first.
        if (reloads)
            QCOMPARE(detail.page(), QStringLiteral("deleted"));
    }

    // Each appearance of the detail shows loading and asks again; the loader asks on its own view model
    // and the two stay apart.
    void theLoaderAndTheDetailKeepTheirViewModelsApart()
    {
        LearningPathPreviewDetailViewModel shared;
        GlobalSearchLPDetailsGetting loader;
        QVERIFY(loader.viewModel() != &shared);
        QSignalSpy sharedStates(&shared, &LearningPathPreviewDetailViewModel::viewStateChanged);
        loader.appear();
        QCOMPARE(loader.viewModel()->content(), Content::deleted);
        QVERIFY(!loader.showsDetail());
        QCOMPARE(sharedStates.size(), 0);

        GlobalSearchLPEnrolledDetail detail;
        detail.setViewModel(&shared);
        QVERIFY(!detail.initHasRun());
        QSignalSpy pages(&detail, &GlobalSearchLPEnrolledDetail::pageChanged);
        detail.appear();
        QVERIFY(detail.initHasRun());
        // loading, then (no id) the deleted page
        QCOMPARE(sharedStates.size(), 2);
        QCOMPARE(detail.page(), QStringLiteral("deleted"));
        QVERIFY(pages.size() >= 2);
        QCOMPARE(loader.viewModel()->content(), Content::deleted);
    }
};

VELMORA_TEST_MAIN(tst_GlobalSearchResultTabs)
#include "tst_GlobalSearchResultTabs.moc"
