// The journal's screen rules: the card's read-more table on the measured height and the tags, its
// footer by count, a linked to-do's ring, icon and status line, what a tapped linked to-do opens (from
// the record itself; nothing for a missing id), the panel's drag, and the tab's appearance in order.

#include "SharedOverride.h"
#include "TestMain.h"

#include "base/HostFilters.h"
#include "base/LocalizationManager.h"
#include "course/Course.h"
#include "journal/JournalPages.h"
#include "journal/JournalRecords.h"
#include "journal/JournalRoutes.h"
#include "journal/JournalRules.h"
#include "journal/JournalViewmodel.h"
#include "kit/Console.h"
#include "shell/BrowseLists.h"
#include "shell/ScreenKinds.h"

#include <QSignalSpy>
#include <QtTest>

namespace rulesHelpers {

// What the appearance does, in order.
QStringList appearanceCalls;

class RecordingLists : public BrowseLists {
public:
    void resetFilterCounts(const QStringList &categories) override
    {
        appearanceCalls.append(QStringLiteral("counts ") + categories.join(QLatin1Char(',')));
    }
};

class RecordingFilters : public HostFilters {
public:
    void clearBrowseFilterData() override { appearanceCalls.append(QStringLiteral("clearBrowseFilterData")); }
};

JournalTodoData linkedTodo(std::optional<JournalToDoTypes> type)
{
    JournalTodoData data;
    data.type = type;
    return data;
}

} // namespace rulesHelpers

using namespace rulesHelpers;

namespace {

// The permissions request of the tab, recorded.
class Permissions : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void getPermissions() { appearanceCalls.append(QStringLiteral("getPermissions")); }
};

} // namespace

