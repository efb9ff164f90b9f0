#include "learningpath/BrowseLearningPathViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "browse/BrowseCourseCategory.h"
#include "filter/CatalogueFilter.h"
#include "filter/FilterKeys.h"
#include "learningpath/BrowseLearningPathQuery.h"
#include "shell/BrowseLists.h"

#include <QVariant>

#include <atomic>
#include <limits>
#include <utility>

QList<RowRole<BrowseLearningData>> LearningPathListKind::roles()
{
    using D = BrowseLearningData;
    return {
        {"learningPathId", [](const D &row) { return QVariant(row.id.value_or(0)); }},
        // The row's own path, which its card keeps (not a position read again later).
        {"learningPath", [](const D &row) { return QVariant::fromValue(row); }},
        {"name", [](const D &row) { return QVariant(row.name.value_or(QString())); }},
        {"imageUrl", [](const D &row) { return QVariant(row.imageUrl.value_or(QString())); }},
    };
}

qint64 LearningPathListKind::idOf(const BrowseLearningData &row)
{
    if (row.id)
        return *row.id;
    // Below every id of the server (which counts from 1) and never the same twice.
    static std::atomic<qint64> next{std::numeric_limits<qint64>::min()};
    return next.fetch_add(1);
}

namespace {

QString describe(const QStringList &texts)
{
    return QLatin1Char('[') + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString describe(const QList<qint64> &ids)
{
    QStringList texts;
    for (qint64 id : ids)
        texts.append(QString::number(id));
    return describe(texts);
}

} // namespace

BrowseLearningPathViewModel::BrowseLearningPathViewModel(QObject *parent, SettingsStore *store)
    : ListMachine(store, parent)
{
}

void BrowseLearningPathViewModel::setShowAlert(bool show)
{
    if (m_showAlert == show)
        return;
    m_showAlert = show;
    emit showAlertChanged();
}

void BrowseLearningPathViewModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void BrowseLearningPathViewModel::setNoOfLearningPathFilters(int count)
{
    if (m_noOfLearningPathFilters == count)
        return;
    m_noOfLearningPathFilters = count;
    emit noOfLearningPathFiltersChanged();
}

QStringList BrowseLearningPathViewModel::passSelectedTags() const
{
    const QStringList tags = FilterSelections::texts(FilterKeys::selectedLPTags(), m_store);
    Console::print(lcLearningPath, QStringLiteral("selected learning path tags ===") + describe(tags));
    return tags;
}

QList<qint64> BrowseLearningPathViewModel::passSelectedCategory() const
{
    const QList<qint64> ids = FilterSelections::ids(FilterKeys::selectedLPCategory(), m_store);
    Console::print(lcLearningPath, QStringLiteral("selected learning path categories ===") + describe(ids));
    return ids;
}

QList<qint64> BrowseLearningPathViewModel::passSelectedLevel() const
{
    const QList<qint64> ids = FilterSelections::ids(FilterKeys::selectedLPlevel(), m_store);
    Console::print(lcLearningPath, QStringLiteral("selected learning path levels ===") + describe(ids));
    return ids;
}

void BrowseLearningPathViewModel::cancelLearningPathSearch()
{
    setSearchText(QString());
    searchLearningPath();
}

void BrowseLearningPathViewModel::joinBrowseList()
{
    BrowseLists::shared().join(
        rawName(BrowseCourseCategory::learningPath), this,
        BrowseListMember::of<&BrowseLearningPathViewModel::noOfLearningPathFilters,
                             &BrowseLearningPathViewModel::setNoOfLearningPathFilters,
                             &BrowseLearningPathViewModel::searchLearningPath,
                             &BrowseLearningPathViewModel::cancelLearningPathSearch>(this));
}

QList<URLQueryItem> BrowseLearningPathViewModel::leadingItems() const
{
    // The search goes out as it is, an empty one too.
    return {{QStringLiteral("search"), m_searchText}};
}

QList<URLQueryItem> BrowseLearningPathViewModel::filterItems() const
{
    // The stored choices when the Browse tab applied the sheet, the view model's own otherwise.
    const CatalogueFilter::Choice choice =
        m_fromMainView
            ? CatalogueFilter::Choice{passSelectedCategory(), passSelectedLevel(), passSelectedTags()}
            : CatalogueFilter::ofOptions(m_selectedCategory, m_selectedLevel, m_selectedTags);
    return CatalogueFilter::items(choice);
}

void BrowseLearningPathViewModel::sendPlain(const PageRequest &request, PageReply reply)
{
    BrowseLearningPathQuery query;
    query.search = m_searchText;
    query.page = request.page;
    query.pageSize = LearningPathListKind::plainPageSize;
    Service::urlResult<LearningResult>(API::browseLearningPath(query), false, std::move(reply));
}

void BrowseLearningPathViewModel::pageApplied()
{
    if (m_loadedForProfile)
        return;
    m_loadedForProfile = true;
    emit loadedForProfileChanged();
}
