#include "browse/NewSearchViewRules.h"

#include "kit/Console.h"
#include "shell/BrowseLists.h"

#include <QMetaProperty>

namespace {

[[maybe_unused]] const char *const placeholderKeys[] = {
    //% "Search courses"
    QT_TRID_NOOP("searchCourses"),
    //% "Search snippets"
    QT_TRID_NOOP("searchSnippets"),
    //% "Search events"
    QT_TRID_NOOP("searchEvents"),
    //% "Search learning paths"
    QT_TRID_NOOP("searchLearningPath"),
    //% "Search books"
    QT_TRID_NOOP("searchBooks"),
};

// Redraws `receiver` whenever the list's property `name` changes.
QMetaObject::Connection watchProperty(QObject *list, const QString &name, QObject *receiver, const char *slot)
{
    if (!list)
        return {};
    const QMetaObject *meta = list->metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < 0)
        return {};
    const QMetaProperty property = meta->property(index);
    if (!property.hasNotifySignal())
        return {};
    const int slotIndex = receiver->metaObject()->indexOfMethod(slot);
    return QObject::connect(list, property.notifySignal(), receiver,
                            receiver->metaObject()->method(slotIndex));
}

} // namespace

const QList<BrowseSearchRow> &BrowseSearchRow::rows()
{
    using C = BrowseCourseCategory;
    using Control = BrowseSearchRow::Control;
    using Source = FilterPages::CourseSheetSource;
    static const QList<BrowseSearchRow> table{
        {C::courses, QStringLiteral("searchCourses"), QStringLiteral("noOfCourseFilter"),
         Control::filterButton, ScreenKind::courseFilterMain, Source::courses},
        {C::instructorLedCourses, QStringLiteral("searchCourses"), QStringLiteral("noOfCourseFilter"),
         Control::filterILTCourse, ScreenKind::courseFilterMain, Source::instructorLed},
        {C::snippets, QStringLiteral("searchSnippets"), QStringLiteral("noOfSnippetFilters"),
         Control::filterButton, ScreenKind::snippetFilterMain, Source::courses},
        {C::events, QStringLiteral("searchEvents"), QStringLiteral("noOfEventFilters"), Control::filterButton,
         ScreenKind::eventFilterMain, Source::courses},
        {C::learningPath, QStringLiteral("searchLearningPath"), QStringLiteral("noOfLearningPathFilters"),
         Control::filterButton, ScreenKind::courseFilterMain, Source::learningPaths},
        {C::book, QStringLiteral("searchBooks"), QStringLiteral("noOfBookFilters"), Control::filterButton,
         ScreenKind::courseFilterMain, Source::books},
    };
    return table;
}

std::optional<BrowseSearchRow> BrowseSearchRow::of(BrowseCourseCategory category)
{
    for (const BrowseSearchRow &row : rows()) {
        if (row.category == category)
            return row;
    }
    return std::nullopt;
}

QList<BrowseCourseCategory> BrowseSearchRow::cleared()
{
    return {BrowseCourseCategory::courses, BrowseCourseCategory::snippets, BrowseCourseCategory::events,
            BrowseCourseCategory::learningPath, BrowseCourseCategory::book};
}

QString filterBadgeText(int count)
{
    return count >= 1 ? QString::number(count) : QString();
}

NewSearchViewRules::NewSearchViewRules(QObject *parent) : QObject(parent) {}

void NewSearchViewRules::setCategory(int category)
{
    std::optional<BrowseCourseCategory> chosen;
    for (const BrowseCourseCategory each : allCases(BrowseCourseCategory::courses)) {
        if (int(each) == category)
            chosen = each;
    }
    if (chosen == m_category)
        return;
    m_category = chosen;
    emit categoryChanged();
    emit shownChanged();
}

void NewSearchViewRules::setList(QPointer<QObject> &slot, QObject *list)
{
    if (slot == list)
        return;
    if (slot)
        disconnect(slot, nullptr, this, nullptr);
    slot = list;
    watch(list);
    emit listsChanged();
    // The sheet's arguments name the lists.
    emit sheetChanged();
    refresh();
}

void NewSearchViewRules::watch(QObject *list)
{
    if (!list)
        return;
    watchProperty(list, QStringLiteral("searchText"), this, "refresh()");
    for (const BrowseSearchRow &row : BrowseSearchRow::rows()) {
        if (listOf(row.category) == list)
            watchProperty(list, row.countProperty, this, "refresh()");
    }
}

void NewSearchViewRules::setCoursesViewModel(QObject *list)
{
    setList(m_courses, list);
}

void NewSearchViewRules::setInstructorLedCourseViewModel(QObject *list)
{
    setList(m_instructorLed, list);
}

void NewSearchViewRules::setSnippetVM(QObject *list)
{
    setList(m_snippets, list);
}

void NewSearchViewRules::setEventVM(QObject *list)
{
    setList(m_events, list);
}

void NewSearchViewRules::setBrowseLearningPathVm(QObject *list)
{
    setList(m_learningPaths, list);
}

void NewSearchViewRules::setBrowseBookVm(QObject *list)
{
    setList(m_books, list);
}

QObject *NewSearchViewRules::listOf(BrowseCourseCategory category) const
{
    switch (category) {
    case BrowseCourseCategory::courses:
        return m_courses;
    case BrowseCourseCategory::instructorLedCourses:
        return m_instructorLed;
    case BrowseCourseCategory::snippets:
        return m_snippets;
    case BrowseCourseCategory::events:
        return m_events;
    case BrowseCourseCategory::learningPath:
        return m_learningPaths;
    case BrowseCourseCategory::book:
        return m_books;
    }
    return nullptr;
}

