#include "TestMain.h"
#include "TestMetaTypes.h"
#include "player/CourseDrippingHandler.h"

#include <QtTest>

#include <optional>

Q_DECLARE_METATYPE(CourseDetail)

namespace {

// One item of a fixture: its id, its kind, which payloads it carries and whether the payload of its kind
// says it is completed.
struct Item {
    qint64 id;
    SecondaryType type = SecondaryType::content;
    bool completed = false;
    // Payloads carried besides (or instead of) the item's own kind.
    bool ownPayload = true;
    std::optional<SecondaryType> otherPayload;
    bool otherCompleted = true;
};

void addPayload(Secondary &secondary, SecondaryType type, bool completed)
{
    switch (type) {
    case SecondaryType::content:
        secondary.content = SecondaryContent{QStringLiteral("Reading"), completed, std::nullopt, {}};
        break;
    case SecondaryType::test:
        secondary.test = Test{};
        secondary.test->isCompleted = completed;
        break;
    case SecondaryType::section:
        secondary.section = SecondarySession{};
        secondary.section->isCompleted = completed;
        break;
    case SecondaryType::assignment:
        secondary.assignment = SecondaryAssignment{};
        secondary.assignment->isCompleted = completed;
        break;
    }
}

Secondary makeItem(const Item &item)
{
    Secondary secondary;
    secondary.structureSecondaryId = item.id;
    secondary.type = item.type;
    if (item.ownPayload)
        addPayload(secondary, item.type, item.completed);
    if (item.otherPayload)
        addPayload(secondary, *item.otherPayload, item.otherCompleted);
    return secondary;
}

// Units in order; a unit given as std::nullopt has no item list at all.
CourseDetail makeCourse(const QList<std::pair<qint64, std::optional<QList<Item>>>> &units,
                        bool dripping = true, std::optional<bool> enrolled = true)
{
    CourseDetail detail;
    detail.id = 104;
    detail.isEnableContentDripping = dripping;
    detail.isEnrolled = enrolled;
    qint64 order = 0;
    for (const auto &[unitId, items] : units) {
        std::optional<QList<Secondary>> secondaries;
        if (items) {
            secondaries.emplace();
            for (const Item &item : *items)
                secondaries->append(makeItem(item));
        }
        detail.structurePrimaryList.append(Primary::make(unitId, ++order, items ? items->size() : 0, true,
                                                         QStringLiteral("Unit %1").arg(unitId), false, false,
                                                         secondaries));
    }
    return detail;
}

// The open flags of every item in course order; -1 for an item that carries no flag of its kind.
QList<int> openFlags(const CourseDetail &detail)
{
    QList<int> flags;
    for (const Primary &primary : detail.structurePrimaryList)
        for (const Secondary &secondary : primary.secondary.value_or(QList<Secondary>()))
            flags.append(CourseDrippingHandler::isOpen(secondary)
                             ? int(*CourseDrippingHandler::isOpen(secondary))
                             : -1);
    return flags;
}

// What the course detail applies: dripping when enabled and the learner is enrolled (absent: no).
CourseDrippingHandler::Marked applyRule(const CourseDetail &detail)
{
    const bool dripping = detail.isEnableContentDripping && detail.isEnrolled.value_or(false);
    const std::optional<qint64> first =
        dripping ? CourseDrippingHandler::findFirstUncompletedSecondary(detail) : std::nullopt;
    return CourseDrippingHandler::updateIsOpenStatus(detail, first, dripping);
}

// The completion flags of every item in course order (read as the rule reads them).
QList<int> completedFlags(const CourseDetail &detail)
{
    QList<int> flags;
    for (const Primary &primary : detail.structurePrimaryList)
        for (const Secondary &secondary : primary.secondary.value_or(QList<Secondary>()))
            flags.append(int(CourseDrippingHandler::isSecondaryCompleted(secondary)));
    return flags;
}

// Two units: a read item done, a test waiting (its test id is 2000 + item id), then a second unit with
// a read item and an assignment; the rule applied as the course detail applies it.
CourseDetail completionCourse(bool dripping, bool enrolled)
{
    CourseDetail detail = makeCourse({{3001, QList<Item>{{7011, SecondaryType::content, true},
                                                         {7012, SecondaryType::test, false},
                                                         {7013, SecondaryType::content, false}}},
                                      {3002, QList<Item>{{7021, SecondaryType::content, false},
                                                         {7022, SecondaryType::assignment, false}}}},
                                     dripping, enrolled);
    for (Primary &unit : detail.structurePrimaryList)
        for (Secondary &item : *unit.secondary)
            if (item.test)
                item.test->testId = 2000 + item.structureSecondaryId;
    return applyRule(detail).detail;
}

// Sets the open flags of the items in course order; -1 leaves an item's flag absent.
CourseDetail withOpenFlags(CourseDetail detail, const QList<int> &flags)
{
    qsizetype at = 0;
    for (Primary &primary : detail.structurePrimaryList) {
        if (!primary.secondary)
            continue;
        for (Secondary &secondary : *primary.secondary) {
            const int flag = at < flags.size() ? flags.at(at) : -1;
            ++at;
            if (flag >= 0)
                CourseDrippingHandler::setOpen(secondary, flag == 1);
        }
    }
    return detail;
}

// A copy that shares no list with the original, so that a write through either shows.
CourseDetail unsharedCopy(const CourseDetail &detail)
{
    CourseDetail copy = detail;
    copy.structurePrimaryList.detach();
    for (Primary &primary : copy.structurePrimaryList)
        if (primary.secondary)
            primary.secondary->detach();
    return copy;
}

// The rule as a plain copy that sets every item's flag: what the marked detail must equal.
CourseDetail markedEveryItem(const CourseDetail &detail, std::optional<qint64> first, bool dripping)
{
    CourseDetail marked = unsharedCopy(detail);
    bool matched = false;
    for (Primary &primary : marked.structurePrimaryList) {
        if (!primary.secondary)
            continue;
        for (Secondary &secondary : *primary.secondary) {
            const bool isFirst = !matched && first && secondary.structureSecondaryId == *first;
            matched = matched || isFirst;
            CourseDrippingHandler::setOpen(
                secondary, !dripping || isFirst || CourseDrippingHandler::isSecondaryCompleted(secondary));
        }
    }
    return marked;
}

// The units of a detail as the rule may change them: their ids and their items.
QList<std::pair<qint64, std::optional<QList<Secondary>>>> unitsOf(const CourseDetail &detail)
{
    QList<std::pair<qint64, std::optional<QList<Secondary>>>> units;
    for (const Primary &primary : detail.structurePrimaryList)
        units.append({primary.id, primary.secondary});
    return units;
}

} // namespace

