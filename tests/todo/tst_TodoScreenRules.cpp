// The to-do screen's rules: where a tap on a card leads, what a card shows of its item, the two
// sections of one reply page, the screen's appearance, the kind strip's permission rule, the success
// toasts, and the All tab's reloads and states.

#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/HostFilters.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "base/User.h"
#include "browse/TodoCategorySelecterModel.h"
#include "course/Course.h"
#include "ilt/ILTCourses.h"
#include "shell/BrowseLists.h"
#include "shell/ShellNavigation.h"
#include "state/AppState.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoAddCourseViewModel.h"
#include "todo/TodoAllTabRules.h"
#include "todo/TodoCardModel.h"
#include "todo/TodoListingViewModel.h"
#include "todo/TodoPages.h"
#include "todo/TodoToasts.h"
#include "ui/HTMLViewModel.h"
#include "ui/RichTextLabels.h"
#include "ui/ToastTiming.h"

#include <QFontInfo>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <time.h>

// The kind and the outcome travel through the data tables as their numbers (ToDoTypes has its
// metatype declared by another test of this folder).
Q_DECLARE_METATYPE(TodoRoute::Outcome)

namespace {

void useCardTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

TodoData todoOf(ToDoTypes type, std::optional<qint64> id = 7)
{
    TodoData todo;
    todo.id = id;
    todo.type = type;
    todo.title = QStringLiteral("Title");
    return todo;
}

QList<TodoData> todos(int count, ToDoTypes type = ToDoTypes::activity)
{
    QList<TodoData> list;
    for (int i = 0; i < count; ++i)
        list.append(todoOf(type, 100 + i));
    return list;
}

// Records the browse counters the screen zeroes.
class CountingBrowseLists : public BrowseLists {
public:
    QList<QStringList> resets;
    void resetFilterCounts(const QStringList &categories) override { resets.append(categories); }
};

} // namespace

