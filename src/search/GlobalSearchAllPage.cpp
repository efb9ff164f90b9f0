#include "search/GlobalSearchAllPage.h"

#include "search/GlobalSearchViewModel.h"
#include "search/SearchHelpfulMarks.h"

namespace GlobalSearchAllRules {

QList<Section> sectionOrder()
{
    return {Section::topics,       Section::event, Section::course,
            Section::learningPath, Section::book,  Section::snippet};
}

bool showsEmptyPage(const std::optional<GlobalSearchResult> &result)
{
    return result && result->topics && result->topics->isEmpty() && !result->course && !result->event &&
           !result->snippet && !result->learningPath && !result->book;
}

std::optional<qsizetype> listSize(const std::optional<GlobalSearchResult> &result, Section section)
{
    if (!result)
        return std::nullopt;
    const auto size = [](const auto &list) -> std::optional<qsizetype> {
        return list ? std::optional<qsizetype>(list->size()) : std::nullopt;
    };
    switch (section) {
    case Section::topics:
        return size(result->topics);
    case Section::event:
        return size(result->event);
    case Section::course:
        return size(result->course);
    case Section::learningPath:
        return size(result->learningPath);
    case Section::book:
        return size(result->book);
    case Section::snippet:
        return size(result->snippet);
    }
    return std::nullopt;
}

bool sectionShown(Section section, std::optional<qsizetype> size)
{
    switch (section) {
    case Section::course:
        return size.has_value();
    case Section::topics:
        return !size || *size > 0;
    default:
        return size && *size > 0;
    }
}

qsizetype shownCount(Section section, qsizetype size)
{
    return std::min(size, section == Section::topics ? topicsAtMost : cardsAtMost);
}

bool viewAllShown(Section section, qsizetype size)
{
    return size > (section == Section::topics ? topicsAtMost : cardsAtMost);
}

QString isFromOf(Section section)
{
    switch (section) {
    case Section::topics:
        return QStringLiteral("topics");
    case Section::event:
        return QStringLiteral("event");
    case Section::course:
        return QStringLiteral("course");
    case Section::learningPath:
        return QStringLiteral("learningPath");
    case Section::book:
        return QStringLiteral("books");
    case Section::snippet:
        return QStringLiteral("snippet");
    }
    return QString();
}

std::optional<GlobalSearchSelector::Case> viewAllTab(const QString &isFrom)
{
    using S = GlobalSearchSelector;
    static const QList<std::pair<QString, S::Case>> tabs{
        {QStringLiteral("snippet"), S::snippet}, {QStringLiteral("event"), S::event},
        {QStringLiteral("course"), S::course},   {QStringLiteral("learningPath"), S::learningPath},
        {QStringLiteral("books"), S::book},      {QStringLiteral("topics"), S::topics}};
    for (const auto &[text, tab] : tabs)
        if (text == isFrom)
            return tab;
    return std::nullopt;
}

} // namespace GlobalSearchAllRules

using namespace GlobalSearchAllRules;

namespace {

template <class Kind> auto *sectionRows(QObject *parent)
{
    return new Pager<typename Kind::Row, qint64>(Kind::roles(), false, parent, &Kind::idOf);
}

// The first hits of a list, as the section's rows.
template <class Row> void fill(Pager<Row, qint64> *rows, const std::optional<QList<Row>> &list)
{
    rows->restart();
    if (list)
        rows->merge(list->first(shownCount(Section::event, list->size())));
}

} // namespace

GlobalSearchAllPageModel::GlobalSearchAllPageModel(QObject *parent)
    : QObject(parent), m_events(sectionRows<GlobalSearchEventKind>(this)),
      m_courses(sectionRows<GlobalSearchCourseKind>(this)),
      m_learningPaths(sectionRows<GlobalSearchLPKind>(this)),
      m_books(sectionRows<GlobalSearchBookKind>(this)),
      m_snippets(sectionRows<GlobalSearchSnippetKind>(this)),
      m_snippetMarks(new SearchHelpfulMarks(
          m_snippets, [this]() -> const QList<SharedSnippetDatas> & { return m_snippets->rows(); }, this))
{
}