class TestCourseDrippingHandler : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A position left from an earlier rule must be overwritten, never kept.
        CourseDrippingHandler::leastOpenPrimaryId = 99;
        CourseDrippingHandler::leastOpenPrimaryIndex = 9;
        CourseDrippingHandler::leastOpenSecondaryIndex = 9;
    }

    void completionIsReadFromThePayloadOfTheItemsOwnKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("ownPayload");
        QTest::addColumn<bool>("ownCompleted");
        QTest::addColumn<int>("otherType");
        QTest::addColumn<bool>("completed");

        const int none = -1;
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("content, completed") << int(SecondaryType::content) << true << true << none << true;
        row("content, not completed") << int(SecondaryType::content) << true << false << none << false;
        row("test, completed") << int(SecondaryType::test) << true << true << none << true;
        row("section, completed") << int(SecondaryType::section) << true << true << none << true;
        row("assignment, not completed") << int(SecondaryType::assignment) << true << false << none << false;
        row("content without any payload") << int(SecondaryType::content) << false << false << none << false;
        row("test carrying only a completed content payload")
            << int(SecondaryType::test) << false << false << int(SecondaryType::content) << false;
        row("content with two payloads, its own not completed")
            << int(SecondaryType::content) << true << false << int(SecondaryType::assignment) << false;
        row("assignment with two payloads, its own completed")
            << int(SecondaryType::assignment) << true << true << int(SecondaryType::test) << true;
    }

    void completionIsReadFromThePayloadOfTheItemsOwnKind()
    {
        QFETCH(int, type);
        QFETCH(bool, ownPayload);
        QFETCH(bool, ownCompleted);
        QFETCH(int, otherType);
        QFETCH(bool, completed);
        Item item{7001, SecondaryType(type), ownCompleted, ownPayload};
        if (otherType >= 0)
            item.otherPayload = SecondaryType(otherType);
        QCOMPARE(CourseDrippingHandler::isSecondaryCompleted(makeItem(item)), completed);
    }

    void dripRuleOpensCompletedItemsAndTheFirstWaitingOne_data()
    {
        QTest::addColumn<CourseDetail>("detail");
        QTest::addColumn<std::optional<qint64>>("first");
        QTest::addColumn<QList<int>>("open");
        QTest::addColumn<qint64>("primaryId");
        QTest::addColumn<int>("primaryIndex");
        QTest::addColumn<int>("secondaryIndex");

        const QList<Item> firstUnit{{7011, SecondaryType::content, true}, {7012, SecondaryType::test, false}};
        const QList<Item> secondUnit{{7013, SecondaryType::section, false},
                                     {7014, SecondaryType::assignment, true}};

        QTest::newRow("dripping on: done, first waiting, the rest locked but the completed one")
            << makeCourse({{3001, firstUnit}, {3002, secondUnit}}) << std::optional<qint64>(7012)
            << QList<int>{1, 1, 0, 1} << qint64(3001) << 0 << 1;
        QTest::newRow("dripping off: everything open, no position")
            << makeCourse({{3001, firstUnit}, {3002, secondUnit}}, false) << std::optional<qint64>()
            << QList<int>{1, 1, 1, 1} << qint64(0) << 0 << 0;
        QTest::newRow("dripping on but enrolment unknown: everything open")
            << makeCourse({{3001, firstUnit}, {3002, secondUnit}}, true, std::nullopt)
            << std::optional<qint64>() << QList<int>{1, 1, 1, 1} << qint64(0) << 0 << 0;
        QTest::newRow("dripping on, not enrolled: everything open")
            << makeCourse({{3001, firstUnit}}, true, false) << std::optional<qint64>() << QList<int>{1, 1}
            << qint64(0) << 0 << 0;
        QTest::newRow("every item completed: everything open, no position")
            << makeCourse({{3001, QList<Item>{{7011, SecondaryType::content, true}}},
                           {3002, QList<Item>{{7013, SecondaryType::test, true}}}})
            << std::optional<qint64>() << QList<int>{1, 1} << qint64(0) << 0 << 0;
        QTest::newRow("no units at all")
            << makeCourse({}) << std::optional<qint64>() << QList<int>{} << qint64(0) << 0 << 0;
        QTest::newRow("units without item lists are passed over, their places still count")
            << makeCourse({{3001, std::nullopt}, {3002, QList<Item>{}}, {3003, secondUnit}})
            << std::optional<qint64>(7013) << QList<int>{1, 1} << qint64(3003) << 2 << 0;
        QTest::newRow("an item without its payload is waiting and cannot carry a flag")
            << makeCourse({{3001, QList<Item>{{7011, SecondaryType::content, true},
                                              {7012, SecondaryType::test, false, false},
                                              {7013, SecondaryType::content, false}}}})
            << std::optional<qint64>(7012) << QList<int>{1, -1, 0} << qint64(3001) << 0 << 1;
        QTest::newRow("an item with two payloads: only its own kind counts")
            << makeCourse(
                   {{3001, QList<Item>{{7011, SecondaryType::content, false, true, SecondaryType::test, true},
                                       {7012, SecondaryType::content, false}}}})
            << std::optional<qint64>(7011) << QList<int>{1, 0} << qint64(3001) << 0 << 0;
    }

    void dripRuleOpensCompletedItemsAndTheFirstWaitingOne()
    {
        QFETCH(CourseDetail, detail);
        QFETCH(std::optional<qint64>, first);
        QFETCH(QList<int>, open);
        QFETCH(qint64, primaryId);
        QFETCH(int, primaryIndex);
        QFETCH(int, secondaryIndex);

        const bool dripping = detail.isEnableContentDripping && detail.isEnrolled.value_or(false);
        QCOMPARE(dripping ? CourseDrippingHandler::findFirstUncompletedSecondary(detail) : std::nullopt,
                 first);
        const CourseDrippingHandler::Marked marked = applyRule(detail);
        QCOMPARE(openFlags(marked.detail), open);
        QCOMPARE(marked.position, (DripPosition{primaryId, primaryIndex, secondaryIndex}));
        QCOMPARE(CourseDrippingHandler::leastOpenPrimaryId, primaryId);
        QCOMPARE(CourseDrippingHandler::leastOpenPrimaryIndex, primaryIndex);
        QCOMPARE(CourseDrippingHandler::leastOpenSecondaryIndex, secondaryIndex);
        // The rule works on a copy.
        QCOMPARE(openFlags(detail).count(1), 0);
    }

    void markedDetailEqualsEveryItemMarkedAndAHeldDetailStaysAsItWas_data()
    {
        QTest::addColumn<CourseDetail>("detail");
        QTest::addColumn<std::optional<qint64>>("first");
        QTest::addColumn<bool>("dripping");

        const CourseDetail threeUnits =
            makeCourse({{3001, QList<Item>{{7011, SecondaryType::content, true},
                                           {7012, SecondaryType::test, false},
                                           {7013, SecondaryType::content, false}}},
                        {3002, std::nullopt},
                        {3003, QList<Item>{{7021, SecondaryType::section, false},
                                           {7022, SecondaryType::assignment, true}}}});
        QTest::newRow("fresh detail, learner half-way") << threeUnits << std::optional<qint64>(7012) << true;
        QTest::newRow("flags already as the rule sets them")
            << withOpenFlags(threeUnits, {1, 1, 0, 0, 1}) << std::optional<qint64>(7012) << true;
        QTest::newRow("every flag the other way")
            << withOpenFlags(threeUnits, {0, 0, 1, 1, 0}) << std::optional<qint64>(7012) << true;
        QTest::newRow("one flag in the last unit to change")
            << withOpenFlags(threeUnits, {1, 1, 0, 1, 1}) << std::optional<qint64>(7012) << true;
        QTest::newRow("dripping off over locked items")
            << withOpenFlags(threeUnits, {0, 0, 0, 0, 0}) << std::optional<qint64>() << false;
        QTest::newRow("first item in a later unit")
            << withOpenFlags(threeUnits, {1, 1, 1, 1, 1}) << std::optional<qint64>(7021) << true;
        QTest::newRow("first id in no unit: only completed items open")
            << threeUnits << std::optional<qint64>(7999) << true;
        QTest::newRow("items without their payload or with another kind's")
            << makeCourse(
                   {{3001, QList<Item>{{7011, SecondaryType::content, false, false},
                                       {7012, SecondaryType::test, false, false, SecondaryType::content},
                                       {7013, SecondaryType::assignment, false}}}})
            << std::optional<qint64>(7013) << true;
    }

    void markedDetailEqualsEveryItemMarkedAndAHeldDetailStaysAsItWas()
    {
        QFETCH(CourseDetail, detail);
        QFETCH(std::optional<qint64>, first);
        QFETCH(bool, dripping);

        const CourseDetail before = unsharedCopy(detail);
        const CourseDetail expected = markedEveryItem(detail, first, dripping);

        // A detail still held elsewhere: the holder's copy must not see the marks.
        const CourseDrippingHandler::Marked held =
            CourseDrippingHandler::updateIsOpenStatus(detail, first, dripping);
        QVERIFY(unitsOf(held.detail) == unitsOf(expected));
        QVERIFY(unitsOf(detail) == unitsOf(before));

        // A detail handed over: marked in place, to the same result and position.
        CourseDetail handedOver = unsharedCopy(detail);
        const CourseDrippingHandler::Marked moved =
            CourseDrippingHandler::updateIsOpenStatus(std::move(handedOver), first, dripping);
        QVERIFY(unitsOf(moved.detail) == unitsOf(expected));
        QCOMPARE(moved.position, held.position);
        QCOMPARE(moved.detail.id, detail.id);
    }

    void onlyTheFirstItemWithTheGivenIdOpens()
    {
        // A server that repeats an item id in a later unit: the first match holds the position.
        const CourseDetail detail = makeCourse({{3001, QList<Item>{{7012, SecondaryType::content, false}}},
                                                {3002, QList<Item>{{7012, SecondaryType::content, false}}}});
        const CourseDrippingHandler::Marked marked =
            CourseDrippingHandler::updateIsOpenStatus(detail, 7012, true);
        QCOMPARE(openFlags(marked.detail), (QList<int>{1, 0}));
        QCOMPARE(marked.position, (DripPosition{3001, 0, 0}));
    }

    void recordedCompletionMovesTheDripPosition_data()
    {
        QTest::addColumn<bool>("dripping");
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<std::optional<qint64>>("secondaryId");
        QTest::addColumn<std::optional<qint64>>("testId");
        QTest::addColumn<bool>("isCompleted");
        QTest::addColumn<bool>("matched");
        QTest::addColumn<QList<int>>("completed");
        QTest::addColumn<QList<int>>("open");
        // -1: the position stays what it was before the call.
        QTest::addColumn<int>("primaryIndex");
        QTest::addColumn<int>("secondaryIndex");

        const std::optional<qint64> none;
        QTest::newRow("by item id: the next item opens")
            << true << true << std::optional<qint64>(7012) << none << true << true
            << QList<int>{1, 1, 0, 0, 0} << QList<int>{1, 1, 1, 0, 0} << 0 << 2;
        QTest::newRow("by test id: the next item opens")
            << true << true << none << std::optional<qint64>(9012) << true << true
            << QList<int>{1, 1, 0, 0, 0} << QList<int>{1, 1, 1, 0, 0} << 0 << 2;
        QTest::newRow("completed out of order: the first waiting item stays the open one")
            << true << true << std::optional<qint64>(7021) << none << true << true
            << QList<int>{1, 0, 0, 1, 0} << QList<int>{1, 1, 0, 1, 0} << 0 << 1;
        QTest::newRow("a completion taken back closes what followed")
            << true << true << std::optional<qint64>(7011) << none << false << true
            << QList<int>{0, 0, 0, 0, 0} << QList<int>{1, 0, 0, 0, 0} << 0 << 0;
        QTest::newRow("dripping off: completion only, every item stays open")
            << false << true << std::optional<qint64>(7012) << none << true << true
            << QList<int>{1, 1, 0, 0, 0} << QList<int>{1, 1, 1, 1, 1} << -1 << -1;
        QTest::newRow("not enrolled: completion only")
            << true << false << std::optional<qint64>(7012) << none << true << true
            << QList<int>{1, 1, 0, 0, 0} << QList<int>{1, 1, 1, 1, 1} << -1 << -1;
        QTest::newRow("a test id that is no item's: nothing changes")
            << true << true << none << std::optional<qint64>(7012) << true << false
            << QList<int>{1, 0, 0, 0, 0} << QList<int>{1, 1, 0, 0, 0} << -1 << -1;
        QTest::newRow("neither id given: nothing changes")
            << true << true << none << none << true << false << QList<int>{1, 0, 0, 0, 0}
            << QList<int>{1, 1, 0, 0, 0} << -1 << -1;
    }

    void recordedCompletionMovesTheDripPosition()
    {
        QFETCH(bool, dripping);
        QFETCH(bool, enrolled);
        QFETCH(std::optional<qint64>, secondaryId);
        QFETCH(std::optional<qint64>, testId);
        QFETCH(bool, isCompleted);
        QFETCH(bool, matched);
        QFETCH(QList<int>, completed);
        QFETCH(QList<int>, open);
        QFETCH(int, primaryIndex);
        QFETCH(int, secondaryIndex);

        CourseDetail detail = completionCourse(dripping, enrolled);
        const int primaryBefore = CourseDrippingHandler::leastOpenPrimaryIndex;
        const int secondaryBefore = CourseDrippingHandler::leastOpenSecondaryIndex;
        QCOMPARE(CourseDrippingHandler::updateSecondaryCompletion(secondaryId, testId, isCompleted, detail),
                 matched);
        QCOMPARE(completedFlags(detail), completed);
        QCOMPARE(openFlags(detail), open);
        QCOMPARE(CourseDrippingHandler::leastOpenPrimaryIndex,
                 primaryIndex < 0 ? primaryBefore : primaryIndex);
        QCOMPARE(CourseDrippingHandler::leastOpenSecondaryIndex,
                 secondaryIndex < 0 ? secondaryBefore : secondaryIndex);
    }

    void loadedUnitTakesTheFlagsOfTheDetail_data()
    {
        QTest::addColumn<qint64>("primaryId");
        QTest::addColumn<QList<int>>("open");

        // The loaded unit says every item is open; the detail's unit 3001 says 7011 open and 7012
        // locked, and has no 7099, and its 7013 carries no flag of its kind.
        QTest::newRow("unit in the detail") << qint64(3001) << QList<int>{1, 0, 1, 0};
        QTest::newRow("unit not in the detail: unchanged") << qint64(3999) << QList<int>{1, 1, 1, 1};
        QTest::newRow("unit in the detail without an item list: unchanged")
            << qint64(3002) << QList<int>{1, 1, 1, 1};
    }

    void loadedUnitTakesTheFlagsOfTheDetail()
    {
        QFETCH(qint64, primaryId);
        QFETCH(QList<int>, open);

        CourseDetail detail = makeCourse({{3001, QList<Item>{{7011, SecondaryType::content, true},
                                                             {7012, SecondaryType::content, false},
                                                             {7013, SecondaryType::test, false, false}}},
                                          {3002, std::nullopt}});
        detail = CourseDrippingHandler::updateIsOpenStatus(detail, 7011, true).detail;

        PrimaryDetail unit;
        unit.structurePrimaryId = primaryId;
        for (qint64 id : {7011, 7012, 7099, 7013}) {
            Secondary secondary = makeItem({id, id == 7013 ? SecondaryType::test : SecondaryType::content});
            CourseDrippingHandler::setOpen(secondary, true);
            unit.secondaries.append(secondary);
        }
        CourseDrippingHandler::retainIsOpenStates(unit, detail, primaryId);
        QList<int> flags;
        for (const Secondary &secondary : unit.secondaries)
            flags.append(int(CourseDrippingHandler::isOpen(secondary).value_or(false)));
        QCOMPARE(flags, open);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestCourseDrippingHandler)
#include "tst_CourseDrippingHandler.moc"