class tst_JournalScreenRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    // Heights 90 … 300 with no tag list, 2 tags and 3 tags: the text's frame collapsed and expanded,
    // read more, and where the tags show.
    void readMore_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("tags");
        QTest::addColumn<double>("frame");
        QTest::addColumn<bool>("button");
        QTest::addColumn<bool>("tagsAtOnce");
        for (double height : {90.0, 100.0, 110.0, 119.0, 120.0, 300.0}) {
            for (int tags : {-1, 0, 2, 3}) {
                const double frame = height >= 120 ? 130 : height;
                const bool button = height > 100 || tags >= 3;
                const bool atOnce = tags >= 0 && height <= 100 && tags <= 2;
                QTest::addRow("%g, %d tags", height, tags) << height << tags << frame << button << atOnce;
            }
        }
    }
    void readMore()
    {
        QFETCH(double, height);
        QFETCH(int, tags);
        QFETCH(double, frame);
        QFETCH(bool, button);
        QFETCH(bool, tagsAtOnce);
        JournalCardViewModel card;
        card.setTagCount(tags);
        card.setHeight(height);
        QCOMPARE(card.textHeight(), frame);
        QCOMPARE(card.showsReadMore(), button);
        QCOMPARE(card.showsTagsAtOnce(), tagsAtOnce);
        QVERIFY(!card.showsTagsExpanded());
        QCOMPARE(card.readMoreLabel(), QStringLiteral("Read more"));
        QSignalSpy toggled(&card, &JournalCardViewModel::toggled);
        card.toggle();
        QCOMPARE(toggled.size(), 1);
        QVERIFY(card.expanded() && card.showView() && card.HideButton());
        QCOMPARE(card.textHeight(), height);
        // Tags already beside the text are not shown a second time.
        QCOMPARE(card.showsTagsExpanded(), tags >= 0 && !tagsAtOnce);
        QCOMPARE(card.readMoreLabel(), QStringLiteral("Read less"));
        card.toggle();
        QVERIFY(!card.expanded() && !card.showView() && !card.HideButton());
        QCOMPARE(card.textHeight(), frame);
    }

    // Before its text is measured a card counts as short.
    void unmeasuredCard()
    {
        JournalCardViewModel card;
        QCOMPARE(card.height(), JournalCardViewModel::descHeight);
        card.setTagCount(2);
        QVERIFY(card.showsTagsAtOnce() && !card.showsReadMore());
        card.setTagCount(3);
        QVERIFY(!card.showsTagsAtOnce() && card.showsReadMore());
    }

    void footer_data()
    {
        QTest::addColumn<bool>("hasCount");
        QTest::addColumn<int>("completed");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << false << 0 << 0 << true << "Show the linked to-dos";
        QTest::newRow("0 of 0") << true << 0 << 0 << false << "Linked to-dos (0/0)";
        QTest::newRow("2 of 5") << true << 2 << 5 << true << "Linked to-dos (2/5)";
        QTest::newRow("5 of 5") << true << 5 << 5 << true << "Linked to-dos (5/5)";
    }
    void footer()
    {
        QFETCH(bool, hasCount);
        QFETCH(int, completed);
        QFETCH(int, total);
        QFETCH(bool, shown);
        QFETCH(QString, label);
        std::optional<TodoCount> count;
        if (hasCount)
            count = TodoCount{total, completed};
        QCOMPARE(JournalCardRules::showsFooter(count), shown);
        QCOMPARE(JournalCardRules::footerLabel(count), label);
    }

    void ringAndIcon_data()
    {
        QTest::addColumn<int>("priority");
        QTest::addColumn<QString>("ring");
        QTest::newRow("high") << 2 << "priorityHigh";
        QTest::newRow("medium") << 1 << "priorityMedium";
        QTest::newRow("low") << 0 << "priorityLow";
        QTest::newRow("3") << 3 << "neutrals100";
        QTest::newRow("absent") << -1 << "neutrals100";
    }
    void ringAndIcon()
    {
        QFETCH(int, priority);
        QFETCH(QString, ring);
        QCOMPARE(JournalTodoRow::ringColor(priority < 0 ? std::nullopt : std::optional<qint64>(priority)),
                 ring);
        QCOMPARE(JournalTodoRow::icon(JournalToDoTypes::course), QStringLiteral("todoCourse"));
        QCOMPARE(JournalTodoRow::icon(JournalToDoTypes::activity), QStringLiteral("todoActivity"));
        QCOMPARE(JournalTodoRow::icon(std::nullopt), QStringLiteral("todoActivity"));
    }

    // The status line: shown unless progress is absent, not mandatory, no due date and known not done;
    // its items and separator.
    void statusLine_data()
    {
        QTest::addColumn<int>("kind");      // 0 activity, 1 course, -1 none
        QTest::addColumn<int>("progress");  // -1 absent
        QTest::addColumn<int>("mandatory"); // -1 absent
        QTest::addColumn<QString>("due");
        QTest::addColumn<int>("completed"); // -1 absent
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("courseStatus");
        QTest::addColumn<bool>("activityCompleted");
        QTest::addColumn<bool>("separator");
        QTest::newRow("course 100") << 1 << 100 << 0 << "" << 0 << true << "completed" << false << false;
        QTest::newRow("course 0") << 1 << 0 << 0 << "" << 0 << true << "yetToStart" << false << false;
        QTest::newRow("course 40") << 1 << 40 << 0 << "" << 0 << true << "progress" << false << false;
        QTest::newRow("course bare, not done")
            << 1 << -1 << 0 << "" << 0 << false << "progress" << false << false;
        QTest::newRow("course bare, done absent")
            << 1 << -1 << 0 << "" << -1 << true << "progress" << false << false;
        QTest::newRow("course mandatory") << 1 << -1 << 1 << "" << 0 << true << "progress" << false << true;
        QTest::newRow("activity done with date")
            << 0 << -1 << 0 << "2024-03-05" << 1 << true << "" << true << true;
        QTest::newRow("activity open with date")
            << 0 << -1 << 0 << "2024-03-05" << 0 << true << "" << false << true;
        QTest::newRow("activity, a timestamp is no date")
            << 0 << -1 << 0 << "2024-03-05T00:00:00.000Z" << 0 << false << "" << false << false;
        QTest::newRow("no kind, done") << -1 << -1 << 0 << "" << 1 << true << "" << false << false;
    }
    void statusLine()
    {
        QFETCH(int, kind);
        QFETCH(int, progress);
        QFETCH(int, mandatory);
        QFETCH(QString, due);
        QFETCH(int, completed);
        QFETCH(bool, shown);
        QFETCH(QString, courseStatus);
        QFETCH(bool, activityCompleted);
        QFETCH(bool, separator);
        JournalTodoData row =
            linkedTodo(kind < 0 ? std::nullopt
                                : std::optional<JournalToDoTypes>(kind == 0 ? JournalToDoTypes::activity
                                                                            : JournalToDoTypes::course));
        if (progress >= 0)
            row.courseProgress = progress;
        if (mandatory >= 0)
            row.isMandatory = mandatory == 1;
        if (!due.isEmpty())
            row.dueDate = due;
        if (completed >= 0)
            row.isCompleted = completed == 1;
        const QVariantMap map = JournalTodoRow::of(row);
        QCOMPARE(map.value(QStringLiteral("showsStatus")).toBool(), shown);
        QCOMPARE(map.value(QStringLiteral("courseStatus")).toString(), courseStatus);
        QCOMPARE(map.value(QStringLiteral("activityCompleted")).toBool(), activityCompleted);
        QCOMPARE(map.value(QStringLiteral("separator")).toBool(), separator);
        if (courseStatus == QLatin1String("progress"))
            QCOMPARE(map.value(QStringLiteral("progress")).toInt(), std::max(progress, 0));
    }

    void overdueColour()
    {
        JournalTodoData row = linkedTodo(JournalToDoTypes::activity);
        row.dueDate = QStringLiteral("2024-03-05");
        row.isOverdue = true;
        QVERIFY(JournalTodoRow::of(row).value(QStringLiteral("overdue")).toBool());
        row.isOverdue.reset();
        QVERIFY(!JournalTodoRow::of(row).value(QStringLiteral("overdue")).toBool());
        QCOMPARE(JournalTodoRow::of(row).value(QStringLiteral("dueDate")).toString(),
                 QStringLiteral("05 Mar 2024"));
    }

    // A tap opens from the record itself: an activity's detail by id, the course by typeId named by
    // the raw title; a record without the id its screen needs opens nothing (no id 0 goes out), one of
    // no kind nothing at all.
    void whatARowOpens()
    {
        JournalTodoData activity = linkedTodo(JournalToDoTypes::activity);
        activity.id = 1001;
        JournalRoutes::TodoOpen open = JournalRoutes::openTodo(activity);
        QCOMPARE(int(open.outcome), int(JournalRoutes::TodoOpen::Outcome::screen));
        QCOMPARE(open.open->kind, ScreenKind::todoActivityDetailMain);
        QCOMPARE(open.open->arguments.value(QStringLiteral("todoActivityId")).toLongLong(), 1001);

        JournalTodoData course = linkedTodo(JournalToDoTypes::course);
        course.id = 5;
        course.typeId = 12;
        course.title = QStringLiteral("<b>Fire</b> warden");
        open = JournalRoutes::openTodo(course);
        QCOMPARE(open.open->kind, ScreenKind::selfPacedMain);
        const Course opened = open.open->arguments.value(QStringLiteral("selfPacedCourse")).value<Course>();
        QCOMPARE(opened.id, 12);
        QCOMPARE(opened.name, QStringLiteral("<b>Fire</b> warden"));
        QCOMPARE(opened.accessRight, AccessRight::open);
        QCOMPARE(opened.type, CourseType::instructorLed);
        QCOMPARE(opened.progress, 0);

        activity.id.reset();
        QCOMPARE(int(JournalRoutes::openTodo(activity).outcome),
                 int(JournalRoutes::TodoOpen::Outcome::missingId));
        course.typeId = 0;
        QCOMPARE(int(JournalRoutes::openTodo(course).outcome),
                 int(JournalRoutes::TodoOpen::Outcome::missingId));
        QCOMPARE(int(JournalRoutes::openTodo(linkedTodo(std::nullopt)).outcome),
                 int(JournalRoutes::TodoOpen::Outcome::nothing));

        const QVariantMap missing = JournalScreens::todoOpen(QVariant::fromValue(activity));
        QCOMPARE(missing.value(QStringLiteral("outcome")).toString(), QStringLiteral("missing"));
        QCOMPARE(missing.value(QStringLiteral("error")).toString(),
                 QStringLiteral("This to-do can't be opened right now."));
    }

    void dragCloses_data()
    {
        QTest::addColumn<double>("translation");
        QTest::addColumn<bool>("closes");
        QTest::newRow("down") << 40.0 << true;
        QTest::newRow("up") << -40.0 << false;
        QTest::newRow("none") << 0.0 << false;
    }
    void dragCloses()
    {
        QFETCH(double, translation);
        QFETCH(bool, closes);
        QCOMPARE(JournalScreens::closesOnDrag(translation), closes);
    }

    // The tab's appearance: page 1, the permissions, the four browse counts, the browse filters.
    void appearanceInOrder()
    {
        RecordingLists lists;
        RecordingFilters filters;
        const SharedOverride<BrowseLists> listsOverride(lists);
        const SharedOverride<HostFilters> filtersOverride(filters);
        Permissions permissions;
        JournalViewmodel journal;
        journal.setPageSource([](bool, int number, JournalViewmodel::PageReply) {
            appearanceCalls.append(QStringLiteral("page %1").arg(number));
        });
        appearanceCalls.clear();
        JournalScreens::mainAppeared(&journal, &permissions);
        QCOMPARE(appearanceCalls, (QStringList{QStringLiteral("page 1"), QStringLiteral("getPermissions"),
                                               QStringLiteral("counts courses,snippets,events,learningPath"),
                                               QStringLiteral("clearBrowseFilterData")}));
    }

    void selectingAnEntry()
    {
        JournalViewmodel shared;
        JournalData entry;
        entry.id = 31;
        QCOMPARE(JournalScreens::selectEntry(&shared, QVariant::fromValue(entry)), 31);
        QCOMPARE(shared.selectedJournalData()->id, 31);
        QCOMPARE(JournalScreens::selectEntry(nullptr, QVariant()), 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_JournalScreenRules)
#include "tst_JournalScreenRules.moc"
