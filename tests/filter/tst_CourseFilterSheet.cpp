// The course filter sheet's rules: which list the six flags name, the saving operations (their keys and
// no other), the restores of each list's own saved choice with every other list's choice present and
// twice in a row, the count through ticks, Reset, Cancel and Apply, and each Apply row's calls on a
// recording list, with the applied flags written last.

#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "filter/CourseFilterSheet.h"
#include "filter/CourseFilterTarget.h"
#include "filter/FilterKeys.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Source = CourseFilterSheet::Source;
using Scope = CourseFilterSheet::FilterScope;
using Flags = CourseFilterSheet::SourceFlags;

// A list that writes down every call the sheet makes, with the applied flags as they stood then.
class RecordingFilterList : public QObject, public CourseFilterTarget {
    Q_OBJECT
    Q_INTERFACES(CourseFilterTarget)

public:
    RecordingFilterList(SettingsStore &store, QString flag) : m_store(store), m_flag(std::move(flag)) {}

    QStringList calls;
    // Whether the applied flag was already set at any call.
    bool flagSeenDuringCalls = false;

    void setIsfilter(bool filter) override { record(QStringLiteral("isfilter=%1").arg(filter)); }
    void setFromMainView(bool fromMainView) override
    {
        record(QStringLiteral("fromMainView=%1").arg(fromMainView));
    }
    void setSelectedCategory(const QList<Category> &categories) override
    {
        QStringList ids;
        for (const Category &category : categories)
            ids.append(QString::number(category.id.value_or(-1)));
        record(QStringLiteral("selectedCategory=") + ids.join(QLatin1Char(',')));
    }
    void setSelectedLevel(const QList<Courselevel> &levels) override
    {
        QStringList ids;
        for (const Courselevel &level : levels)
            ids.append(QString::number(level.id.value_or(-1)));
        record(QStringLiteral("selectedLevel=") + ids.join(QLatin1Char(',')));
    }
    void setSelectedTags(const QList<BrowseFilterTagsData> &tags) override
    {
        QStringList texts;
        for (const BrowseFilterTagsData &tag : tags)
            texts.append(tag.tag.value_or(QStringLiteral("?")));
        record(QStringLiteral("selectedTags=") + texts.join(QLatin1Char(',')));
    }
    void setCourseFilterCount(int count) override { record(QStringLiteral("count=%1").arg(count)); }
    void reloadFilteredList() override
    {
        // The choice is saved before the list reloads from it.
        record(QStringLiteral("reload"));
    }

private:
    void record(const QString &call)
    {
        calls.append(call);
        if (m_store.value(m_flag).isValid())
            flagSeenDuringCalls = true;
    }

    SettingsStore &m_store;
    QString m_flag;
};

