#include "filter/CourseFilterSheet.h"

#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "controls/RecordVariants.h"
#include "filter/CourseFilterTarget.h"
#include "filter/FilterChoice.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "ui/ListMachine.h"

namespace {

template <class T> QSet<T> setOf(const QList<T> &values)
{
    return QSet<T>(values.cbegin(), values.cend());
}

template <class T> QList<T> listOf(const QVariantList &values, const char *what)
{
    return RecordVariants::fromVariantList<T>(values, what).value_or(QList<T>());
}

// The chosen entries that can be saved: an option without an id, or a tag without text, would be saved
// as 0 or "" and sent as such, so it is never part of the choice.
template <class T> QList<T> withIds(const QList<T> &options)
{
    QList<T> kept;
    for (const T &option : options)
        if (option.id)
            kept.append(option);
    return kept;
}

QList<BrowseFilterTagsData> withTexts(const QList<BrowseFilterTagsData> &tags)
{
    QList<BrowseFilterTagsData> kept;
    for (const BrowseFilterTagsData &tag : tags)
        if (tag.tag && !tag.tag->isEmpty())
            kept.append(tag);
    return kept;
}

template <class T> QList<qint64> idsOf(const QList<T> &options)
{
    QList<qint64> ids;
    for (const T &option : options)
        if (option.id)
            ids.append(*option.id);
    return ids;
}

// Marks the options whose id is saved and returns them as they were before the mark, in list order.
template <class T> QList<T> markSaved(std::optional<QList<T>> &options, const QSet<qint64> &saved)
{
    QList<T> chosen;
    if (!options)
        return chosen;
    for (T &option : *options) {
        if (!option.id || !saved.contains(*option.id))
            continue;
        chosen.append(option);
        option.isSelected = true;
    }
    return chosen;
}

struct BrowseKeys {
    QString categories;
    QString levels;
    QString tags;
};

BrowseKeys browseKeysOf(CourseFilterSheet::FilterScope scope)
{
    using Scope = CourseFilterSheet::FilterScope;
    switch (scope) {
    case Scope::learningpath:
        return {FilterKeys::selectedLPCategory(), FilterKeys::selectedLPlevel(),
                FilterKeys::selectedLPTags()};
    case Scope::book:
        return {FilterKeys::selectedBookCategory(), FilterKeys::selectedBooklevel(),
                FilterKeys::selectedBookTags()};
    case Scope::course:
        return {FilterKeys::selectedCourseCategory(), FilterKeys::selectedCourselevel(),
                FilterKeys::selectedCourseTags()};
    case Scope::ilt:
        return {FilterKeys::selectedILTCourseCategory(), FilterKeys::selectedILTCourselevel(),
                FilterKeys::selectedILTCourseTags()};
    }
    return {};
}

// The topic page's keys (no tags); none for instructor-led courses, which have no topic tab.
std::optional<BrowseKeys> topicKeysOf(CourseFilterSheet::FilterScope scope)
{
    using Scope = CourseFilterSheet::FilterScope;
    switch (scope) {
    case Scope::learningpath:
        return BrowseKeys{FilterKeys::selectedLearningPathCategoryForTopicsLanding(),
                          FilterKeys::selectedLearningPathlevelForTopicsLanding(), QString()};
    case Scope::book:
        return BrowseKeys{FilterKeys::selectedBooksCategoryForTopicsLanding(),
                          FilterKeys::selectedBookslevelForTopicsLanding(), QString()};
    case Scope::course:
        return BrowseKeys{FilterKeys::selectedCourseCategoryForTopicsLanding(),
                          FilterKeys::selectedCourselevelForTopicsLanding(), QString()};
    case Scope::ilt:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

CourseFilterSheet::Source CourseFilterSheet::sourceOf(const SourceFlags &flags)
{
    if (flags.isFromLearningPath)
        return Source::browseLearningPaths;
    if (flags.isFromTopicsLanding) {
        if (flags.isFromTopicLandingLearningPath)
            return Source::topicLearningPaths;
        if (flags.isFromTopicLandingBook)
            return Source::topicBooks;
        return Source::topicCourses;
    }
    if (flags.isFromBooks)
        return Source::browseBooks;
    if (flags.isFromILT)
        return Source::browseInstructorLed;
    return Source::browseCourses;
}

CourseFilterSheet::FilterScope CourseFilterSheet::scopeOf(Source source)
{
    switch (source) {
    case Source::browseLearningPaths:
    case Source::topicLearningPaths:
        return FilterScope::learningpath;
    case Source::browseBooks:
    case Source::topicBooks:
        return FilterScope::book;
    case Source::browseInstructorLed:
        return FilterScope::ilt;
    case Source::browseCourses:
    case Source::topicCourses:
        return FilterScope::course;
    }
    return FilterScope::course;
}

bool CourseFilterSheet::isTopicPage(Source source)
{
    return source == Source::topicCourses || source == Source::topicLearningPaths ||
           source == Source::topicBooks;
}

QString CourseFilterSheet::appliedFlagOf(Source source)
{
    switch (source) {
    case Source::browseCourses:
        return FilterKeys::isBrowseCourseFilterApplied();
    case Source::browseInstructorLed:
        return FilterKeys::isILTCourseFilterApplied();
    case Source::browseLearningPaths:
        return FilterKeys::isBrowseLearningPathFilterApplied();
    case Source::browseBooks:
        return FilterKeys::isBookFilterApplied();
    case Source::topicCourses:
        return FilterKeys::isTopicLandingCourseFilterApplied();
    case Source::topicLearningPaths:
        return FilterKeys::isTopicLandingLearningPathFilterApplied();
    case Source::topicBooks:
        return FilterKeys::isTopicLandingBookFilterApplied();
    }
    return QString();
}

CourseFilterSheet::CourseFilterSheet(QObject *parent, SettingsStore *store)
    : QObject(parent), m_store(store), m_courseFilterViewModel(new CourseFilterViewModel(this))
{
    readSavedSets();
    listenTo(m_courseFilterViewModel);
}

void CourseFilterSheet::listenTo(CourseFilterViewModel *loader)
{
    connect(loader, &CourseFilterViewModel::categoryAndLevelsDataChanged, this,
            [this] { receiveCategoryAndLevels(m_courseFilterViewModel->categoryAndLevelsData()); });
    connect(loader, &CourseFilterViewModel::viewStateChanged, this, &CourseFilterSheet::checklistPageChanged);
}

void CourseFilterSheet::useLoader(CourseFilterViewModel *loader)
{
    if (!loader || loader == m_courseFilterViewModel)
        return;
    m_courseFilterViewModel->disconnect(this);
    m_courseFilterViewModel = loader;
    listenTo(loader);
    emit checklistPageChanged();
}

CourseFilterSheet::~CourseFilterSheet() = default;

void CourseFilterSheet::readSavedSets()
{
    const auto texts = [this](const QString &key) { return setOf(FilterSelections::texts(key, m_store)); };
    const auto ids = [this](const QString &key) { return setOf(FilterSelections::ids(key, m_store)); };
    m_saved.selectedCourseTagsDefault = texts(FilterKeys::selectedCourseTags());
    m_saved.selectedILTCourseTagsDefault = texts(FilterKeys::selectedILTCourseTags());
    m_saved.selectedLPTagsDefault = texts(FilterKeys::selectedLPTags());
    m_saved.selectedBookTagsDefault = texts(FilterKeys::selectedBookTags());
    m_saved.selectedCourseCategoryDefault = ids(FilterKeys::selectedCourseCategory());
    m_saved.selectedILTCourseCategoryDefault = ids(FilterKeys::selectedILTCourseCategory());
    m_saved.selectedLPCategoryDefault = ids(FilterKeys::selectedLPCategory());
    m_saved.selectedBookCategoryDefault = ids(FilterKeys::selectedBookCategory());
    m_saved.selectedCourselevelDefault = ids(FilterKeys::selectedCourselevel());
    m_saved.selectedILTCourselevelDefault = ids(FilterKeys::selectedILTCourselevel());
    m_saved.selectedLPlevelDefault = ids(FilterKeys::selectedLPlevel());
    m_saved.selectedBooklevelDefault = ids(FilterKeys::selectedBooklevel());
    m_saved.selectedCourseCategoryForTopicsLandingDefault =
        ids(FilterKeys::selectedCourseCategoryForTopicsLanding());
    m_saved.selectedLPCategoryForTopicsLandingDefault =
        ids(FilterKeys::selectedLearningPathCategoryForTopicsLanding());
    m_saved.selectedBooksCategoryForTopicsLanding = ids(FilterKeys::selectedBooksCategoryForTopicsLanding());
    m_saved.selectedCourselevelForTopicsLandingDefault =
        ids(FilterKeys::selectedCourselevelForTopicsLanding());
    m_saved.selectedLPlevelForTopicsLandingDefault =
        ids(FilterKeys::selectedLearningPathlevelForTopicsLanding());
    m_saved.selectedBookslevelForTopicsLanding = ids(FilterKeys::selectedBookslevelForTopicsLanding());
}

void CourseFilterSheet::setListViewModel(QObject *list)
{
    if (m_list == list)
        return;
    if (list && !qobject_cast<CourseFilterTarget *>(list))
        Console::print(lcFilter, QStringLiteral("Course filter: %1 is no course filter list")
                                     .arg(QLatin1String(list->metaObject()->className())));
    m_list = list;
    emit listViewModelChanged();
}

void CourseFilterSheet::setFlags(const SourceFlags &flags)
{
    m_flags = flags;
    emit sourceChanged();
    emit courseTagsChanged();
}

#define VELMORA_SHEET_FLAG_SETTER(setter, member)                                                            \
    void CourseFilterSheet::setter(bool value)                                                               \
    {                                                                                                        \
        if (m_flags.member == value)                                                                         \
            return;                                                                                          \
        SourceFlags flags = m_flags;                                                                         \
        flags.member = value;                                                                                \
        setFlags(flags);                                                                                     \
    }
VELMORA_SHEET_FLAG_SETTER(setIsFromTopicsLanding, isFromTopicsLanding)
VELMORA_SHEET_FLAG_SETTER(setIsFromLearningPath, isFromLearningPath)
VELMORA_SHEET_FLAG_SETTER(setIsFromTopicLandingLearningPath, isFromTopicLandingLearningPath)
VELMORA_SHEET_FLAG_SETTER(setIsFromBooks, isFromBooks)
VELMORA_SHEET_FLAG_SETTER(setIsFromTopicLandingBook, isFromTopicLandingBook)
VELMORA_SHEET_FLAG_SETTER(setIsFromILT, isFromILT)
#undef VELMORA_SHEET_FLAG_SETTER

void CourseFilterSheet::setTagName(const QString &name)
{
    if (m_tagName == name)
        return;
    m_tagName = name;
    emit tagNameChanged();
}

void CourseFilterSheet::setCourseTags(const QList<BrowseFilterTagsData> &tags)
{
    m_courseTags = tags;
    emit courseTagsChanged();
}

QVariantList CourseFilterSheet::courseTagsVariant() const
{
    return RecordVariants::toVariantList(m_courseTags);
}

void CourseFilterSheet::setCourseTagsVariant(const QVariantList &tags)
{
    setCourseTags(listOf<BrowseFilterTagsData>(tags, "Course filter tags"));
}

void CourseFilterSheet::setOriginalCourseTags(const QList<BrowseFilterTagsData> &tags)
{
    m_originalCourseTags = tags;
    emit courseTagsChanged();
}

QVariantList CourseFilterSheet::originalCourseTagsVariant() const
{
    return RecordVariants::toVariantList(m_originalCourseTags);
}

void CourseFilterSheet::setOriginalCourseTagsVariant(const QVariantList &tags)
{
    setOriginalCourseTags(listOf<BrowseFilterTagsData>(tags, "Course filter original tags"));
}

QVariantList CourseFilterSheet::selectedCategoryVariant() const
{
    return RecordVariants::toVariantList(m_selectedCategory);
}

QVariantList CourseFilterSheet::selectedCourseLevelVariant() const
{
    return RecordVariants::toVariantList(m_selectedCourseLevel);
}

QVariantList CourseFilterSheet::selectedTagsVariant() const
{
    return RecordVariants::toVariantList(m_selectedTags);
}

QVariantMap CourseFilterSheet::categoryAndLevelVariant() const
{
    return RecordVariants::toVariant(m_CategoryAndLevel);
}

void CourseFilterSheet::setShowTopics(bool show)
{
    if (m_showTopics == show)
        return;
    m_showTopics = show;
    emit showTopicsChanged();
}

void CourseFilterSheet::setHeight(qreal height)
{
    if (m_height == height)
        return;
    m_height = height;
    emit heightChanged();
}

void CourseFilterSheet::setIsFilterSelected(bool selected)
{
    if (m_isFilterSelected != selected) {
        m_isFilterSelected = selected;
        emit isFilterSelectedChanged();
    }
    if (!selected)
        return;
    noOfSelectedFilters();
    setIsReset(false);
}

void CourseFilterSheet::setTagFieldHeight(qreal height)
{
    if (m_tagFieldHeight == height)
        return;
    m_tagFieldHeight = height;
    emit tagFieldHeightChanged();
}

void CourseFilterSheet::setIsViewMoreClicked(bool clicked)
{
    if (m_isViewMoreClicked == clicked)
        return;
    m_isViewMoreClicked = clicked;
    emit isViewMoreClickedChanged();
}

void CourseFilterSheet::setIsSelected(bool selected)
{
    if (m_isSelected == selected)
        return;
    m_isSelected = selected;
    emit isSelectedChanged();
}

void CourseFilterSheet::setIsReset(bool reset)
{
    if (m_isReset == reset)
        return;
    m_isReset = reset;
    emit isResetChanged();
}

bool CourseFilterSheet::showsTopicsSection() const
{
    return !m_courseTags.isEmpty() && !m_flags.isFromTopicsLanding;
}

QString CourseFilterSheet::checklistPage() const
{
    // The pages a list screen chooses between, the checklist holding no rows of its own.
    return PagedListBase::pageFor(m_courseFilterViewModel->viewStateCase(), false);
}

QString CourseFilterSheet::checklistError() const
{
    const QString page = checklistPage();
    return page == QLatin1String("error") || page == QLatin1String("empty")
               ? m_courseFilterViewModel->viewStateMessage()
               : QString();
}

void CourseFilterSheet::receiveCategoryAndLevels(const std::optional<CategoryAndLevelData> &data)
{
    Console::print(lcFilter, QStringLiteral("categoryAndLevelsData value changed"));
    m_CategoryAndLevel = data.value_or(CategoryAndLevelData{});
    m_OriginalCategoryAndLevel = m_CategoryAndLevel;
    restoreSaved();
    emit categoryAndLevelChanged();
}

void CourseFilterSheet::restoreSaved()
{
    if (isTopicPage(source())) {
        getStoredCategoryForTopicsLandingFilter();
        getStoredLevelsForTopicsLandingFilter();
    } else {
        getStoredCategoryFilter();
        getStoredCourseTagsFilter();
        getStoredLevelsFilter();
    }
}

void CourseFilterSheet::restoreCategories(const QSet<qint64> &saved)
{
    m_selectedCategory = markSaved(m_CategoryAndLevel.categories, saved);
    emit selectionChanged();
    noOfSelectedFilters();
}

void CourseFilterSheet::restoreLevels(const QSet<qint64> &saved)
{
    m_selectedCourseLevel = markSaved(m_CategoryAndLevel.courselevels, saved);
    emit selectionChanged();
    noOfSelectedFilters();
}

void CourseFilterSheet::getStoredCategoryFilter()
{
    switch (scope()) {
    case FilterScope::course:
        return restoreCategories(m_saved.selectedCourseCategoryDefault);
    case FilterScope::ilt:
        return restoreCategories(m_saved.selectedILTCourseCategoryDefault);
    case FilterScope::learningpath:
        return restoreCategories(m_saved.selectedLPCategoryDefault);
    case FilterScope::book:
        return restoreCategories(m_saved.selectedBookCategoryDefault);
    }
}

void CourseFilterSheet::getStoredLevelsFilter()
{
    switch (scope()) {
    case FilterScope::course:
        return restoreLevels(m_saved.selectedCourselevelDefault);
    case FilterScope::ilt:
        return restoreLevels(m_saved.selectedILTCourselevelDefault);
    case FilterScope::learningpath:
        return restoreLevels(m_saved.selectedLPlevelDefault);
    case FilterScope::book:
        return restoreLevels(m_saved.selectedBooklevelDefault);
    }
}

void CourseFilterSheet::getStoredCourseTagsFilter()
{
    const QSet<QString> *saved = nullptr;
    switch (scope()) {
    case FilterScope::course:
        saved = &m_saved.selectedCourseTagsDefault;
        break;
    case FilterScope::ilt:
        saved = &m_saved.selectedILTCourseTagsDefault;
        break;
    case FilterScope::learningpath:
        saved = &m_saved.selectedLPTagsDefault;
        break;
    case FilterScope::book:
        saved = &m_saved.selectedBookTagsDefault;
        break;
    }
    // The marks are made again from the saved texts, so a chip is marked exactly when it is chosen.
    m_selectedTags.clear();
    bool marksChanged = false;
    for (BrowseFilterTagsData &tag : m_courseTags) {
        const bool chosen = tag.tag && !tag.tag->isEmpty() && saved->contains(*tag.tag);
        if (chosen)
            m_selectedTags.append(tag);
        if (tag.isSelected.value_or(false) != chosen) {
            tag.isSelected = chosen;
            marksChanged = true;
        }
    }
    // The chips are laid out again only when a mark moved (a long tag list costs a layout).
    if (marksChanged)
        emit courseTagsChanged();
    emit selectionChanged();
    noOfSelectedFilters();
}

void CourseFilterSheet::getStoredCategoryForTopicsLandingFilter()
{
    switch (scope()) {
    case FilterScope::course:
        return restoreCategories(m_saved.selectedCourseCategoryForTopicsLandingDefault);
    case FilterScope::learningpath:
        return restoreCategories(m_saved.selectedLPCategoryForTopicsLandingDefault);
    case FilterScope::book:
        return restoreCategories(m_saved.selectedBooksCategoryForTopicsLanding);
    case FilterScope::ilt:
        return restoreCategories({});
    }
}

void CourseFilterSheet::getStoredLevelsForTopicsLandingFilter()
{
    switch (scope()) {
    case FilterScope::course:
        return restoreLevels(m_saved.selectedCourselevelForTopicsLandingDefault);
    case FilterScope::learningpath:
        return restoreLevels(m_saved.selectedLPlevelForTopicsLandingDefault);
    case FilterScope::book:
        return restoreLevels(m_saved.selectedBookslevelForTopicsLanding);
    case FilterScope::ilt:
        return restoreLevels({});
    }
}

void CourseFilterSheet::noOfSelectedFilters()
{
    const int total = int(m_selectedCategory.size() + m_selectedCourseLevel.size() + m_selectedTags.size());
    if (m_toatalNoOfFilter != total) {
        m_toatalNoOfFilter = total;
        emit selectionChanged();
    }
    if (m_isFilterSelected) {
        m_isFilterSelected = false;
        emit isFilterSelectedChanged();
    }
}

void CourseFilterSheet::storeCourseTagsSelected(FilterScope type)
{
    FilterSelections::storeTexts(browseKeysOf(type).tags, FilterChoice::tagTexts(m_selectedTags), m_store);
    storeCategoryAndLevels(type);
}

void CourseFilterSheet::storeCategoryAndLevels(FilterScope type)
{
    const BrowseKeys keys = browseKeysOf(type);
    FilterSelections::storeIds(keys.categories, idsOf(m_selectedCategory), m_store);
    FilterSelections::storeIds(keys.levels, idsOf(m_selectedCourseLevel), m_store);
}

void CourseFilterSheet::storeCategoryAndLevelsForTopicsLanding(FilterScope type)
{
    const std::optional<BrowseKeys> keys = topicKeysOf(type);
    if (!keys) {
        Console::print(lcFilter, QStringLiteral("No filter in ILT topiclanding"));
        return;
    }
    FilterSelections::storeIds(keys->categories, idsOf(m_selectedCategory), m_store);
    FilterSelections::storeIds(keys->levels, idsOf(m_selectedCourseLevel), m_store);
}

void CourseFilterSheet::chooseCategoriesAndLevels(const QList<Category> &categories,
                                                  const QList<Courselevel> &levels)
{
    m_selectedCategory = withIds(categories);
    m_selectedCourseLevel = withIds(levels);
    emit selectionChanged();
    setIsFilterSelected(true);
}

void CourseFilterSheet::chooseTags(const QList<BrowseFilterTagsData> &tags,
                                   const QList<BrowseFilterTagsData> &selected)
{
    m_courseTags = tags;
    m_selectedTags = withTexts(selected);
    // A chip is marked exactly when its tag is part of the choice.
    const QStringList chosen = FilterChoice::tagTexts(m_selectedTags);
    for (BrowseFilterTagsData &tag : m_courseTags)
        tag.isSelected = tag.tag && chosen.contains(*tag.tag);
    emit courseTagsChanged();
    emit selectionChanged();
    setIsFilterSelected(true);
}

void CourseFilterSheet::shown()
{
    receiveCategoryAndLevels(m_courseFilterViewModel->categoryAndLevelsData());
    m_courseFilterViewModel->getCourseCategoryAndLevel();
    emit checklistPageChanged();
}

void CourseFilterSheet::retryCategories()
{
    m_courseFilterViewModel->getCourseCategoryAndLevel();
    emit checklistPageChanged();
}

void CourseFilterSheet::checklistChanged(const QVariantList &categories, const QVariantList &levels)
{
    chooseCategoriesAndLevels(listOf<Category>(categories, "Course filter categories"),
                              listOf<Courselevel>(levels, "Course filter levels"));
}

void CourseFilterSheet::chipsChanged(const QVariantList &tags, const QVariantList &selected)
{
    chooseTags(listOf<BrowseFilterTagsData>(tags, "Course filter chips"),
               listOf<BrowseFilterTagsData>(selected, "Course filter chosen tags"));
}

void CourseFilterSheet::reset()
{
    m_toatalNoOfFilter = 0;
    m_selectedCategory.clear();
    m_selectedCourseLevel.clear();
    m_selectedTags.clear();
    m_courseTags = m_originalCourseTags;
    m_CategoryAndLevel = m_OriginalCategoryAndLevel;
    emit selectionChanged();
    emit courseTagsChanged();
    emit categoryAndLevelChanged();
    setIsReset(true);
}

void CourseFilterSheet::cancel()
{
    emit closeRequested();
}

void CourseFilterSheet::handOver(CourseFilterTarget &list, bool withTags) const
{
    list.setIsfilter(true);
    list.setFromMainView(false);
    list.setSelectedCategory(m_selectedCategory);
    list.setSelectedLevel(m_selectedCourseLevel);
    if (withTags)
        list.setSelectedTags(m_selectedTags);
}

void CourseFilterSheet::writeAppliedFlags(Source source) const
{
    ZvUserDefault<bool>(false, appliedFlagOf(source), m_store).setWrappedValue(true);
    // The course and instructor-led lists share the Browse course sheet: each apply ends the other's.
    if (source == Source::browseInstructorLed)
        ZvUserDefault<bool>(false, FilterKeys::isBrowseCourseFilterApplied(), m_store).setWrappedValue(false);
    else if (source == Source::browseCourses)
        ZvUserDefault<bool>(false, FilterKeys::isILTCourseFilterApplied(), m_store).setWrappedValue(false);
}

void CourseFilterSheet::apply()
{
    CourseFilterTarget *list = qobject_cast<CourseFilterTarget *>(m_list.data());
    if (!list) {
        Console::print(lcFilter, QStringLiteral("Course filter: the list to apply to is gone"));
        m_applyError = qtTrId("somethingWentWrong");
        emit applyErrorChanged();
        return;
    }
    const Source from = source();
    const FilterScope type = scopeOf(from);
    if (isTopicPage(from)) {
        list->setCourseFilterCount(m_toatalNoOfFilter);
        storeCategoryAndLevelsForTopicsLanding(type);
        handOver(*list, false);
        list->reloadFilteredList();
    } else {
        storeCourseTagsSelected(type);
        handOver(*list, true);
        list->reloadFilteredList();
        list->setCourseFilterCount(m_toatalNoOfFilter);
    }
    writeAppliedFlags(from);
    // The owner may destroy the sheet on this signal: nothing runs after it.
    emit closeRequested();
}