QString NewSearchViewRules::searchText() const
{
    return m_category ? BrowseLists::shared().searchText(rawName(*m_category)) : QString();
}

void NewSearchViewRules::setSearchText(const QString &text)
{
    if (!m_category || text == searchText())
        return;
    BrowseLists::shared().setSearchText(rawName(*m_category), text);
    emit shownChanged();
}

QString NewSearchViewRules::placeholder() const
{
    const std::optional<BrowseSearchRow> row = m_category ? BrowseSearchRow::of(*m_category) : std::nullopt;
    return row ? qtTrId(row->placeholderKey.toUtf8().constData()) : QString();
}

int NewSearchViewRules::filterCount() const
{
    return m_category ? BrowseLists::shared().filterCount(rawName(*m_category)) : 0;
}

bool NewSearchViewRules::showsClearButton() const
{
    for (const BrowseCourseCategory category : BrowseSearchRow::cleared()) {
        if (!BrowseLists::shared().searchText(rawName(category)).isEmpty())
            return true;
    }
    return false;
}

bool NewSearchViewRules::isInstructorLed() const
{
    return m_category == BrowseCourseCategory::instructorLedCourses;
}

void NewSearchViewRules::submit()
{
    if (!m_category)
        return;
    BrowseLists::shared().submit(rawName(*m_category));
    emit shownChanged();
}

void NewSearchViewRules::clear()
{
    for (const BrowseCourseCategory category : BrowseSearchRow::cleared())
        BrowseLists::shared().cancelSearch(rawName(category));
    emit shownChanged();
}

void NewSearchViewRules::filterTapped()
{
    if (!m_category || isInstructorLed())
        return;
    Console::print(lcBrowse, QStringLiteral("selected tab == ") + rawName(*m_category));
    Flag flag = Flag::none;
    switch (*m_category) {
    case BrowseCourseCategory::courses:
        flag = Flag::course;
        break;
    case BrowseCourseCategory::snippets:
        flag = Flag::snippet;
        break;
    case BrowseCourseCategory::events:
        flag = Flag::event;
        break;
    case BrowseCourseCategory::learningPath:
        flag = Flag::learningPath;
        break;
    case BrowseCourseCategory::book:
        flag = Flag::book;
        break;
    case BrowseCourseCategory::instructorLedCourses:
        break;
    }
    if (flag == m_present)
        return;
    m_present = flag;
    emit sheetChanged();
}

void NewSearchViewRules::sheetDismissed()
{
    if (m_present == Flag::none)
        return;
    m_present = Flag::none;
    emit sheetChanged();
    // The sheet's Apply may have changed the count.
    emit shownChanged();
}

void NewSearchViewRules::refresh()
{
    emit shownChanged();
}

int NewSearchViewRules::sheetKind() const
{
    switch (m_present) {
    case Flag::none:
        return -1;
    case Flag::course:
    case Flag::learningPath:
    case Flag::book:
        return int(ScreenKind::courseFilterMain);
    case Flag::snippet:
        return int(ScreenKind::snippetFilterMain);
    case Flag::event:
        return int(ScreenKind::eventFilterMain);
    }
    return -1;
}

QVariantMap NewSearchViewRules::sheetArguments() const
{
    using Source = FilterPages::CourseSheetSource;
    switch (m_present) {
    case Flag::none:
        return {};
    case Flag::course:
        return FilterPages::openCourseFilterMain(m_courses, Source::courses).arguments;
    case Flag::learningPath:
        return FilterPages::openCourseFilterMain(m_learningPaths, Source::learningPaths).arguments;
    case Flag::book:
        return FilterPages::openCourseFilterMain(m_books, Source::books).arguments;
    case Flag::snippet:
        return FilterPages::openSnippetFilterMain(m_snippets).arguments;
    case Flag::event:
        return FilterPages::openEventFilterMain(m_events).arguments;
    }
    return {};
}

FilterILTCourseRules::FilterILTCourseRules(QObject *parent) : QObject(parent) {}

void FilterILTCourseRules::setInstructorLedCourseViewModel(QObject *list)
{
    if (m_list == list)
        return;
    disconnect(m_watch);
    m_list = list;
    m_watch = watchProperty(list, QStringLiteral("noOfCourseFilter"), this, "countChanged()");
    emit listChanged();
    emit countChanged();
    // The sheet's arguments name the list.
    emit sheetChanged();
}

int FilterILTCourseRules::count() const
{
    return BrowseLists::shared().filterCount(rawName(BrowseCourseCategory::instructorLedCourses));
}

QVariantMap FilterILTCourseRules::sheetArguments() const
{
    return FilterPages::openCourseFilterMain(m_list, FilterPages::CourseSheetSource::instructorLed).arguments;
}

void FilterILTCourseRules::tapped()
{
    Console::print(lcBrowse,
                   QStringLiteral("selected tab == ") + rawName(BrowseCourseCategory::instructorLedCourses));
    if (m_iltPresent)
        return;
    m_iltPresent = true;
    emit sheetChanged();
}

void FilterILTCourseRules::dismissed()
{
    if (!m_iltPresent)
        return;
    m_iltPresent = false;
    emit sheetChanged();
    emit countChanged();
}
