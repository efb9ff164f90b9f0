// The filter option records, the saved-selection keys and their typed readers, and the Browse lists
// interface, without a server.

#include "../course/RecordFixture.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "course/CoursesViewModel.h"
#include "filter/FilterKeys.h"
#include "filter/FilterOptionEnvelopes.h"
#include "kit/JSONEncoding.h"
#include "shell/BrowseLists.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace RecordFixture;

Q_DECLARE_METATYPE(FilterKeys::Element)
Q_DECLARE_METATYPE(FilterKeys::Scope)
Q_DECLARE_METATYPE(FilterKeys::List)

namespace {

const QByteArray listingJson = R"({
  "categories": [
    {"id": 1, "name": "Customer Service", "is_selected": true,
     "subcategory": [{"id": 201, "category_id": 1, "name": "Onboarding", "created_by": 1, "updated_by": 2,
                      "status": "active", "created_at": "2026-01-05T09:00:00.000000Z",
                      "updated_at": "2026-02-01T09:00:00.000000Z"}]},
    {"id": 2, "name": "Logistics & Warehousing"}
  ],
  "courselevels": [{"id": 1, "name": "Beginner"}, {"id": 2, "name": "Intermediate", "isSelected": false}]
})";

const QByteArray tagList = R"([{"id": 1, "tag": "data & reporting", "is_subscribed": true},
                               {"id": 2, "tag": "ग्राहक सेवा", "is_selected": true}])";

const QByteArray userList = R"([{"id": 7, "name": "José Álvarez"}, {"id": 8, "name": "आरव शर्मा"}])";

// A test's own settings store, in a folder of its own.
struct Store {
    QTemporaryDir folder;
    SettingsStore store{folder.filePath(QStringLiteral("settings.json"))};
};

// A list that records what the interface asked of it.
struct RecordingList {
    int count = 0;
    QString text;
    int submits = 0;
    int cancels = 0;

    BrowseListMember member()
    {
        return BrowseListMember{[this] { return count; }, [this](int value) { count = value; },
                                [this] { return text; },  [this](const QString &value) { text = value; },
                                [this] { ++submits; },    [this] { ++cancels; }};
    }
};

} // namespace

class tst_FilterRecords : public QObject {
    Q_OBJECT

private slots:
    void listingDecodes()
    {
        const auto decoded = decodeBothWays<CategoryAndLevelData>(listingJson);
        QVERIFY(decoded.isSuccess());
        const CategoryAndLevelData data = decoded.value();
        QCOMPARE(data.categories->size(), 2);
        const Category &first = data.categories->at(0);
        QCOMPARE(first.isSelected, std::optional<bool>(true));
        const Subcategory &sub = first.subcategory->at(0);
        QCOMPARE(sub.categoryId, std::optional<qint64>(1));
        QCOMPARE(sub.createdBy, std::optional<qint64>(1));
        QCOMPARE(sub.updatedBy, std::optional<qint64>(2));
        QCOMPARE(sub.status, std::optional<QString>("active"));
        QCOMPARE(sub.createdAt, std::optional<QString>("2026-01-05T09:00:00.000000Z"));
        QCOMPARE(sub.updatedAt, std::optional<QString>("2026-02-01T09:00:00.000000Z"));
        // Absent stays absent: not false, not an empty list.
        QVERIFY(!data.categories->at(1).isSelected);
        QVERIFY(!data.categories->at(1).subcategory);
        QCOMPARE(data.courselevels->at(1).isSelected, std::optional<bool>(false));
    }

    void recordFields_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");

