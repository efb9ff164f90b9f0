#include "topic/TopicTab.h"

#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "event/EventKinds.h"
#include "filter/FilterKeys.h"
#include "filter/FilterPages.h"
#include "topic/TopicLandingMainViewModel.h"
#include "topic/TopicListScreens.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace TopicTabRules {

namespace {

using K = FilterKeys;

// The other kinds' selections as each tab removes them. The course and learning-path tabs remove
// their two sibling keys, then five shared ones; the events and books tabs keep their own two. The
// snippets tab removes the eight others and keeps its posters, so that its later pages carry the same
// filter as its first and its badge shows it.
QStringList courseTabKeys()
{
    return {K::selectedLearningPathlevelForTopicsLanding(),
            K::selectedLearningPathCategoryForTopicsLanding(),
            K::selectedTopicsLandingSnippetFilterUser(),
            K::selectedTopicsLandingEventIsMadatory(),
            K::selectedTopicsLandingEventType(),
            K::selectedBooksCategoryForTopicsLanding(),
            K::selectedBookslevelForTopicsLanding()};
}

QStringList learningPathTabKeys()
{
    return {K::selectedCourselevelForTopicsLanding(),    K::selectedCourseCategoryForTopicsLanding(),
            K::selectedTopicsLandingSnippetFilterUser(), K::selectedTopicsLandingEventIsMadatory(),
            K::selectedTopicsLandingEventType(),         K::selectedBooksCategoryForTopicsLanding(),
            K::selectedBookslevelForTopicsLanding()};
}

QStringList eventTabKeys()
{
    return {K::selectedCourselevelForTopicsLanding(),         K::selectedCourseCategoryForTopicsLanding(),
            K::selectedTopicsLandingSnippetFilterUser(),      K::selectedBooksCategoryForTopicsLanding(),
            K::selectedBookslevelForTopicsLanding(),          K::selectedLearningPathlevelForTopicsLanding(),
            K::selectedLearningPathCategoryForTopicsLanding()};
}

QStringList bookTabKeys()
{
    return {K::selectedCourselevelForTopicsLanding(),
            K::selectedCourseCategoryForTopicsLanding(),
            K::selectedLearningPathlevelForTopicsLanding(),
            K::selectedLearningPathCategoryForTopicsLanding(),
            K::selectedTopicsLandingSnippetFilterUser(),
            K::selectedTopicsLandingEventIsMadatory(),
            K::selectedTopicsLandingEventType()};
}

QStringList snippetTabKeys()
{
    QStringList keys = K::topicLandingFilterKeys();
    keys.removeAll(K::selectedTopicsLandingSnippetFilterUser());
    return keys;
}

} // namespace

const QList<TabEntry> &entries()
{
    using T = TopicLandingSelector;
    static const QList<TabEntry> all{
        {T::course,
         "TopicLandingCourseViewModel",
         "noOfTopicCourseFilters",
         K::isTopicLandingCourseFilterApplied(),
         {K::selectedCourseCategoryForTopicsLanding(), K::selectedCourselevelForTopicsLanding()},
         courseTabKeys(),
         QT_TRID_NOOP("noCoursessFount"),
         ScreenKind::courseFilter,
         false,
         false,
         15,
         15,
         5,
         5},
        {T::learningPath,
         "TopicLandingLearningPathViewModel",
         "noOfTopicLearningPathFilters",
         K::isTopicLandingLearningPathFilterApplied(),
         {K::selectedLearningPathCategoryForTopicsLanding(), K::selectedLearningPathlevelForTopicsLanding()},
         learningPathTabKeys(),
         QT_TRID_NOOP("noLearningPathsFound"),
         ScreenKind::courseFilter,
         true,
         false,
         15,
         15,
         5,
         5},
        {T::event,
         "TopicLandingEventViewModel",
         "noOfTopicEventFilters",
         K::isTopicLandingEventFilterApplied(),
         {K::selectedTopicsLandingEventType(), K::selectedTopicsLandingEventIsMadatory()},
         eventTabKeys(),
         QT_TRID_NOOP("noEventsFountt"),
         ScreenKind::eventFilter,
         false,
         false,
         15,
         15,
         5,
         5},
        {T::book,
         "TopicLandingBooksViewModel",
         "noOfTopicBooksFilters",
         K::isTopicLandingBookFilterApplied(),
         {K::selectedBooksCategoryForTopicsLanding(), K::selectedBookslevelForTopicsLanding()},
         bookTabKeys(),
         QT_TRID_NOOP("noBookFounttt"),
         ScreenKind::courseFilter,
         false,
         true,
         15,
         15,
         5,
         5},
        // The snippets' empty page says no snippets were found (not "noTodoFound").
        {T::snippet,
         "TopicLandingSnippetViewModel",
         "noOfTopicSnippetFilters",
         K::isTopicsLandingSnippetFilterApplied(),
         {K::selectedTopicsLandingSnippetFilterUser()},
         snippetTabKeys(),
         QT_TRID_NOOP("noSnippetssFount"),
         ScreenKind::snippetFilter,
         false,
         false,
         0,
         16,
         0,
         5},
    };
    return all;
}