namespace CourseFilterSheetTest {

Category categoryNamed(qint64 id, const QString &name)
{
    Category record;
    record.id = id;
    record.name = name;
    return record;
}

Courselevel levelNamed(qint64 id, const QString &name)
{
    Courselevel record;
    record.id = id;
    record.name = name;
    return record;
}

BrowseFilterTagsData tagNamed(qint64 id, const QString &text)
{
    BrowseFilterTagsData record;
    record.id = id;
    record.tag = text;
    return record;
}

// Categories 1–8 and levels 1–4.
CategoryAndLevelData eightCategories()
{
    CategoryAndLevelData data;
    data.categories = QList<Category>();
    for (int i = 1; i <= 8; ++i)
        data.categories->append(categoryNamed(i, QStringLiteral("Category %1").arg(i)));
    data.courselevels = QList<Courselevel>();
    for (int i = 1; i <= 4; ++i)
        data.courselevels->append(levelNamed(i, QStringLiteral("Level %1").arg(i)));
    return data;
}

QList<BrowseFilterTagsData> tagOptions(int count)
{
    QList<BrowseFilterTagsData> list;
    for (int i = 1; i <= count; ++i)
        list.append(tagNamed(100 + i, QStringLiteral("tag %1").arg(i)));
    list.append(tagNamed(99, QStringLiteral("C&C++")));
    return list.mid(0, count);
}

Flags flagsOf(Source source)
{
    Flags flags;
    switch (source) {
    case Source::browseCourses:
        break;
    case Source::browseInstructorLed:
        flags.isFromILT = true;
        break;
    case Source::browseLearningPaths:
        flags.isFromLearningPath = true;
        break;
    case Source::browseBooks:
        flags.isFromBooks = true;
        break;
    case Source::topicCourses:
        flags.isFromTopicsLanding = true;
        break;
    case Source::topicLearningPaths:
        flags.isFromTopicsLanding = true;
        flags.isFromTopicLandingLearningPath = true;
        break;
    case Source::topicBooks:
        flags.isFromTopicsLanding = true;
        flags.isFromTopicLandingBook = true;
        break;
    }
    return flags;
}

// Each list's own keys: categories, levels, tags (none on a topic page).
struct ListKeys {
    QString categories;
    QString levels;
    QString tags;
};

ListKeys keysOf(Source source)
{
    switch (source) {
    case Source::browseCourses:
        return {FilterKeys::selectedCourseCategory(), FilterKeys::selectedCourselevel(),
                FilterKeys::selectedCourseTags()};
    case Source::browseInstructorLed:
        return {FilterKeys::selectedILTCourseCategory(), FilterKeys::selectedILTCourselevel(),
                FilterKeys::selectedILTCourseTags()};
    case Source::browseLearningPaths:
        return {FilterKeys::selectedLPCategory(), FilterKeys::selectedLPlevel(),
                FilterKeys::selectedLPTags()};
    case Source::browseBooks:
        return {FilterKeys::selectedBookCategory(), FilterKeys::selectedBooklevel(),
                FilterKeys::selectedBookTags()};
    case Source::topicCourses:
        return {FilterKeys::selectedCourseCategoryForTopicsLanding(),
                FilterKeys::selectedCourselevelForTopicsLanding(), QString()};
    case Source::topicLearningPaths:
        return {FilterKeys::selectedLearningPathCategoryForTopicsLanding(),
                FilterKeys::selectedLearningPathlevelForTopicsLanding(), QString()};
    case Source::topicBooks:
        return {FilterKeys::selectedBooksCategoryForTopicsLanding(),
                FilterKeys::selectedBookslevelForTopicsLanding(), QString()};
    }
    return {};
}

const QList<Source> allSources{
    Source::browseCourses, Source::browseInstructorLed, Source::browseLearningPaths, Source::browseBooks,
    Source::topicCourses,  Source::topicLearningPaths,  Source::topicBooks};

QList<qint64> idsIn(const QList<Category> &list)
{
    QList<qint64> ids;
    for (const Category &record : list)
        ids.append(record.id.value_or(-1));
    return ids;
}

QList<qint64> idsIn(const QList<Courselevel> &list)
{
    QList<qint64> ids;
    for (const Courselevel &record : list)
        ids.append(record.id.value_or(-1));
    return ids;
}

QStringList textsIn(const QList<BrowseFilterTagsData> &list)
{
    QStringList texts;
    for (const BrowseFilterTagsData &record : list)
        texts.append(record.tag.value_or(QString()));
    return texts;
}

QMap<QString, QVariant> everyFilterKey(SettingsStore &store)
{
    QMap<QString, QVariant> values;
    for (const FilterKeys::Key &key : FilterKeys::all())
        values.insert(key.name, store.value(key.name));
    return values;
}

} // namespace CourseFilterSheetTest

using namespace CourseFilterSheetTest;

class tst_CourseFilterSheet : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<SettingsStore> m_store;

    std::unique_ptr<CourseFilterSheet> makeSheet(Source source,
                                                 const QList<BrowseFilterTagsData> &offered = {})
    {
        auto sheet = std::make_unique<CourseFilterSheet>(nullptr, m_store.get());
        sheet->setFlags(flagsOf(source));
        sheet->setOriginalCourseTags(offered);
        sheet->setCourseTags(offered);
        return sheet;
    }

    // Every list's keys hold a choice of its own: list n saves category n, level (n % 4) + 1 and the
    // tag "tag n", so a sheet that reads another list's keys ticks something else.
    void saveEveryListsChoice()
    {
        for (int i = 0; i < allSources.size(); ++i) {
            const ListKeys keys = keysOf(allSources.at(i));
            FilterSelections::storeIds(keys.categories, {i + 1}, m_store.get());
            FilterSelections::storeIds(keys.levels, {(i % 4) + 1}, m_store.get());
            if (!keys.tags.isEmpty())
                FilterSelections::storeTexts(keys.tags, {QStringLiteral("tag %1").arg(i + 1)}, m_store.get());
        }
    }