class tst_TodoScreenRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        // Requests go nowhere: loopback, where nothing answers.
        AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
    }
    void cleanup()
    {
        useCardTimeZone("UTC");
        Auth::setUser(std::nullopt);
    }

    // --- Routing from a tapped to-do ---

    void routing_data()
    {
        QTest::addColumn<int>("typeNumber");
        QTest::addColumn<std::optional<QString>>("courseType");
        QTest::addColumn<bool>("withIds");
        QTest::addColumn<TodoRoute::Outcome>("outcome");
        QTest::addColumn<int>("kind");

        const auto none = std::optional<QString>();
        const auto selfPaced = std::optional<QString>(QStringLiteral("self_paced"));
        const auto screen = TodoRoute::Outcome::screen;
        const auto player = TodoRoute::Outcome::player;
        const auto error = TodoRoute::Outcome::error;
        QTest::newRow("activity") << int(ToDoTypes::activity) << none << true << screen
                                  << int(ScreenKind::todoActivityDetailMain);
        QTest::newRow("activity without id")
            << int(ToDoTypes::activity) << none << false << screen << int(ScreenKind::todoActivityDetailMain);
        QTest::newRow("event") << int(ToDoTypes::event) << none << true << screen
                               << int(ScreenKind::todoEventDetailMain);
        QTest::newRow("snippet, not the link screen")
            << int(ToDoTypes::snippet) << none << true << screen << int(ScreenKind::todoSnippetDetailMain);
        QTest::newRow("snippet without its snippet")
            << int(ToDoTypes::snippet) << none << false << error << int(ScreenKind::myTodoMain);
        QTest::newRow("self-paced course")
            << int(ToDoTypes::course) << selfPaced << true << screen << int(ScreenKind::selfPacedMain);
        QTest::newRow("course of another case")
            << int(ToDoTypes::course) << std::optional<QString>("Self_paced") << true << screen
            << int(ScreenKind::iltMain);
        QTest::newRow("instructor-led course")
            << int(ToDoTypes::course) << std::optional<QString>("instructor_led") << true << screen
            << int(ScreenKind::iltMain);
        QTest::newRow("course without type")
            << int(ToDoTypes::course) << none << true << screen << int(ScreenKind::iltMain);
        QTest::newRow("self-paced course without id")
            << int(ToDoTypes::course) << selfPaced << false << error << int(ScreenKind::myTodoMain);
        QTest::newRow("instructor-led course without id")
            << int(ToDoTypes::course) << none << false << error << int(ScreenKind::myTodoMain);
        QTest::newRow("session") << int(ToDoTypes::session) << none << true << player
                                 << int(ScreenKind::container);
        QTest::newRow("assignment") << int(ToDoTypes::assignement) << none << true << player
                                    << int(ScreenKind::container);
        QTest::newRow("session without course")
            << int(ToDoTypes::session) << none << false << error << int(ScreenKind::myTodoMain);
        QTest::newRow("no kind") << int(ToDoTypes::all) << none << true << TodoRoute::Outcome::nothing
                                 << int(ScreenKind::myTodoMain);
    }

    void routing()
    {
        QFETCH(int, typeNumber);
        const auto type = ToDoTypes(typeNumber);
        QFETCH(std::optional<QString>, courseType);
        QFETCH(bool, withIds);
        QFETCH(TodoRoute::Outcome, outcome);
        QFETCH(int, kind);

        TodoData todo = todoOf(type, withIds ? std::optional<qint64>(41) : std::nullopt);
        todo.title = QStringLiteral("Fire warden duties");
        todo.courseType = courseType;
        if (withIds) {
            todo.courseId = 107;
            todo.snippetId = 55;
            todo.primaryId = 3001;
            todo.secondaryId = 7004;
        }
        const TodoRoute route = TodoRouting::routeFor(todo);
        QCOMPARE(route.outcome, outcome);
        QCOMPARE(int(route.open.kind), kind);
        const QVariantMap &arguments = route.open.arguments;
        switch (outcome) {
        case TodoRoute::Outcome::error:
            QCOMPARE(route.errorKey, type == ToDoTypes::snippet ? QStringLiteral("todoSnippetUnavailable")
                                                                : QStringLiteral("todoCourseUnavailable"));
            QVERIFY(arguments.isEmpty());
            break;
        case TodoRoute::Outcome::player:
            QCOMPARE(route.courseId, 107);
            QCOMPARE(route.primaryId, 3001);
            QCOMPARE(route.secondaryId, 7004);
            break;
        case TodoRoute::Outcome::nothing:
            break;
        case TodoRoute::Outcome::screen:
            if (kind == int(ScreenKind::todoActivityDetailMain)) {
                QCOMPARE(arguments.value("todoActivityId").toLongLong(), withIds ? 41 : 0);
                QCOMPARE(arguments.value("todoActivityData").value<TodoData>(), todo);
                QCOMPARE(arguments.value("showDetailView").toBool(), true);
                QCOMPARE(arguments.value("fromLearningPath").toBool(), false);
            } else if (kind == int(ScreenKind::todoEventDetailMain)) {
                QCOMPARE(arguments.value("todoData").value<TodoData>(), todo);
            } else if (kind == int(ScreenKind::todoSnippetDetailMain)) {
                QCOMPARE(arguments.value("todoSnippetDetail").value<TodoData>(), todo);
            } else if (kind == int(ScreenKind::selfPacedMain)) {
                const Course course = arguments.value("selfPacedCourse").value<Course>();
                QCOMPARE(course.id, 107);
                QCOMPARE(course.name, QStringLiteral("Fire warden duties"));
            } else {
                QCOMPARE(arguments.value("iltCourse").value<ILTCourses>().id, 107);
                QCOMPARE(arguments.value("isFromFeedBack").toBool(), false);
            }
            // No screen is asked for a course that does not exist.
            QVERIFY(!arguments.contains("iltCourse") ||
                    arguments.value("iltCourse").value<ILTCourses>().id > 0);
            break;
        }
    }

    // A to-do whose course id names no course (0 or below) opens nothing and says so, as one without a
    // course id does: no course screen for a course that cannot exist, no course load for the player.
    void aCourseIdThatNamesNoCourseSaysSo_data()
    {
        QTest::addColumn<int>("typeNumber");
        QTest::addColumn<std::optional<QString>>("courseType");
        QTest::addColumn<qint64>("courseId");
        QTest::newRow("self-paced course, id 0")
            << int(ToDoTypes::course) << std::optional<QString>(QStringLiteral("self_paced")) << qint64(0);
        QTest::newRow("instructor-led course, id 0")
            << int(ToDoTypes::course) << std::optional<QString>(QStringLiteral("instructor_led"))
            << qint64(0);
        QTest::newRow("session, id 0") << int(ToDoTypes::session) << std::optional<QString>() << qint64(0);
        QTest::newRow("assignment, id -1")
            << int(ToDoTypes::assignement) << std::optional<QString>() << qint64(-1);
    }
    void aCourseIdThatNamesNoCourseSaysSo()
    {
        QFETCH(int, typeNumber);
        QFETCH(std::optional<QString>, courseType);
        QFETCH(qint64, courseId);
        TodoData todo = todoOf(ToDoTypes(typeNumber), 41);
        todo.courseType = courseType;
        todo.courseId = courseId;
        todo.primaryId = 3001;
        todo.secondaryId = 7004;
        const TodoRoute route = TodoRouting::routeFor(todo);
        QCOMPARE(route.outcome, TodoRoute::Outcome::error);
        QCOMPARE(route.errorKey, QStringLiteral("todoCourseUnavailable"));
        const QVariantMap answer = TodoScreens::route(QVariant::fromValue(todo));
        QCOMPARE(answer.value(QStringLiteral("outcome")).toString(), QStringLiteral("error"));
        QCOMPARE(answer.value(QStringLiteral("error")).toString(), qtTrId("todoCourseUnavailable"));
    }

    void learningPathChipOpensTheEnrolledPath()
    {
        const ScreenOpen open = TodoRouting::learningPath(51);
        QCOMPARE(open.kind, ScreenKind::learningPathEnrolledMain);
        QCOMPARE(open.arguments.value("learningPathId").toLongLong(), 51);
        QCOMPARE(open.arguments.value("isEnrolled").toBool(), true);
    }

    // --- The card model ---

    void ringAndIcon_data()
    {
        QTest::addColumn<std::optional<qint64>>("priority");
        QTest::addColumn<QString>("ring");
        QTest::newRow("high") << std::optional<qint64>(2) << "priorityHigh";
        QTest::newRow("medium") << std::optional<qint64>(1) << "priorityMedium";
        QTest::newRow("low") << std::optional<qint64>(0) << "priorityLow";
        QTest::newRow("other") << std::optional<qint64>(3) << "neutrals100";
        QTest::newRow("absent") << std::optional<qint64>() << "neutrals100";
    }

    void ringAndIcon()
    {
        QFETCH(std::optional<qint64>, priority);
        QFETCH(QString, ring);
        TodoData todo = todoOf(ToDoTypes::assignement);
        todo.priority = priority;
        const TodoCard card = TodoCard::of(todo, false, false, false);
        QCOMPARE(card.ringColor, ring);
        QCOMPARE(card.icon, QStringLiteral("todoAsssignment"));
        QCOMPARE(TodoCard::iconFor(ToDoTypes::all), QStringLiteral("todoActivity"));
    }

    // A due day is the day the server sent, west and east of UTC alike.
    void dueDayInEveryZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC-10") << QByteArray("Pacific/Honolulu");
        QTest::newRow("UTC+13") << QByteArray("Pacific/Tongatapu");
        QTest::newRow("UTC") << QByteArray("UTC");
    }

    void dueDayInEveryZone()
    {
        QFETCH(QByteArray, zone);
        useCardTimeZone(zone);
        TodoData todo = todoOf(ToDoTypes::event);
        todo.dueDate = QStringLiteral("2024-05-01");
        todo.startTime = QStringLiteral("09:00:00");
        todo.endTime = QStringLiteral("10:30:00");
        const TodoCard card = TodoCard::of(todo, false, false, false);
        QCOMPARE(card.dueText, QStringLiteral("01 May 2024"));
        QCOMPARE(card.timeRange, QStringLiteral("09:00 AM - 10:30 AM"));
        QVERIFY(card.showsTimes && card.showsDatePart);
    }

    void datesAndTimes_data()
    {
        QTest::addColumn<int>("typeNumber");
        QTest::addColumn<std::optional<QString>>("due");
        QTest::addColumn<bool>("upcoming");
        QTest::addColumn<bool>("isCompleted");
        QTest::addColumn<bool>("datePart");
        QTest::addColumn<bool>("times");
        const auto day = std::optional<QString>(QStringLiteral("2024-05-01"));
        QTest::newRow("event with a day") << int(ToDoTypes::event) << day << false << false << true << true;
        QTest::newRow("session without a day")
            << int(ToDoTypes::session) << std::optional<QString>() << false << false << true << true;
        QTest::newRow("course never shows times")
            << int(ToDoTypes::course) << day << false << false << true << false;
        QTest::newRow("no valid day") << int(ToDoTypes::activity) << std::optional<QString>("2024-13-01")
                                      << false << false << false << false;
        QTest::newRow("completed upcoming card")
            << int(ToDoTypes::event) << day << true << true << false << true;
    }

    void datesAndTimes()
    {
        QFETCH(int, typeNumber);
        const auto type = ToDoTypes(typeNumber);
        QFETCH(std::optional<QString>, due);
        QFETCH(bool, upcoming);
        QFETCH(bool, isCompleted);
        QFETCH(bool, datePart);
        QFETCH(bool, times);
        TodoData todo = todoOf(type);
        todo.dueDate = due;
        if (type == ToDoTypes::event || type == ToDoTypes::session) {
            todo.startTime = QStringLiteral("13:00:00");
            todo.endTime = QStringLiteral("16:30:00");
        }
        const TodoCard card = TodoCard::of(todo, upcoming, isCompleted, false);
        QCOMPARE(card.showsDatePart, datePart);
        QCOMPARE(card.showsTimes, times);
    }

    // An event with no times on record shows its day alone.
    void anEventWithoutTimesShowsNoRange()
    {
        TodoData todo = todoOf(ToDoTypes::event);
        todo.dueDate = QStringLiteral("2024-05-01");
        todo.startTime = std::nullopt;
        todo.endTime = std::nullopt;
        QVERIFY(!TodoCard::of(todo, true, false, false).showsTimes);
    }

    void courseBadge_data()
    {
        QTest::addColumn<std::optional<qint64>>("progress");
        QTest::addColumn<bool>("upcoming");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("statusKey");
        QTest::addColumn<qint64>("shownProgress");
        QTest::addColumn<bool>("infoRow");
        const auto p = [](qint64 v) { return std::optional<qint64>(v); };
        QTest::newRow("done, overdue") << p(100) << false << "status"
                                       << "completed" << qint64(0) << false;
        QTest::newRow("done, upcoming") << p(100) << true << "none"
                                        << "" << qint64(0) << true;
        QTest::newRow("not started, overdue") << p(0) << false << "status"
                                              << "yetToStart" << qint64(0) << true;
        QTest::newRow("not started, upcoming") << p(0) << true << "status"
                                               << "yetToStart" << qint64(0) << true;
        QTest::newRow("no progress") << std::optional<qint64>() << false << "progress"
                                     << "" << qint64(0) << false;
        QTest::newRow("40, overdue, nothing else") << p(40) << false << "progress"
                                                   << "" << qint64(40) << false;
        QTest::newRow("40, upcoming") << p(40) << true << "progress"
                                      << "" << qint64(40) << true;
        QTest::newRow("negative, upcoming, nothing else") << p(-1) << true << "progress"
                                                          << "" << qint64(-1) << false;
    }

    void courseBadge()
    {
        QFETCH(std::optional<qint64>, progress);
        QFETCH(bool, upcoming);
        QFETCH(QString, badge);
        QFETCH(QString, statusKey);
        QFETCH(qint64, shownProgress);
        QFETCH(bool, infoRow);
        TodoData todo = todoOf(ToDoTypes::course);
        todo.courseProgress = progress;
        TodoCardModel model;
        model.setTodoData(todo);
        model.setUpcoming(upcoming);
        QCOMPARE(model.badge(), badge);
        QCOMPARE(model.statusKey(), statusKey);
        if (badge == QLatin1String("progress"))
            QCOMPARE(model.progress(), shownProgress);
        QCOMPARE(model.showsInfoRow(), infoRow);
        // Nothing else on the row: no divider after the badge.
        QVERIFY(!model.showsDivider());
        todo.isMandatory = true;
        model.setTodoData(todo);
        QCOMPARE(model.showsDivider(), badge != QLatin1String("none"));
    }

    void mandatoryPill_data()
    {
        QTest::addColumn<int>("typeNumber");
        QTest::addColumn<bool>("upcoming");
        QTest::addColumn<bool>("filterCompleted");
        QTest::addColumn<bool>("shown");
        QTest::newRow("activity, overdue") << int(ToDoTypes::activity) << false << false << true;
        QTest::newRow("activity, overdue, completed filter")
            << int(ToDoTypes::activity) << false << true << false;
        QTest::newRow("activity, upcoming, completed filter")
            << int(ToDoTypes::activity) << true << true << true;
        QTest::newRow("event never") << int(ToDoTypes::event) << true << false << false;
    }

    void mandatoryPill()
    {
        QFETCH(int, typeNumber);
        const auto type = ToDoTypes(typeNumber);
        QFETCH(bool, upcoming);
        QFETCH(bool, filterCompleted);
        QFETCH(bool, shown);
        TodoData todo = todoOf(type);
        todo.isMandatory = true;
        QCOMPARE(TodoCard::of(todo, upcoming, false, filterCompleted).showsMandatory, shown);
        todo.isMandatory = false;
        QVERIFY(!TodoCard::of(todo, upcoming, false, filterCompleted).showsMandatory);
    }

    void optionsMark_data()
    {
        QTest::addColumn<int>("typeNumber");
        QTest::addColumn<bool>("byLearner");
        QTest::addColumn<bool>("inPath");
        QTest::addColumn<bool>("filterCompleted");
        QTest::addColumn<bool>("shown");
        QTest::newRow("own activity") << int(ToDoTypes::activity) << true << false << false << true;
        QTest::newRow("own course") << int(ToDoTypes::course) << true << false << false << true;
        QTest::newRow("assigned by someone") << int(ToDoTypes::activity) << false << false << false << false;
        QTest::newRow("in a learning path") << int(ToDoTypes::activity) << true << true << false << false;
        QTest::newRow("completed filter") << int(ToDoTypes::activity) << true << false << true << false;
        QTest::newRow("own snippet") << int(ToDoTypes::snippet) << true << false << false << false;
        QTest::newRow("own session") << int(ToDoTypes::session) << true << false << false << false;
    }

    void optionsMark()
    {
        QFETCH(int, typeNumber);
        const auto type = ToDoTypes(typeNumber);
        QFETCH(bool, byLearner);
        QFETCH(bool, inPath);
        QFETCH(bool, filterCompleted);
        QFETCH(bool, shown);
        TodoData todo = todoOf(type);
        todo.isAssignedByLoggedInUser = byLearner;
        if (inPath)
            todo.learningPathId = 51;
        QCOMPARE(TodoCard::of(todo, false, false, filterCompleted).showsOptions, shown);
        // A path without its name shows no chip.
        QVERIFY(!TodoCard::of(todo, false, false, filterCompleted).showsChip);
    }

    // A title's HTML loses its script and picture, is parsed once per text, and names the card.
    void titlesAreSafeAndShared()
    {
        const QString html = QStringLiteral("<b>Plan</b> week<img src=\"https://example.invalid/p.png\">"
                                            "<script>alert('x')</script>");
        HTMLViewModel *first = TodoTitleCache::model(html);
        QCOMPARE(TodoTitleCache::model(html), first);
        QTRY_VERIFY(first->hasAttributedString());
        QVERIFY(!first->plainText().contains(QStringLiteral("alert")));
        QVERIFY(!first->attributedStringHtml().contains(QStringLiteral("<img")));
        QVERIFY(!first->attributedStringHtml().contains(QStringLiteral("example.invalid")));
        QVERIFY(first->attributedStringHtml().contains(QStringLiteral("font-weight")));

        TodoData todo = todoOf(ToDoTypes::course);
        todo.title = html;
        todo.dueDate = QStringLiteral("2024-05-01");
        TodoCardModel model;
        model.setTodoData(todo);
        QCOMPARE(model.accessibleName(),
                 QStringLiteral("Plan week, %1, due 01 May 2024").arg(qtTrId("course")));

        // A title no card has shown before is there for the card's first frame, not a turn later.
        TodoData fresh = todoOf(ToDoTypes::activity);
        fresh.title = QStringLiteral("<p>A title seen for the first time</p>");
        TodoCardModel card;
        card.setTodoData(fresh);
        QVERIFY2(card.titleHtml().contains(QStringLiteral("A title seen for the first time")),
                 qPrintable(card.titleHtml()));
    }

    // What a card's title draws: the words as plain text where the title has no link or line break
    // and no spacing the styled text reads otherwise; else the styled text, linked words in the link
    // colour. Worked out once per title and colour.
    void titleFaces_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("plain");
        QTest::newRow("bold words") << QStringLiteral("<b>Fire</b> duties") << QStringLiteral("Fire duties")
                                    << true;
        QTest::newRow("characters the markup escapes") << QStringLiteral("Q&amp;A &lt;2&gt; &quot;now&quot;")
                                                       << QStringLiteral("Q&A <2> \"now\"") << true;
        QTest::newRow("a link") << QStringLiteral("Read <a href=\"https://example.com\">this</a>")
                                << QStringLiteral("Read <font color=\"#ff0000\">this</font>") << false;
        QTest::newRow("a line break")
            << QStringLiteral("One<br>two") << QStringLiteral("One<br>two") << false;
        QTest::newRow("a no-break space")
            << QStringLiteral("Fire&nbsp;duties") << QStringLiteral("Fire\u00a0duties") << false;
    }

    void titleFaces()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QFETCH(bool, plain);
        const TodoTitleCache::Face &face = TodoTitleCache::face(html, QColor(Qt::red));
        QCOMPARE(face.text, text);
        QCOMPARE(face.plain, plain);
        QCOMPARE(&TodoTitleCache::face(html, QColor(Qt::red)), &face);

        TodoData todo = todoOf(ToDoTypes::activity);
        todo.title = html;
        TodoCardModel card;
        card.setLinkColor(Qt::red);
        card.setTodoData(todo);
        QCOMPARE(card.titleShown(), text);
        QCOMPARE(card.titleIsPlain(), plain);
        // Another colour, another face.
        QSignalSpy changed(&card, &TodoCardModel::titleChanged);
        card.setLinkColor(Qt::blue);
        QCOMPARE(changed.size(), 1);
        if (!plain && text.contains(QStringLiteral("font")))
            QVERIFY(card.titleShown().contains(QStringLiteral("#0000ff")));
    }

    // A card's title is drawn with the app's installed Lato, as the card's other texts are, not with a
    // font the desktop picks in its place.
    void titlesAreDrawnWithLato()
    {
        TodoData todo = todoOf(ToDoTypes::activity);
        todo.title = QStringLiteral("<p>Plan the <b>depot</b> week</p>");
        TodoCardModel card;
        card.setTodoData(todo);
        QTextDocument drawn;
        drawn.setHtml(RichTextLabels::attributedLabelForTodo(card.titleHtml(), Qt::black, Qt::blue));
        int runs = 0;
        for (QTextBlock block = drawn.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                QCOMPARE(QFontInfo(it.fragment().charFormat().font()).family(), QStringLiteral("Lato"));
                ++runs;
            }
        }
        QVERIFY(runs >= 1);
    }

    // --- Sections of one reply page ---

    void sections_data()
    {
        QTest::addColumn<int>("overdue");
        QTest::addColumn<std::optional<qint64>>("count");
        QTest::addColumn<bool>("header");
        QTest::addColumn<qint64>("shownCount");
        QTest::addColumn<bool>("viewMore");
        QTest::newRow("none") << 0 << std::optional<qint64>(0) << false << qint64(0) << false;
        QTest::newRow("three") << 3 << std::optional<qint64>(3) << true << qint64(3) << false;
        QTest::newRow("four") << 4 << std::optional<qint64>(4) << true << qint64(4) << true;
        // The count and the cards disagree: the control follows the cards it can show.
        QTest::newRow("count above the cards") << 2 << std::optional<qint64>(9) << true << qint64(9) << false;
        QTest::newRow("count absent") << 5 << std::optional<qint64>() << true << qint64(5) << true;
    }

    void sections()
    {
        QFETCH(int, overdue);
        QFETCH(std::optional<qint64>, count);
        QFETCH(bool, header);
        QFETCH(qint64, shownCount);
        QFETCH(bool, viewMore);
        TodoResult page;
        page.overdue = Overdue{count, todos(overdue)};
        page.upcoming = todos(2);
        const TodoSections sections = TodoSections::of(page);
        QCOMPARE(sections.showsOverdueHeader, header);
        QCOMPARE(sections.overdueCount, shownCount);
        QCOMPARE(sections.overdueCards, overdue);
        QCOMPARE(sections.showsViewMore, viewMore);
        QVERIFY(sections.showsUpcomingHeader);
    }

    void absentSectionsKeepTheirHeaders()
    {
        const TodoSections absent = TodoSections::of(TodoResult{});
        QVERIFY(absent.showsOverdueHeader && absent.showsUpcomingHeader);
        QCOMPARE(absent.overdueCount, 0);
        TodoResult page;
        page.upcoming = QList<TodoData>();
        QVERIFY(!TodoSections::of(page).showsUpcomingHeader);
    }

    // --- The screen's appearance ---

    void appearance()
    {
        CountingBrowseLists lists;
        SharedOverride<BrowseLists> sharedLists(lists);
        SettingsStore &store = SettingsStore::standard();
        store.setValue(QStringLiteral("selectedAssigne"), QStringLiteral("[3]"));
        store.setValue(QStringLiteral("selectedPriority"), QStringLiteral("[2]"));
        store.setValue(QStringLiteral("selectedCourseTags"), QStringLiteral("[1]"));
        MainViewModel main;
        // The host's answer to the filters' face: the main view model's resets.
        ShellNavigation host(main);
        ToDoMainViewModel todoMain;
        FilterSearchViewModel filter;
        filter.setTodoFilterStatus(QStringLiteral("completed"));
        filter.setIsCompleted(true);
        filter.setIsFiltering(true);
        filter.setTodoFilterPriority({2});
        filter.setTodoFilterAssigne({3});
        MyTodoMainRules rules;
        rules.setTodoMainViewModel(&todoMain);
        rules.setFilterSearchViewmodel(&filter);

        rules.appear();
        QCOMPARE(lists.resets, (QList<QStringList>{MyTodoMainRules::browseCounters()}));
        QCOMPARE(MyTodoMainRules::browseCounters(),
                 (QStringList{"courses", "snippets", "events", "learningPath"}));
        QVERIFY(!store.contains(QStringLiteral("selectedCourseTags")));
        QVERIFY(!store.contains(QStringLiteral("selectedAssigne")));
        QVERIFY(!store.contains(QStringLiteral("selectedPriority")));
        QCOMPARE(filter.todoFilterStatus(), QStringLiteral("incomplete"));
        QVERIFY(!filter.isCompleted() && !filter.isFiltering());
        QVERIFY(filter.todoFilterPriority().isEmpty() && filter.todoFilterAssigne().isEmpty());
        QVERIFY(todoMain.initialTodoLoadingCompleted());

        // A later appearance keeps the filter applied in between, but still clears the browse filters.
        filter.setTodoFilterStatus(QStringLiteral("completed"));
        filter.setTodoFilterPriority({1});
        store.setValue(QStringLiteral("selectedAssigne"), QStringLiteral("[4]"));
        store.setValue(QStringLiteral("selectedCourseTags"), QStringLiteral("[1]"));
        rules.appear();
        QCOMPARE(lists.resets.size(), 2);
        QVERIFY(!store.contains(QStringLiteral("selectedCourseTags")));
        QVERIFY(store.contains(QStringLiteral("selectedAssigne")));
        QCOMPARE(filter.todoFilterStatus(), QStringLiteral("completed"));
        QCOMPARE(filter.todoFilterPriority(), (QList<qint64>{1}));
        store.remove(QStringLiteral("selectedAssigne"));
    }

    // The rules reach the host's filters through its face alone: the browse filters at each appearance,
    // the to-do filter at the first for the screen's to-do model.
    void appearanceResetsTheHostFiltersThroughItsFace()
    {
        struct CountingFilters : HostFilters {
            int browse = 0;
            int todo = 0;
            void clearBrowseFilterData() override { ++browse; }
            void clearTodoFilter() override { ++todo; }
        } filters;
        SharedOverride<HostFilters> sharedFilters(filters);
        CountingBrowseLists lists;
        SharedOverride<BrowseLists> sharedLists(lists);
        ToDoMainViewModel todoMain;
        MyTodoMainRules rules;
        rules.setTodoMainViewModel(&todoMain);
        rules.appear();
        rules.appear();
        QCOMPARE(filters.browse, 2);
        QCOMPARE(filters.todo, 1);
    }

    void otherKindsForgetTheirSearch()
    {
        ToDoMainViewModel todoMain;
        todoMain.courseToDoViewModel()->setSearchText(QStringLiteral("fire"));
        todoMain.eventToDoViewModel()->setSearchText(QStringLiteral("town"));
        todoMain.clearOtherSearchTexts(QStringLiteral("event"));
        QCOMPARE(todoMain.courseToDoViewModel()->searchText(), QString());
        QCOMPARE(todoMain.eventToDoViewModel()->searchText(), QStringLiteral("town"));
    }

    // --- The kind strip ---

    void stripKinds_data()
    {
        QTest::addColumn<std::optional<QStringList>>("permissions");
        QTest::newRow("with browse_events") << std::optional<QStringList>(QStringList{"browse_events"});
        QTest::newRow("lacking it") << std::optional<QStringList>(QStringList{"browse_courses_all"});
        QTest::newRow("no list") << std::optional<QStringList>();
    }

    // The rule keeps only kinds titled "courses"; no to-do kind is, so every kind stays.
    void stripKinds()
    {
        QFETCH(std::optional<QStringList>, permissions);
        QCOMPARE(TodoCategorySelecterModel::offered(permissions), allCases(MyToDoTypeSelecter{}));
        User user;
        user.firstName = QStringLiteral("Mei");
        user.permissions = permissions;
        Auth::setUser(user);
        TodoCategorySelecterModel strip;
        QCOMPARE(strip.categories()->count(), 7);
        QCOMPARE(strip.categories()->entries().at(6).id.toString(), QStringLiteral("assignement"));
        strip.setSelectedCategory(QStringLiteral("event"));
        QCOMPARE(strip.categories()->currentIndex(), 4);
        strip.move(1);
        QCOMPARE(strip.selectedCategory(), QStringLiteral("session"));
        strip.move(5);
        QCOMPARE(strip.selectedCategory(), QStringLiteral("session"));
    }

    // --- Toasts ---

    // A second success while its toast shows keeps it up and starts its time again.
    void secondSuccessRestartsItsToast()
    {
        ManualClock clock;
        SharedOverride<Clock> sharedClock(clock);
        DeleteTodoViewModel deletion;
        TodoToasts toasts;
        toasts.setDeleteTodoVM(&deletion);
        ToastTiming timing;
        timing.setDuration(2000);
        connect(&toasts, &TodoToasts::raised, &timing, [&](int toast) {
            if (toast == TodoToasts::ActivityDelete)
                timing.restart();
        });
        connect(&timing, &ToastTiming::dismissed, &toasts,
                [&] { toasts.dismissed(TodoToasts::ActivityDelete); });

        emit deletion.showActivityDeleteToast(false);
        QVERIFY(!toasts.showActivityDeleteToast());
        emit deletion.showActivityDeleteToast(true);
        QVERIFY(toasts.showActivityDeleteToast() && timing.shown());
        clock.advance(1500);
        emit deletion.showActivityDeleteToast(true);
        QVERIFY(toasts.showActivityDeleteToast() && timing.shown());
        clock.advance(1500);
        QVERIFY2(timing.shown(), "the second success restarted the time");
        QVERIFY(toasts.showActivityDeleteToast());
        clock.advance(600);
        QVERIFY(!timing.shown());
        QVERIFY(!toasts.showActivityDeleteToast());
        QVERIFY(!toasts.showDeleteToast());
    }

    // --- The All tab's container ---

    void tabStates_data()
    {
        QTest::addColumn<bool>("completed");
        QTest::addColumn<QString>("content");
        QTest::newRow("open list") << false << "list";
        QTest::newRow("completed filter") << true << "completed";
    }

    void tabStates()
    {
        QFETCH(bool, completed);
        QFETCH(QString, content);
        TodoListingViewModel loader(ToDoTypes::all);
        FilterSearchViewModel filter;
        TodoAllTabRules rules;
        rules.setAllViewModel(&loader);
        rules.setFilterSearchViewModel(&filter);
        QCOMPARE(rules.content(), QStringLiteral("loading"));
        filter.setIsCompleted(completed);
        loader.setIsCompleted(completed);
        TodoResult page;
        page.overdue = Overdue{1, todos(1)};
        page.data = todos(1);
        page.currentPage = 1;
        page.total = 1;
        if (completed) {
            // The completed to-dos' own view pages and shows them.
            loader.fetchMoreData();
            QCOMPARE(rules.content(), content);
        } else {
            loader.handleResult(page);
            QCOMPARE(rules.content(), content);
        }
        // No data is the empty screen, never a sign-out.
        TodoResult empty;
        empty.overdue = Overdue{0, QList<TodoData>()};
        empty.upcoming = QList<TodoData>();
        loader.handleResult(empty);
        QCOMPARE(rules.content(), completed ? content : QStringLiteral("noData"));
    }

    // A true reloads and is answered by a false after the current turn; a false reloads nothing.
    void searchNowPassEcho()
    {
        TodoListingViewModel loader(ToDoTypes::all);
        FilterSearchViewModel filter;
        TodoAllTabRules rules;
        rules.setAllViewModel(&loader);
        rules.setFilterSearchViewModel(&filter);
        TodoResult page;
        page.upcoming = todos(2);
        loader.handleResult(page);
        QSignalSpy told(&filter, &FilterSearchViewModel::searchNowPass);

        filter.sendSearchNowPass(false);
        QCOMPARE(loader.viewStateCase(), ViewStateCase::success);

        loader.setSearchText(QStringLiteral("fire"));
        filter.setTodoFilterStatus(QStringLiteral("incomplete"));
        filter.sendSearchNowPass(true);
        QCOMPARE(told.size(), 2);
        QVERIFY(!loader.todoData());
        QCOMPARE(loader.searchText(), QStringLiteral("fire"));
        QCOMPARE(loader.todoFilterStatus(), QStringLiteral("incomplete"));
        QTRY_COMPARE(told.size(), 3);
        QCOMPARE(told.at(2).at(0).toBool(), false);
        QTest::qWait(0);
        QCOMPARE(told.size(), 3);
    }

    void changesReloadFromPageOne()
    {
        TodoListingViewModel loader(ToDoTypes::all);
        FilterSearchViewModel filter;
        DeleteTodoViewModel deletion;
        TodoAddActivityViewmodel addActivity;
        TodoAddCourseViewModel addCourse;
        TodoAllTabRules rules;
        rules.setAllViewModel(&loader);
        rules.setFilterSearchViewModel(&filter);
        rules.setDeleteTodoVM(&deletion);
        rules.setTodoAddActivityVM(&addActivity);
        rules.setAddtoDoViewModel(&addCourse);
        const auto filled = [&loader] {
            TodoResult page;
            page.upcoming = todos(2);
            loader.handleResult(page);
            return loader.viewStateCase() == ViewStateCase::success;
        };
        const QList<std::function<void(bool)>> triggers{[&](bool v) { emit deletion.showDeleteToast(v); },
                                                        [&](bool v) { emit deletion.showActivityDeleteToast(v); },
                                                        [&](bool v) { emit addActivity.reload(v); },
                                                        [&](bool v) { emit addActivity.dismissTodoPage(v); },
                                                        [&](bool v) { emit addCourse.dismissPage(v); },
                                                        [&](bool v) { emit addCourse.dismissEditPage(v); }};
        for (const auto &trigger : triggers) {
            QVERIFY(filled());
            trigger(false);
            QCOMPARE(loader.viewStateCase(), ViewStateCase::success);
            trigger(true);
            QCOMPARE(loader.viewStateCase(), ViewStateCase::loading);
            QVERIFY(!loader.todoData());
        }
    }

    // A pull to refresh ends with its reply, a failed one included.
    void refreshEndsOnFailure()
    {
        TodoListingViewModel loader(ToDoTypes::all);
        TodoSectionsModel sections;
        sections.setLoader(&loader);
        sections.refresh();
        QVERIFY(sections.refreshing());
        QTRY_VERIFY_WITH_TIMEOUT(!sections.refreshing(), 10000);
        QCOMPARE(loader.viewStateCase(), ViewStateCase::failure);
    }
};

VELMORA_TEST_MAIN(tst_TodoScreenRules)
#include "tst_TodoScreenRules.moc"