GlobalSearchAllPageModel::~GlobalSearchAllPageModel() = default;

void GlobalSearchAllPageModel::setGlobalSearchViewModel(GlobalSearchViewModel *search)
{
    if (m_search == search)
        return;
    for (const QMetaObject::Connection &watch : std::as_const(m_watches))
        disconnect(watch);
    m_watches.clear();
    m_search = search;
    if (m_search) {
        m_watches.append(connect(m_search, &GlobalSearchViewModel::viewStateChanged, this,
                                 &GlobalSearchAllPageModel::rebuild));
        m_watches.append(connect(m_search, &GlobalSearchViewModel::globalSearchDataChanged, this,
                                 &GlobalSearchAllPageModel::rebuild));
    }
    emit globalSearchViewModelChanged();
    rebuild();
}

QString GlobalSearchAllPageModel::page() const
{
    if (!m_search)
        return QStringLiteral("loading");
    switch (m_search->viewStateCase()) {
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return showsEmptyPage(m_search->globalSearchData()) ? QStringLiteral("empty")
                                                            : QStringLiteral("page");
    case ViewStateCase::failure:
        return QStringLiteral("error");
    case ViewStateCase::noData:
        return QStringLiteral("empty");
    case ViewStateCase::failureWithStatusCode:
        return QStringLiteral("blank");
    case ViewStateCase::loading:
        break;
    }
    return QStringLiteral("loading");
}

QString GlobalSearchAllPageModel::errorText() const
{
    return m_search && m_search->viewStateCase() == ViewStateCase::failure ? m_search->viewStateMessage()
                                                                           : QString();
}

namespace {

QVariantMap flagsOf(const QStringList &set)
{
    QVariantMap flags;
    for (const Section section : sectionOrder())
        flags.insert(isFromOf(section), set.contains(isFromOf(section)));
    return flags;
}

} // namespace

QVariantMap GlobalSearchAllPageModel::sectionShownFlags() const
{
    return flagsOf(m_shown);
}

QVariantMap GlobalSearchAllPageModel::sectionViewAllFlags() const
{
    return flagsOf(m_viewAll);
}

void GlobalSearchAllPageModel::appeared()
{
    if (m_search)
        m_search->pageAppeared();
}

void GlobalSearchAllPageModel::retry()
{
    if (m_search)
        m_search->retry();
}

bool GlobalSearchAllPageModel::viewAll(const QString &isFrom)
{
    const std::optional<GlobalSearchSelector::Case> tab = viewAllTab(isFrom);
    if (!m_search || !tab)
        return false;
    m_search->setGlobalSearchSelector(*tab);
    return true;
}

void GlobalSearchAllPageModel::rebuild()
{
    // The sections show the reply the page shows; while loading they hold nothing.
    const std::optional<GlobalSearchResult> result =
        m_search && page() == QStringLiteral("page") ? m_search->globalSearchData() : std::nullopt;
    QStringList shown;
    QStringList viewAll;
    for (const Section section : sectionOrder()) {
        const std::optional<qsizetype> size = listSize(result, section);
        if (!result || !sectionShown(section, size))
            continue;
        shown.append(isFromOf(section));
        if (size && viewAllShown(section, *size))
            viewAll.append(isFromOf(section));
    }
    QStringList topics;
    if (result && result->topics)
        for (const TopicData &topic :
             result->topics->first(shownCount(Section::topics, result->topics->size())))
            topics.append(topic.tag);
    m_snippetMarks->clear();
    fill(m_events, result ? result->event : std::nullopt);
    fill(m_courses, result ? result->course : std::nullopt);
    fill(m_learningPaths, result ? result->learningPath : std::nullopt);
    fill(m_books, result ? result->book : std::nullopt);
    fill(m_snippets, result ? result->snippet : std::nullopt);
    m_shown = shown;
    m_viewAll = viewAll;
    m_topics = topics;
    emit sectionsChanged();
    emit pageChanged();
}