const TabEntry *entryFor(TopicLandingSelector tab)
{
    for (const TabEntry &entry : entries())
        if (entry.tab == tab)
            return &entry;
    return nullptr;
}

int labelSpacing(const TabEntry &entry, int count)
{
    return count < 1 ? entry.spacingWithoutCount : entry.spacingWithCount;
}

TabPage pageFor(ViewStateCase::Case state)
{
    switch (state) {
    case ViewStateCase::loading:
        return TabPage::loading;
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return TabPage::list;
    case ViewStateCase::failure:
        return TabPage::failure;
    case ViewStateCase::noData:
    case ViewStateCase::failureWithStatusCode:
        break;
    }
    return TabPage::empty;
}

QString pageName(TabPage page)
{
    switch (page) {
    case TabPage::loading:
        return QStringLiteral("loading");
    case TabPage::list:
        return QStringLiteral("list");
    case TabPage::failure:
        return QStringLiteral("failure");
    case TabPage::empty:
        break;
    }
    return QStringLiteral("empty");
}

int savedSelectionCount(const TabEntry &entry, SettingsStore *store)
{
    if (entry.tab == TopicLandingSelector::event) {
        // Kinds saved in any of the app's languages count once per code; an entry naming no kind sends
        // nothing and is not counted.
        QStringList codes;
        for (const QString &saved : FilterSelections::texts(K::selectedTopicsLandingEventType(), store)) {
            const std::optional<QString> code = EventKinds::filterCode(saved);
            if (code && !codes.contains(*code))
                codes.append(*code);
        }
        const bool mandatory =
            ZvUserDefault<bool>(false, K::selectedTopicsLandingEventIsMadatory(), store).wrappedValue();
        return int(codes.size()) + (mandatory ? 1 : 0);
    }
    int count = 0;
    for (const QString &key : entry.ownKeys)
        count += int(FilterSelections::ids(key, store).size());
    return count;
}

void load(const TabEntry &entry, const QString &tagName, TabSteps &steps)
{
    const bool flag = steps.storedFlag(entry.flagKey);
    steps.setIsfilter(flag);
    steps.setFromMainView(flag);
    if (flag)
        steps.setFilterCount(steps.savedCount(entry));
    steps.setTagName(tagName);
    steps.refreshStraight();
}

void appear(const TabEntry &entry, const QString &tagName, TabSteps &steps)
{
    load(entry, tagName, steps);
    for (const QString &key : entry.removedKeys)
        steps.removeKey(key);
}

void appearSummary(const QString &tagName, SummarySteps &steps)
{
    steps.setTagName(tagName);
    steps.retry();
    for (const QString &key : FilterKeys::topicLandingFilterKeys())
        steps.removeKey(key);
}

} // namespace TopicTabRules

namespace {

SettingsStore &storeOf(SettingsStore *store)
{
    return store ? *store : SettingsStore::standard();
}

// The steps on a tab's real view model and the settings store.
class ListSteps final : public TopicTabRules::TabSteps {
public:
    ListSteps(TopicLandingListBase &list, const char *countProperty, SettingsStore *store)
        : m_list(list), m_countProperty(countProperty), m_store(store)
    {
    }
    bool storedFlag(const QString &key) override
    {
        return ZvUserDefault<bool>(false, key, m_store).wrappedValue();
    }
    void setIsfilter(bool filter) override { m_list.setIsfilter(filter); }
    void setFromMainView(bool fromMainView) override { m_list.setFromMainView(fromMainView); }
    int savedCount(const TopicTabRules::TabEntry &entry) override
    {
        return TopicTabRules::savedSelectionCount(entry, m_store);
    }
    void setFilterCount(int count) override { m_list.setProperty(m_countProperty, count); }
    void setTagName(const QString &tagName) override { m_list.setTagName(tagName); }
    void refreshStraight() override { m_list.refreshStraight(); }
    void removeKey(const QString &key) override { storeOf(m_store).remove(key); }

private:
    TopicLandingListBase &m_list;
    const char *m_countProperty;
    SettingsStore *m_store;
};

class SummaryTabSteps final : public TopicTabRules::SummarySteps {
public:
    SummaryTabSteps(TopicLandingMainViewModel &summary, SettingsStore *store)
        : m_summary(summary), m_store(store)
    {
    }
    void setTagName(const QString &tagName) override { m_summary.setTagName(tagName); }
    void retry() override { m_summary.retry(); }
    void removeKey(const QString &key) override { storeOf(m_store).remove(key); }

private:
    TopicLandingMainViewModel &m_summary;
    SettingsStore *m_store;
};

} // namespace

TopicTab::TopicTab(QObject *parent) : TopicTab(nullptr, parent) {}

TopicTab::TopicTab(SettingsStore *store, QObject *parent) : QObject(parent), m_store(store) {}

QString TopicTab::kind() const
{
    return m_entry ? rawValue(m_entry->tab) : QString();
}