        QTest::newRow("listing as sent") << listingJson << QString() << QByteArray() << true;
        QTest::newRow("levels under course_levels fill nothing")
            << listingJson << "courselevels" << absent << true;
        QTest::newRow("categories null") << listingJson << "categories" << QByteArray("null") << true;
        QTest::newRow("a category id as text")
            << listingJson << "categories/1/id" << QByteArray(R"("2")") << false;
        QTest::newRow("a category name null")
            << listingJson << "categories/1/name" << QByteArray("null") << true;
        QTest::newRow("subcategory an object")
            << listingJson << "categories/0/subcategory" << QByteArray("{}") << false;
        QTest::newRow("a sub-category's date as a number")
            << listingJson << "categories/0/subcategory/0/created_at" << QByteArray("20260105") << false;
        QTest::newRow("a sub-category without status")
            << listingJson << "categories/0/subcategory/0/status" << absent << true;
        QTest::newRow("a level's flag as text")
            << listingJson << "courselevels/1/isSelected" << QByteArray(R"("no")") << false;
        QTest::newRow("tags as sent") << tagList << QString() << QByteArray() << true;
        QTest::newRow("a tag id as text") << tagList << "1/id" << QByteArray(R"("2")") << false;
        QTest::newRow("a tag without text") << tagList << "0/tag" << absent << true;
        QTest::newRow("is_subscribed null") << tagList << "0/is_subscribed" << QByteArray("null") << true;
        QTest::newRow("is_subscribed as a number")
            << tagList << "0/is_subscribed" << QByteArray("1") << false;
        QTest::newRow("users as sent") << userList << QString() << QByteArray() << true;
        QTest::newRow("a user's name as a number") << userList << "1/name" << QByteArray("8") << false;
        QTest::newRow("a user without id") << userList << "0/id" << absent << true;
    }

    void recordFields()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        const QByteArray changed = withChange(json, path, value);
        bool ok = false;
        if (json == listingJson) {
            const auto decoded = decodeBothWays<CategoryAndLevelData>(changed);
            ok = decoded.isSuccess();
            if (ok && path == QLatin1String("courselevels"))
                QVERIFY(!decoded.value().courselevels);
        } else if (json == tagList) {
            ok = decodeBothWays<QList<BrowseFilterTagsData>>(changed).isSuccess();
        } else {
            ok = decodeBothWays<QList<SnippetPostedUsersData>>(changed).isSuccess();
        }
        QCOMPARE(ok, decodes);
    }

    void levelsUnderTheirSnakeCaseNameStayAbsent()
    {
        const auto decoded = decodeBothWays<CategoryAndLevelData>(
            R"({"categories": [], "course_levels": [{"id": 1, "name": "Beginner"}]})");
        QVERIFY(decoded.isSuccess());
        QVERIFY(!decoded.value().courselevels);
        QCOMPARE(decoded.value().categories->size(), 0);
    }

    void subcategoriesAreCarriedThroughEncoding()
    {
        const CategoryAndLevelData data = decodeBothWays<CategoryAndLevelData>(listingJson).value();
        const auto json = Encodable::of(data).toJSON(KeyEncodingStrategy::useDefaultKeys);
        QVERIFY(json.isSuccess());
        const auto again = JSONDecoder().decode<CategoryAndLevelData>(json.value());
        QVERIFY(again.isSuccess());
        QCOMPARE(again.value(), data);
        QCOMPARE(again.value().categories->at(0).subcategory->at(0).name,
                 std::optional<QString>("Onboarding"));
    }

    void envelopesNeedNothingButDecodeTheirPayload()
    {
        const auto tags = decodeBothWays<BrowseFilterTagsModel>("{\"result\": " + tagList + "}");
        QVERIFY(tags.isSuccess());
        QCOMPARE(tags.value().result->size(), 2);
        QVERIFY(!tags.value().success);
        QVERIFY(decodeBothWays<SnippetPostedUsersModel>(R"({"success": true, "message": "ok"})").isSuccess());
        QVERIFY(decodeBothWays<CourseFilterCategoryAndLevelModel>("{\"result\": " + listingJson + "}")
                    .isSuccess());
        QVERIFY(decodeBothWays<BrowseFilterTagsModel>(R"({"result": [{"id": "1"}]})").isFailure());
    }

    // The keys of the course, event and snippet sheets' tables, each with what it holds.
    void keyTable_data()
    {
        using E = FilterKeys::Element;
        using S = FilterKeys::Scope;
        using L = FilterKeys::List;
        QTest::addColumn<QString>("key");
        QTest::addColumn<E>("element");
        QTest::addColumn<L>("list");
        QTest::addColumn<S>("scope");

        const auto row = [](const char *key, E element, L list, S scope) {
            QTest::newRow(key) << QString::fromLatin1(key) << element << list << scope;
        };
        row("selectedCourseCategory", E::integers, L::courses, S::browse);
        row("selectedCourselevel", E::integers, L::courses, S::browse);
        row("selectedCourseTags", E::texts, L::courses, S::browse);
        row("isBrowseCourseFilterApplied", E::flag, L::courses, S::browse);
        row("selectedILTCourseCategory", E::integers, L::instructorLed, S::browse);
        row("selectedILTCourselevel", E::integers, L::instructorLed, S::browse);
        row("selectedILTCourseTags", E::texts, L::instructorLed, S::browse);
        row("isILTCourseFilterApplied", E::flag, L::instructorLed, S::browse);
        row("selectedLPCategory", E::integers, L::learningPaths, S::browse);
        row("selectedLPlevel", E::integers, L::learningPaths, S::browse);
        row("selectedLPTags", E::texts, L::learningPaths, S::browse);
        row("isBrowseLearningPathFilterApplied", E::flag, L::learningPaths, S::browse);
        row("selectedBookCategory", E::integers, L::books, S::browse);
        row("selectedBooklevel", E::integers, L::books, S::browse);
        row("selectedBookTags", E::texts, L::books, S::browse);
        row("isBookFilterApplied", E::flag, L::books, S::browse);
        row("selectedCourseCategoryForTopicsLanding", E::integers, L::courses, S::topicLanding);
        row("selectedCourselevelForTopicsLanding", E::integers, L::courses, S::topicLanding);
        row("isTopicLandingCourseFilterApplied", E::flag, L::courses, S::topicLanding);
        row("selectedLearningPathCategoryForTopicsLanding", E::integers, L::learningPaths, S::topicLanding);
        row("selectedLearningPathlevelForTopicsLanding", E::integers, L::learningPaths, S::topicLanding);
        row("isTopicLandingLearningPathFilterApplied", E::flag, L::learningPaths, S::topicLanding);
        row("selectedBooksCategoryForTopicsLanding", E::integers, L::books, S::topicLanding);
        row("selectedBookslevelForTopicsLanding", E::integers, L::books, S::topicLanding);
        row("isTopicLandingBookFilterApplied", E::flag, L::books, S::topicLanding);
        row("selectedEventTags", E::texts, L::events, S::browse);
        row("selectedEventType", E::texts, L::events, S::browse);
        row("selectedEventOnlineOrOffLine", E::text, L::events, S::browse);
        row("selectedEventIsMadatory", E::flag, L::events, S::browse);
        row("isBrowseEventFilterApplied", E::flag, L::events, S::browse);
        row("selectedTopicsLandingEventType", E::texts, L::events, S::topicLanding);
        row("selectedTopicsLandingEventIsMadatory", E::flag, L::events, S::topicLanding);
        row("isTopicLandingEventFilterApplied", E::flag, L::events, S::topicLanding);
        row("selectedSnippetTags", E::texts, L::snippets, S::browse);
        row("selectedSnippetFilterUser", E::integers, L::snippets, S::browse);
        row("isBrowseSnippetFilterApplied", E::flag, L::snippets, S::browse);
        row("selectedTopicsLandingSnippetFilterUser", E::integers, L::snippets, S::topicLanding);
        row("isTopicsLandingSnippetFilterApplied", E::flag, L::snippets, S::topicLanding);
    }

    void keyTable()
    {
        QFETCH(QString, key);
        QFETCH(FilterKeys::Element, element);
        QFETCH(FilterKeys::List, list);
        QFETCH(FilterKeys::Scope, scope);
        const FilterKeys::Key *entry = FilterKeys::find(key);
        QVERIFY2(entry, qPrintable(key));
        QCOMPARE(entry->element, element);
        QCOMPARE(entry->list, list);
        QCOMPARE(entry->scope, scope);
    }

    void keysAreOnceEachAndApartFromTheOtherStoredKeys()
    {
        QStringList names;
        for (const FilterKeys::Key &key : FilterKeys::all())
            names.append(key.name);
        QCOMPARE(names.size(), 40);
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
        for (const QString &other : {StoredKeys::currentLanguage(), StoredKeys::disableCourseListReload(),
                                     StoredKeys::lastRefreshDate(), StoredKeys::searchHistory()})
            QVERIFY(!names.contains(other));
    }

    // What the clearing operations remove, in their order, as before the keys had one table.
    void clearingListsAreUnchanged()
    {
        QCOMPARE(MainViewModel::browseFilterKeys(),
                 QStringList({"selectedCourselevel", "selectedCourseTags", "selectedCourseCategory",
                              "selectedSnippetFilterUser", "selectedSnippetTags", "selectedEventIsMadatory",
                              "selectedEventType", "selectedEventTags", "selectedILTCourseCategory",
                              "selectedILTCourseTags", "selectedILTCourselevel", "selectedLPlevel",
                              "selectedLPTags", "selectedLPCategory", "selectedBookTags",
                              "selectedBookCategory", "selectedBooklevel"}));
        QCOMPARE(
            MainViewModel::topicLandingFilterKeys(),
            QStringList({"selectedCourselevelForTopicsLanding", "selectedCourseCategoryForTopicsLanding",
                         "selectedTopicsLandingSnippetFilterUser", "selectedTopicsLandingEventIsMadatory",
                         "selectedTopicsLandingEventType", "selectedBooksCategoryForTopicsLanding",
                         "selectedBookslevelForTopicsLanding", "selectedLearningPathlevelForTopicsLanding",
                         "selectedLearningPathCategoryForTopicsLanding"}));
        QCOMPARE(MainViewModel::todoFilterKeys(), QStringList({"selectedAssigne", "selectedPriority"}));
        QCOMPARE(CoursesViewModel::selectedCategoryKey(), QStringLiteral("selectedCourseCategory"));
        QCOMPARE(CoursesViewModel::selectedLevelKey(), QStringLiteral("selectedCourselevel"));
        QCOMPARE(CoursesViewModel::selectedTagsKey(), QStringLiteral("selectedCourseTags"));
    }

    void typedReaders_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QStringList>("texts");

        QTest::newRow("[1, 2]") << QVariant(QVariantList{qint64(1), qint64(2)}) << QList<qint64>{1, 2}
                                << QStringList();
        QTest::newRow("[\"a\"]") << QVariant(QVariantList{QStringLiteral("a")}) << QList<qint64>()
                                 << QStringList{"a"};
        QTest::newRow("[1, \"a\"]") << QVariant(QVariantList{qint64(1), QStringLiteral("a")})
                                    << QList<qint64>() << QStringList();
        QTest::newRow("a text") << QVariant(QStringLiteral("1")) << QList<qint64>() << QStringList();
        QTest::newRow("absent") << QVariant() << QList<qint64>() << QStringList();
        QTest::newRow("[]") << QVariant(QVariantList()) << QList<qint64>() << QStringList();
    }

    void typedReaders()
    {
        QFETCH(QVariant, stored);
        QFETCH(QList<qint64>, ids);
        QFETCH(QStringList, texts);
        Store store;
        if (stored.isValid())
            QVERIFY(store.store.setValue(QStringLiteral("key"), stored));
        QCOMPARE(FilterSelections::ids(QStringLiteral("key"), &store.store), ids);
        QCOMPARE(FilterSelections::texts(QStringLiteral("key"), &store.store), texts);
    }

    void writersStoreWholeArrays()
    {
        Store store;
        const QString key = FilterKeys::selectedCourseTags();
        FilterSelections::storeTexts(key, {QStringLiteral("a&b"), QString()}, &store.store);
        FilterSelections::storeTexts(key, {QStringLiteral("c")}, &store.store);
        QCOMPARE(FilterSelections::texts(key, &store.store), QStringList{"c"});
        // An empty choice is an empty array, not a removed key.
        FilterSelections::storeIds(FilterKeys::selectedCourseCategory(), {}, &store.store);
        QVERIFY(store.store.contains(FilterKeys::selectedCourseCategory()));
        QCOMPARE(store.store.value(FilterKeys::selectedCourseCategory()), QVariant(QVariantList()));
        store.store.reload();
        QCOMPARE(FilterSelections::texts(key, &store.store), QStringList{"c"});
    }

    void joinedListsAnswerForThemselves()
    {
        JoinedBrowseLists lists;
        RecordingList courses;
        RecordingList events;
        QObject coursesOwner;
        QObject eventsOwner;
        lists.join(QStringLiteral("courses"), &coursesOwner, courses.member());
        lists.join(QStringLiteral("events"), &eventsOwner, events.member());

        lists.setFilterCount(QStringLiteral("courses"), 3);
        lists.setSearchText(QStringLiteral("courses"), QStringLiteral("forklift"));
        lists.submit(QStringLiteral("courses"));
        lists.cancelSearch(QStringLiteral("events"));
        events.count = 2;
        QCOMPARE(lists.filterCount(QStringLiteral("courses")), 3);
        QCOMPARE(lists.searchText(QStringLiteral("courses")), QStringLiteral("forklift"));
        QCOMPARE(courses.submits, 1);
        QCOMPARE(courses.cancels, 0);
        QCOMPARE(events.cancels, 1);
        QCOMPARE(events.text, QString());

        // Only the named lists are zeroed.
        lists.resetFilterCounts({QStringLiteral("courses"), QStringLiteral("snippets")});
        QCOMPARE(courses.count, 0);
        QCOMPARE(events.count, 2);
    }

    void aListNotJoinedIsInert()
    {
        JoinedBrowseLists lists;
        RecordingList books;
        QStringList lines;
        Console::setSink([&](const QString &line) { lines.append(line); });
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.shell.debug=true"));
        {
            QObject owner;
            lists.join(QStringLiteral("book"), &owner, books.member());
            lists.setFilterCount(QStringLiteral("book"), 4);
            QCOMPARE(books.count, 4);
        }
        // Its view model is gone: nothing reaches the record any more.
        lists.setFilterCount(QStringLiteral("book"), 9);
        lists.submit(QStringLiteral("book"));
        QCOMPARE(books.count, 4);
        QCOMPARE(books.submits, 0);
        QVERIFY(!lists.isJoined(QStringLiteral("book")));
        QCOMPARE(lists.filterCount(QStringLiteral("learningPath")), 0);
        QCOMPARE(lists.searchText(QStringLiteral("learningPath")), QString());
        QLoggingCategory::setFilterRules(QString());
        Console::setSink({});
        QVERIFY(lines.size() >= 3);
        QVERIFY(lines.last().contains(QLatin1String("learningPath")));
    }

    void theCoursesListJoinsUnderItsCategory()
    {
        JoinedBrowseLists lists;
        SharedOverride<BrowseLists> installed(lists);
        Store store;
        CoursesViewModel courses(CourseStatus::all, nullptr, &store.store);
        courses.joinBrowseList();
        courses.setNoOfCourseFilter(2);
        QCOMPARE(BrowseLists::shared().filterCount(QStringLiteral("courses")), 2);
        BrowseLists::shared().setSearchText(QStringLiteral("courses"), QStringLiteral("cold chain"));
        QCOMPARE(courses.searchText(), QStringLiteral("cold chain"));
        BrowseLists::shared().resetFilterCounts({QStringLiteral("courses")});
        QCOMPARE(courses.noOfCourseFilter(), 0);
    }
};

VELMORA_TEST_MAIN(tst_FilterRecords)
#include "tst_FilterRecords.moc"