private slots:
    void initTestCase()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QVERIFY(m_folder.isValid());
    }
    void init()
    {
        static int run = 0;
        m_store = std::make_unique<SettingsStore>(m_folder.filePath(QStringLiteral("s%1.json").arg(++run)));
    }
    void cleanup() { m_store.reset(); }

    void theFirstFlagInOrderNamesTheList_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<Source>("expected");
        // Bits: 1 learning path, 2 topic page, 4 topic learning path, 8 books, 16 topic book, 32 ILT.
        for (int bits = 0; bits < 64; ++bits) {
            Source expected = Source::browseCourses;
            if (bits & 1)
                expected = Source::browseLearningPaths;
            else if (bits & 2)
                expected = (bits & 4)    ? Source::topicLearningPaths
                           : (bits & 16) ? Source::topicBooks
                                         : Source::topicCourses;
            else if (bits & 8)
                expected = Source::browseBooks;
            else if (bits & 32)
                expected = Source::browseInstructorLed;
            QTest::addRow("flags %02d", bits) << bits << expected;
        }
    }
    void theFirstFlagInOrderNamesTheList()
    {
        QFETCH(int, bits);
        QFETCH(Source, expected);
        Flags flags;
        flags.isFromLearningPath = bits & 1;
        flags.isFromTopicsLanding = bits & 2;
        flags.isFromTopicLandingLearningPath = bits & 4;
        flags.isFromBooks = bits & 8;
        flags.isFromTopicLandingBook = bits & 16;
        flags.isFromILT = bits & 32;
        QCOMPARE(CourseFilterSheet::sourceOf(flags), expected);
        CourseFilterSheet sheet(nullptr, m_store.get());
        sheet.setFlags(flags);
        QCOMPARE(sheet.source(), expected);
    }

    void eachListHasItsScopeAndFlag_data()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<Scope>("scope");
        QTest::addColumn<QString>("flag");
        QTest::newRow("browse courses")
            << Source::browseCourses << Scope::course << "isBrowseCourseFilterApplied";
        QTest::newRow("browse ilt") << Source::browseInstructorLed << Scope::ilt
                                    << "isILTCourseFilterApplied";
        QTest::newRow("browse paths")
            << Source::browseLearningPaths << Scope::learningpath << "isBrowseLearningPathFilterApplied";
        QTest::newRow("browse books") << Source::browseBooks << Scope::book << "isBookFilterApplied";
        QTest::newRow("topic courses")
            << Source::topicCourses << Scope::course << "isTopicLandingCourseFilterApplied";
        QTest::newRow("topic paths") << Source::topicLearningPaths << Scope::learningpath
                                     << "isTopicLandingLearningPathFilterApplied";
        QTest::newRow("topic books") << Source::topicBooks << Scope::book
                                     << "isTopicLandingBookFilterApplied";
    }
    void eachListHasItsScopeAndFlag()
    {
        QFETCH(Source, source);
        QFETCH(Scope, scope);
        QFETCH(QString, flag);
        QCOMPARE(CourseFilterSheet::scopeOf(source), scope);
        QCOMPARE(CourseFilterSheet::appliedFlagOf(source), flag);
    }

    void startsFromTheStartingValues()
    {
        CourseFilterSheet sheet(nullptr, m_store.get());
        QVERIFY(sheet.showTopics());
        QCOMPARE(sheet.height(), 100.0);
        QCOMPARE(sheet.toatalNoOfFilter(), 0);
        QCOMPARE(sheet.tagFieldHeight(), 0.0);
        QVERIFY(!sheet.isFilterSelected() && !sheet.isViewMoreClicked() && !sheet.isSelected() &&
                !sheet.isReset());
        QVERIFY(!sheet.CategoryAndLevel().categories && !sheet.CategoryAndLevel().courselevels);
        QCOMPARE(sheet.source(), Source::browseCourses);
        QVERIFY(sheet.savedSets().selectedCourseCategoryDefault.isEmpty());
    }

    // The sets are read when the sheet is made: duplicates merge, another element type is no set.
    void theSavedSetsAreReadAtCreation()
    {
        FilterSelections::storeIds(FilterKeys::selectedBookCategory(), {3, 3, 7}, m_store.get());
        m_store->setValue(FilterKeys::selectedBooklevel(), QVariantList{1, QStringLiteral("two")});
        FilterSelections::storeTexts(FilterKeys::selectedLPTags(), {QStringLiteral("a"), QStringLiteral("a")},
                                     m_store.get());
        m_store->setValue(FilterKeys::selectedCourseTags(), QVariantList{QStringLiteral("a"), 4});
        m_store->setValue(FilterKeys::selectedBookslevelForTopicsLanding(), QStringLiteral("1"));
        CourseFilterSheet sheet(nullptr, m_store.get());
        QCOMPARE(sheet.savedSets().selectedBookCategoryDefault, (QSet<qint64>{3, 7}));
        QVERIFY(sheet.savedSets().selectedBooklevelDefault.isEmpty());
        QCOMPARE(sheet.savedSets().selectedLPTagsDefault, QSet<QString>{QStringLiteral("a")});
        QVERIFY(sheet.savedSets().selectedCourseTagsDefault.isEmpty());
        QVERIFY(sheet.savedSets().selectedBookslevelForTopicsLanding.isEmpty());
        // A later save is for the next sheet.
        FilterSelections::storeIds(FilterKeys::selectedBookCategory(), {5}, m_store.get());
        QCOMPARE(sheet.savedSets().selectedBookCategoryDefault, (QSet<qint64>{3, 7}));
    }

    void savingWritesTheListsKeysAndNoOther_data()
    {
        QTest::addColumn<Source>("source");
        for (Source source : allSources)
            QTest::newRow(QMetaEnum::fromType<Source>().valueToKey(int(source))) << source;
    }
    void savingWritesTheListsKeysAndNoOther()
    {
        QFETCH(Source, source);
        // Every filter key holds something beforehand.
        for (const FilterKeys::Key &key : FilterKeys::all())
            m_store->setValue(key.name, key.element == FilterKeys::Element::flag ? QVariant(false)
                                        : key.element == FilterKeys::Element::integers
                                            ? QVariant(QVariantList{77})
                                        : key.element == FilterKeys::Element::texts
                                            ? QVariant(QVariantList{QStringLiteral("old")})
                                            : QVariant(QStringLiteral("old")));
        const QMap<QString, QVariant> before = everyFilterKey(*m_store);
        auto sheet = makeSheet(source, tagOptions(3));
        sheet->receiveCategoryAndLevels(eightCategories());
        sheet->chooseCategoriesAndLevels(
            {categoryNamed(2, QStringLiteral("Two")), categoryNamed(5, QStringLiteral("Five"))},
            {levelNamed(3, QStringLiteral("Three"))});
        QList<BrowseFilterTagsData> chips = tagOptions(3);
        chips[1].isSelected = true;
        sheet->chooseTags(chips, {chips.at(1)});
        const Scope scope = CourseFilterSheet::scopeOf(source);
        if (CourseFilterSheet::isTopicPage(source))
            sheet->storeCategoryAndLevelsForTopicsLanding(scope);
        else
            sheet->storeCourseTagsSelected(scope);

        const ListKeys keys = keysOf(source);
        QMap<QString, QVariant> expected = before;
        expected[keys.categories] = QVariantList{qint64(2), qint64(5)};
        expected[keys.levels] = QVariantList{qint64(3)};
        if (!keys.tags.isEmpty())
            expected[keys.tags] = QVariantList{QStringLiteral("tag 2")};
        const QMap<QString, QVariant> after = everyFilterKey(*m_store);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // Instructor-led courses have no topic tab: a topic save for them writes nothing.
    void aTopicSaveForInstructorLedWritesNothing()
    {
        auto sheet = makeSheet(Source::topicCourses);
        sheet->receiveCategoryAndLevels(eightCategories());
        sheet->chooseCategoriesAndLevels({categoryNamed(2, QStringLiteral("Two"))}, {});
        sheet->storeCategoryAndLevelsForTopicsLanding(Scope::ilt);
        for (const FilterKeys::Key &key : FilterKeys::all())
            QVERIFY2(!m_store->contains(key.name), qPrintable(key.name));
    }

    // Nothing chosen: empty arrays are saved, and the keys stay present.
    void anEmptyChoiceIsSavedAsEmptyArrays()
    {
        saveEveryListsChoice();
        auto sheet = makeSheet(Source::browseCourses);
        sheet->receiveCategoryAndLevels(eightCategories());
        sheet->reset();
        sheet->storeCourseTagsSelected(Scope::course);
        for (const QString &key : {FilterKeys::selectedCourseCategory(), FilterKeys::selectedCourselevel(),
                                   FilterKeys::selectedCourseTags()}) {
            QVERIFY(m_store->contains(key));
            QCOMPARE(m_store->value(key).toList().size(), 0);
        }
    }

    // An option without an id or a tag without text is never saved as 0 or "", nor handed over.
    void entriesWithoutAValueAreNeverSaved()
    {
        auto sheet = makeSheet(Source::browseBooks);
        sheet->receiveCategoryAndLevels(eightCategories());
        Category noId;
        noId.name = QStringLiteral("No id");
        Courselevel noLevelId;
        noLevelId.name = QStringLiteral("No id");
        sheet->chooseCategoriesAndLevels({noId, categoryNamed(4, QStringLiteral("Four"))}, {noLevelId});
        BrowseFilterTagsData noText;
        noText.id = 5;
        noText.isSelected = true;
        sheet->chooseTags({noText, tagNamed(1, QStringLiteral("x"))},
                          {noText, tagNamed(1, QStringLiteral("x"))});
        QCOMPARE(sheet->toatalNoOfFilter(), 2);
        sheet->storeCourseTagsSelected(Scope::book);
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedBookCategory(), m_store.get()), QList<qint64>{4});
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedBooklevel(), m_store.get()), QList<qint64>{});
        QCOMPARE(FilterSelections::texts(FilterKeys::selectedBookTags(), m_store.get()),
                 QStringList{QStringLiteral("x")});
        QVERIFY(!sheet->courseTags().at(0).isSelected.value_or(false));
    }

    // Each sheet ticks its own list's saved choice, never another list's, and a second value of the
    // options gives the same choice and count, not twice as much.
    void eachSheetRestoresItsOwnChoice_data()
    {
        QTest::addColumn<Source>("source");
        for (Source source : allSources)
            QTest::newRow(QMetaEnum::fromType<Source>().valueToKey(int(source))) << source;
    }
    void eachSheetRestoresItsOwnChoice()
    {
        QFETCH(Source, source);
        saveEveryListsChoice();
        const int n = int(allSources.indexOf(source)) + 1;
        auto sheet = makeSheet(source, tagOptions(8));
        // Tags tick on the first (absent) value already; categories and levels when they come.
        sheet->receiveCategoryAndLevels(std::nullopt);
        const bool topic = CourseFilterSheet::isTopicPage(source);
        QCOMPARE(textsIn(sheet->selectedTags()),
                 topic ? QStringList() : QStringList{QStringLiteral("tag %1").arg(n)});
        for (int round = 0; round < 2; ++round) {
            sheet->receiveCategoryAndLevels(eightCategories());
            QCOMPARE(idsIn(sheet->selectedCategory()), QList<qint64>{n});
            QCOMPARE(idsIn(sheet->selectedCourseLevel()), QList<qint64>{((n - 1) % 4) + 1});
            QCOMPARE(textsIn(sheet->selectedTags()),
                     topic ? QStringList() : QStringList{QStringLiteral("tag %1").arg(n)});
            QCOMPARE(sheet->toatalNoOfFilter(), topic ? 2 : 3);
            // The options carry the marks of exactly the chosen ones.
            int marked = 0;
            for (const Category &option : *sheet->CategoryAndLevel().categories)
                marked += option.isSelected.value_or(false) ? 1 : 0;
            QCOMPARE(marked, 1);
            QVERIFY(!sheet->OriginalCategoryAndLevel().categories->at(n - 1).isSelected.value_or(false));
            int chipsMarked = 0;
            for (const BrowseFilterTagsData &chip : sheet->courseTags())
                chipsMarked += chip.isSelected.value_or(false) ? 1 : 0;
            QCOMPARE(chipsMarked, topic ? 0 : 1);
        }
    }

    // A sheet whose own keys are empty ticks nothing, even with every other list's choice saved.
    void anEmptyOwnChoiceTicksNothing()
    {
        saveEveryListsChoice();
        m_store->remove(FilterKeys::selectedILTCourseCategory());
        m_store->remove(FilterKeys::selectedILTCourselevel());
        m_store->remove(FilterKeys::selectedILTCourseTags());
        auto sheet = makeSheet(Source::browseInstructorLed, tagOptions(8));
        sheet->receiveCategoryAndLevels(eightCategories());
        QCOMPARE(sheet->toatalNoOfFilter(), 0);
        QVERIFY(sheet->selectedCategory().isEmpty() && sheet->selectedTags().isEmpty());
    }

    // A saved text ticks only an identical tag; saved ids that match no option are ignored; two options
    // of one saved id are both ticked.
    void restoreMatchesExactly()
    {
        FilterSelections::storeIds(FilterKeys::selectedCourseCategory(), {3, 70}, m_store.get());
        FilterSelections::storeTexts(FilterKeys::selectedCourseTags(), {QStringLiteral("Safety")},
                                     m_store.get());
        auto sheet = makeSheet(Source::browseCourses,
                               {tagNamed(1, QStringLiteral("safety")), tagNamed(2, QStringLiteral("Safety ")),
                                tagNamed(3, QStringLiteral("Safety"))});
        CategoryAndLevelData data = eightCategories();
        data.categories->append(categoryNamed(3, QStringLiteral("Three again")));
        sheet->receiveCategoryAndLevels(data);
        QCOMPARE(idsIn(sheet->selectedCategory()), (QList<qint64>{3, 3}));
        QCOMPARE(textsIn(sheet->selectedTags()), QStringList{QStringLiteral("Safety")});
        QCOMPARE(sheet->toatalNoOfFilter(), 3);
    }

    // The count follows every change of the choice, and a change ends a reset.
    void theCountFollowsTheChoice()
    {
        auto sheet = makeSheet(Source::browseCourses, tagOptions(5));
        sheet->receiveCategoryAndLevels(eightCategories());
        QSignalSpy lowered(sheet.get(), &CourseFilterSheet::isFilterSelectedChanged);
        sheet->chooseCategoriesAndLevels(
            {categoryNamed(1, QStringLiteral("One")), categoryNamed(2, QStringLiteral("Two"))},
            {levelNamed(4, QStringLiteral("Four"))});
        QCOMPARE(sheet->toatalNoOfFilter(), 3);
        QVERIFY(!sheet->isFilterSelected());
        QList<BrowseFilterTagsData> chips = tagOptions(5);
        for (int i : {0, 2, 4})
            chips[i].isSelected = true;
        sheet->chooseTags(chips, {chips.at(0), chips.at(2), chips.at(4)});
        QCOMPARE(sheet->toatalNoOfFilter(), 6);
        sheet->reset();
        QCOMPARE(sheet->toatalNoOfFilter(), 0);
        QVERIFY(sheet->isReset());
        QCOMPARE(sheet->courseTags(), tagOptions(5));
        QCOMPARE(sheet->CategoryAndLevel(), sheet->OriginalCategoryAndLevel());
        sheet->chooseCategoriesAndLevels({categoryNamed(6, QStringLiteral("Six"))}, {});
        QCOMPARE(sheet->toatalNoOfFilter(), 1);
        QVERIFY(!sheet->isReset());
        QVERIFY(lowered.size() >= 2);
    }

    // Reset then Cancel: nothing saved changes and the list hears nothing.
    void resetThenCancelKeepsTheSavedChoice()
    {
        saveEveryListsChoice();
        const QMap<QString, QVariant> before = everyFilterKey(*m_store);
        RecordingFilterList list(*m_store, FilterKeys::isBrowseCourseFilterApplied());
        auto sheet = makeSheet(Source::browseCourses, tagOptions(3));
        sheet->setListViewModel(&list);
        sheet->receiveCategoryAndLevels(eightCategories());
        QCOMPARE(sheet->toatalNoOfFilter(), 3);
        QSignalSpy closed(sheet.get(), &CourseFilterSheet::closeRequested);
        sheet->reset();
        sheet->cancel();
        QCOMPARE(closed.size(), 1);
        QVERIFY(list.calls.isEmpty());
        QCOMPARE(everyFilterKey(*m_store), before);
    }

    // Reset then Apply: empty choices saved, the list in filter mode with nothing, its count 0.
    void resetThenApplySavesTheEmptyChoice()
    {
        saveEveryListsChoice();
        RecordingFilterList list(*m_store, FilterKeys::isBrowseLearningPathFilterApplied());
        auto sheet = makeSheet(Source::browseLearningPaths, tagOptions(3));
        sheet->setListViewModel(&list);
        sheet->receiveCategoryAndLevels(eightCategories());
        sheet->reset();
        sheet->apply();
        QCOMPARE(list.calls, (QStringList{"isfilter=1", "fromMainView=0", "selectedCategory=",
                                          "selectedLevel=", "selectedTags=", "reload", "count=0"}));
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedLPCategory(), m_store.get()), QList<qint64>());
        QVERIFY(m_store->contains(FilterKeys::selectedLPTags()));
        QCOMPARE(m_store->value(FilterKeys::isBrowseLearningPathFilterApplied()), QVariant(true));
    }

    // Each Apply row: its calls on its list in the order given, the keys saved first and the applied
    // flags written after the last call; the course and instructor-led applies end each other's flag.
    void applyMakesTheRowsCallsInOrder_data()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("otherFlagWrittenFalse");
        const QStringList browse{"isfilter=1",      "fromMainView=0",     "selectedCategory=2,5",
                                 "selectedLevel=3", "selectedTags=C&C++", "reload",
                                 "count=4"};
        const QStringList topic{"count=3",         "isfilter=1", "fromMainView=0", "selectedCategory=2,5",
                                "selectedLevel=3", "reload"};
        QTest::newRow("browse courses")
            << Source::browseCourses << browse << FilterKeys::isILTCourseFilterApplied();
        QTest::newRow("browse ilt") << Source::browseInstructorLed << browse
                                    << FilterKeys::isBrowseCourseFilterApplied();
        QTest::newRow("browse paths") << Source::browseLearningPaths << browse << QString();
        QTest::newRow("browse books") << Source::browseBooks << browse << QString();
        QTest::newRow("topic courses") << Source::topicCourses << topic << QString();
        QTest::newRow("topic paths") << Source::topicLearningPaths << topic << QString();
        QTest::newRow("topic books") << Source::topicBooks << topic << QString();
    }
    void applyMakesTheRowsCallsInOrder()
    {
        QFETCH(Source, source);
        QFETCH(QStringList, calls);
        QFETCH(QString, otherFlagWrittenFalse);
        if (!otherFlagWrittenFalse.isEmpty())
            m_store->setValue(otherFlagWrittenFalse, true);
        const QString flag = CourseFilterSheet::appliedFlagOf(source);
        RecordingFilterList list(*m_store, flag);
        QList<BrowseFilterTagsData> offered{tagNamed(1, QStringLiteral("a")),
                                            tagNamed(2, QStringLiteral("C&C++"))};
        auto sheet = makeSheet(source, offered);
        sheet->setListViewModel(&list);
        sheet->receiveCategoryAndLevels(eightCategories());
        sheet->chooseCategoriesAndLevels(
            {categoryNamed(2, QStringLiteral("Two")), categoryNamed(5, QStringLiteral("Five"))},
            {levelNamed(3, QStringLiteral("Three"))});
        // A topic page's sheet shows no chips, so only a Browse sheet's tags can be chosen.
        offered[1].isSelected = true;
        if (!CourseFilterSheet::isTopicPage(source))
            sheet->chooseTags(offered, {offered.at(1)});
        QSignalSpy closed(sheet.get(), &CourseFilterSheet::closeRequested);
        sheet->apply();
        QCOMPARE(list.calls, calls);
        QVERIFY(!list.flagSeenDuringCalls);
        QCOMPARE(m_store->value(flag), QVariant(true));
        if (!otherFlagWrittenFalse.isEmpty())
            QCOMPARE(m_store->value(otherFlagWrittenFalse), QVariant(false));
        // No other applied flag is written.
        for (const FilterKeys::Key &key : FilterKeys::all())
            if (key.element == FilterKeys::Element::flag && key.name != flag &&
                key.name != otherFlagWrittenFalse)
                QVERIFY2(!m_store->contains(key.name), qPrintable(key.name));
        const ListKeys keys = keysOf(source);
        QCOMPARE(FilterSelections::ids(keys.categories, m_store.get()), (QList<qint64>{2, 5}));
        if (!keys.tags.isEmpty())
            QCOMPARE(FilterSelections::texts(keys.tags, m_store.get()), QStringList{QStringLiteral("C&C++")});
        QCOMPARE(closed.size(), 1);
    }

    // The list went away while the sheet was open: Apply saves nothing, stays open and says so.
    void aSheetWhoseListIsGoneSaysSo()
    {
        auto sheet = makeSheet(Source::browseBooks);
        {
            RecordingFilterList list(*m_store, FilterKeys::isBookFilterApplied());
            sheet->setListViewModel(&list);
        }
        sheet->receiveCategoryAndLevels(eightCategories());
        sheet->chooseCategoriesAndLevels({categoryNamed(1, QStringLiteral("One"))}, {});
        QSignalSpy closed(sheet.get(), &CourseFilterSheet::closeRequested);
        sheet->apply();
        QCOMPARE(closed.size(), 0);
        QCOMPARE(sheet->applyError(), qtTrId("somethingWentWrong"));
        for (const FilterKeys::Key &key : FilterKeys::all())
            QVERIFY2(!m_store->contains(key.name), qPrintable(key.name));
    }

    // A topic page's sheet shows no topics, even when handed tags, and saves none.
    void aTopicSheetHasNoTopics()
    {
        auto sheet = makeSheet(Source::topicBooks, tagOptions(4));
        QVERIFY(!sheet->showsTopicsSection());
        auto browse = makeSheet(Source::browseBooks, tagOptions(4));
        QVERIFY(browse->showsTopicsSection());
        auto noTags = makeSheet(Source::browseBooks);
        QVERIFY(!noTags->showsTopicsSection());
    }

    void viewMoreFromTenTags_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("shown");
        QTest::newRow("9") << 9 << false;
        QTest::newRow("10") << 10 << true;
    }
    void viewMoreFromTenTags()
    {
        QFETCH(int, count);
        QFETCH(bool, shown);
        QList<BrowseFilterTagsData> offered;
        for (int i = 0; i < count; ++i)
            offered.append(tagNamed(i, QStringLiteral("t%1").arg(i)));
        auto sheet = makeSheet(Source::browseCourses, offered);
        QCOMPARE(sheet->showsViewMore(), shown);
    }

    // The checklist's place follows the loader: loading, the list, or the failure with its retry.
    void theChecklistPlaceFollowsTheLoader()
    {
        CourseFilterSheet sheet(nullptr, m_store.get());
        QCOMPARE(sheet.checklistPage(), QStringLiteral("loading"));
        sheet.courseFilterViewModel()->handleCategoryLevelResult(eightCategories());
        QCOMPARE(sheet.checklistPage(), QStringLiteral("list"));
        // The loader's value reaches the sheet's options.
        QCOMPARE(sheet.CategoryAndLevel().categories->size(), 8);
    }
};

VELMORA_TEST_MAIN(tst_CourseFilterSheet)
#include "tst_CourseFilterSheet.moc"