void TopicTab::setKind(const QString &raw)
{
    const std::optional<TopicLandingSelector> tab = topicLandingSelectorFromRaw(raw);
    const TopicTabRules::TabEntry *entry = tab ? TopicTabRules::entryFor(*tab) : nullptr;
    if (entry == m_entry)
        return;
    m_entry = entry;
    watchCount();
    emit kindChanged();
    emit filterCountChanged();
}

void TopicTab::setViewModel(TopicLandingListBase *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    disconnect(m_states);
    m_viewModel = viewModel;
    if (m_viewModel)
        m_states = connect(m_viewModel, &PagedListBase::viewStateChanged, this, &TopicTab::pageChanged);
    watchCount();
    emit viewModelChanged();
    emit pageChanged();
    emit filterCountChanged();
}

void TopicTab::watchCount()
{
    disconnect(m_count);
    if (!m_viewModel || !m_entry)
        return;
    const QMetaObject *meta = m_viewModel->metaObject();
    const int index = meta->indexOfProperty(m_entry->countProperty);
    if (index < 0 || !meta->property(index).hasNotifySignal())
        return;
    const QMetaMethod changed = meta->property(index).notifySignal();
    const int slot = metaObject()->indexOfSignal("filterCountChanged()");
    m_count = connect(m_viewModel, changed, this, metaObject()->method(slot));
}

void TopicTab::setTagName(const QString &tagName)
{
    if (m_tagName == tagName)
        return;
    m_tagName = tagName;
    emit tagNameChanged();
}

QString TopicTab::page() const
{
    if (!m_viewModel)
        return TopicTabRules::pageName(TopicTabRules::TabPage::loading);
    return TopicTabRules::pageName(TopicTabRules::pageFor(m_viewModel->viewStateCase()));
}

int TopicTab::filterCount() const
{
    if (!m_viewModel || !m_entry)
        return 0;
    return m_viewModel->property(m_entry->countProperty).toInt();
}

QString TopicTab::badgeText() const
{
    return TopicListRules::badgeText(filterCount());
}

int TopicTab::labelSpacing() const
{
    return m_entry ? TopicTabRules::labelSpacing(*m_entry, filterCount()) : 5;
}

QString TopicTab::emptyHeading() const
{
    return m_entry ? qtTrId(m_entry->emptyKey) : QString();
}

int TopicTab::insetTop() const
{
    return m_entry ? m_entry->insetTop : 0;
}

int TopicTab::insetTrailing() const
{
    return m_entry ? m_entry->insetTrailing : 0;
}

void TopicTab::appeared()
{
    if (!m_viewModel || !m_entry)
        return;
    ListSteps steps(*m_viewModel, m_entry->countProperty, m_store);
    TopicTabRules::appear(*m_entry, m_tagName, steps);
}

void TopicTab::reloadAgain()
{
    if (!m_viewModel || !m_entry)
        return;
    ListSteps steps(*m_viewModel, m_entry->countProperty, m_store);
    TopicTabRules::load(*m_entry, m_tagName, steps);
}

void TopicTab::retry()
{
    if (m_viewModel)
        m_viewModel->retry();
}

QVariantMap TopicTab::filterOpen() const
{
    if (!m_entry)
        return {};
    QObject *list = m_viewModel.data();
    switch (m_entry->sheet) {
    case ScreenKind::eventFilter:
        return FilterScreens::topicEventFilter(list);
    case ScreenKind::snippetFilter:
        return FilterScreens::topicSnippetFilter(list);
    default:
        break;
    }
    return FilterScreens::topicCourseFilter(list, m_tagName, m_entry->isFromTopicLandingLearningPath,
                                            m_entry->isFromTopicLandingBook);
}

int TopicTab::filterKind() const
{
    return m_entry ? int(m_entry->sheet) : -1;
}

QVariantMap TopicTab::filterArguments() const
{
    return filterOpen().value(QStringLiteral("arguments")).toMap();
}

TopicAllTab::TopicAllTab(QObject *parent) : TopicAllTab(nullptr, parent) {}

TopicAllTab::TopicAllTab(SettingsStore *store, QObject *parent) : QObject(parent), m_store(store) {}

void TopicAllTab::setViewModel(TopicLandingMainViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    disconnect(m_states);
    m_viewModel = viewModel;
    if (m_viewModel)
        m_states = connect(m_viewModel, &TopicLandingMainViewModel::viewStateChanged, this,
                           &TopicAllTab::pageChanged);
    emit viewModelChanged();
    emit pageChanged();
}

void TopicAllTab::setTagName(const QString &tagName)
{
    if (m_tagName == tagName)
        return;
    m_tagName = tagName;
    emit tagNameChanged();
}

QString TopicAllTab::page() const
{
    if (!m_viewModel)
        return TopicTabRules::pageName(TopicTabRules::TabPage::loading);
    return TopicTabRules::pageName(TopicTabRules::pageFor(m_viewModel->viewStateCase()));
}

void TopicAllTab::appeared()
{
    if (!m_viewModel)
        return;
    SummaryTabSteps steps(*m_viewModel, m_store);
    TopicTabRules::appearSummary(m_tagName, steps);
}

void TopicAllTab::retry()
{
    if (m_viewModel)
        m_viewModel->retry();
}
