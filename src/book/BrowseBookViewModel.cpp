#include "book/BrowseBookViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "base/LocalizationManager.h"
#include "book/BrowseBookQuery.h"
#include "browse/BrowseCourseCategory.h"
#include "filter/CatalogueFilter.h"
#include "filter/FilterKeys.h"
#include "shell/BrowseLists.h"

#include <QVariant>

#include <utility>

QString BookListKind::emptyText()
{
    return localized(QStringLiteral("noBooksAdded"));
}

QList<RowRole<BrowseBookData>> BookListKind::roles()
{
    using D = BrowseBookData;
    return {
        {"bookId", [](const D &row) { return QVariant(row.id.value_or(0)); }},
        // The row's own book, which its card keeps (not a position read again later).
        {"book", [](const D &row) { return QVariant::fromValue(row); }},
        {"name", [](const D &row) { return QVariant(row.name.value_or(QString())); }},
        {"categoryName", [](const D &row) { return QVariant(row.categoryName.value_or(QString())); }},
        {"imageUrl", [](const D &row) { return QVariant(row.imageUrl.value_or(QString())); }},
        {"levelName", [](const D &row) { return QVariant(bookLevelText(row.bookLevel)); }},
        {"newStatus", [](const D &row) { return QVariant(row.newStatus.value_or(false)); }},
    };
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

BrowseBookViewModel::BrowseBookViewModel(QObject *parent, SettingsStore *store) : ListMachine(store, parent)
{
}

void BrowseBookViewModel::setShowAlert(bool show)
{
    if (m_showAlert == show)
        return;
    m_showAlert = show;
    emit showAlertChanged();
}

void BrowseBookViewModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void BrowseBookViewModel::setNoOfBookFilters(int count)
{
    if (m_noOfBookFilters == count)
        return;
    m_noOfBookFilters = count;
    emit noOfBookFiltersChanged();
}

QStringList BrowseBookViewModel::passSelectedTags() const
{
    const QStringList tags = FilterSelections::texts(FilterKeys::selectedBookTags(), m_store);
    Console::print(lcBook, QStringLiteral("selected book tags ===") + describe(tags));
    return tags;
}

QList<qint64> BrowseBookViewModel::passSelectedCategory() const
{
    const QList<qint64> ids = FilterSelections::ids(FilterKeys::selectedBookCategory(), m_store);
    Console::print(lcBook, QStringLiteral("selected book categories ===") + describe(ids));
    return ids;
}

QList<qint64> BrowseBookViewModel::passSelectedLevel() const
{
    const QList<qint64> ids = FilterSelections::ids(FilterKeys::selectedBooklevel(), m_store);
    Console::print(lcBook, QStringLiteral("selected book levels ===") + describe(ids));
    return ids;
}

void BrowseBookViewModel::cancelBook()
{
    setSearchText(QString());
    getFilterWithSearch();
}

void BrowseBookViewModel::joinBrowseList()
{
    BrowseLists::shared().join(
        rawName(BrowseCourseCategory::book), this,
        BrowseListMember::of<&BrowseBookViewModel::noOfBookFilters, &BrowseBookViewModel::setNoOfBookFilters,
                             &BrowseBookViewModel::searchBook, &BrowseBookViewModel::cancelBook>(this));
}

QList<URLQueryItem> BrowseBookViewModel::leadingItems() const
{
    // The search goes out as it is, an empty one too.
    return {{QStringLiteral("search"), m_searchText}};
}

QList<URLQueryItem> BrowseBookViewModel::filterItems() const
{
    // The stored choices when the Browse tab applied the sheet, the view model's own otherwise.
    const CatalogueFilter::Choice choice =
        m_fromMainView
            ? CatalogueFilter::Choice{passSelectedCategory(), passSelectedLevel(), passSelectedTags()}
            : CatalogueFilter::ofOptions(m_selectedCategory, m_selectedLevel, m_selectedTags);
    return CatalogueFilter::items(choice);
}

void BrowseBookViewModel::sendPlain(const PageRequest &request, PageReply reply)
{
    BrowseBookQuery query;
    query.search = m_searchText;
    query.page = request.page;
    query.pageSize = BookListKind::plainPageSize;
    Service::urlResult<BoookResult>(API::browseBook(query), true, std::move(reply));
}

void BrowseBookViewModel::pageApplied()
{
    if (m_loadedForProfile)
        return;
    m_loadedForProfile = true;
    emit loadedForProfileChanged();
}
