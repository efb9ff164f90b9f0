#include "book/BookPreviewViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "book/BookBack.h"
#include "kit/Console.h"
#include "state/AppState.h"
#include "ui/TextHelpers.h"

#include <QPointer>

BookPreviewViewModel::BookPreviewViewModel(QObject *parent) : QObject(parent), m_rows(rowRoles(), this) {}

QList<RowRole<BooksDetailsDataEdited>> BookPreviewViewModel::rowRoles()
{
    using Row = BooksDetailsDataEdited;
    // A row's page key is its position: the delegate's index.
    return {
        {"contentType",
         [](const Row &row) { return row.contentType ? jsonRawValue(*row.contentType) : QString(); }},
        {"sectionindex", [](const Row &row) { return row.sectionindex.value_or(0); }},
        {"unitName",
         [](const Row &row) {
             return row.bookSection ? row.bookSection->name.value_or(QString()) : QString();
         }},
        {"unitOrderCount", [](const Row &row) { return row.unitOrderCount.value_or(0); }},
        {"description", [](const Row &row) { return row.description.value_or(QString()); }},
        {"itemName",
         [](const Row &row) {
             return row.bookContent ? row.bookContent->name.value_or(QString()) : QString();
         }},
        {"materials",
         [](const Row &row) {
             QVariantList materials;
             if (row.bookContent && row.bookContent->materials)
                 for (const Material &material : *row.bookContent->materials)
                     materials.append(QVariant::fromValue(material));
             return materials;
         }},
        {"row", [](const Row &row) { return QVariant::fromValue(row); }},
    };
}

BookPreviewViewModel::Content BookPreviewViewModel::content() const
{
    switch (m_viewState.kind()) {
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return Content::reader;
    case ViewStateCase::failure:
        return Content::failure;
    case ViewStateCase::noData:
        return Content::empty;
    case ViewStateCase::failureWithStatusCode:
        if (viewStateStatusCode() == 400)
            return Content::archived;
        if (viewStateStatusCode() == 422)
            return Content::restricted;
        return Content::deleted;
    case ViewStateCase::loading:
        break;
    }
    return Content::loading;
}

bool BookPreviewViewModel::failureIsNoConnection() const
{
    const ServiceError *error = m_viewState.error();
    return error && error->kind() == ServiceError::Kind::noInternetConnection;
}

QString BookPreviewViewModel::bookName() const
{
    return m_book ? m_book->name.value_or(QString()) : QString();
}

QString BookPreviewViewModel::contributors() const
{
    return m_book ? m_book->contributors.value_or(QString()) : QString();
}

QStringList BookPreviewViewModel::tags() const
{
    QStringList texts;
    if (m_book && m_book->tags)
        for (const BookTag &tag : *m_book->tags)
            if (tag.tag)
                texts.append(*tag.tag);
    return texts;
}

QString BookPreviewViewModel::imageUrl() const
{
    return m_book ? m_book->imageUrl.value_or(QString()) : QString();
}

QString BookPreviewViewModel::bookDescription() const
{
    return m_book ? m_book->description.value_or(QString()) : QString();
}

QString BookPreviewViewModel::categoryLine() const
{
    const auto nameOf = [](const std::optional<BookDetailsLevel> &entry) {
        return entry ? entry->name.value_or(QString()) : QString();
    };
    return m_book ? categoryPath(nameOf(m_book->category), nameOf(m_book->subcategory)) : QString();
}

QString BookPreviewViewModel::levelName() const
{
    return m_book && m_book->bookLevel ? m_book->bookLevel->name.value_or(QString()) : QString();
}

QVariantList BookPreviewViewModel::units() const
{
    QVariantList units;
    const QList<BooksDetailsDataEdited> &rows = m_rows.rows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const BooksDetailsDataEdited &row = rows.at(i);
        if (row.contentType == BookContentType::primary) {
            units.append(
                QVariantMap{{QStringLiteral("name"),
                             row.bookSection ? row.bookSection->name.value_or(QString()) : QString()},
                            {QStringLiteral("key"), qint64(i)},
                            {QStringLiteral("items"), QVariantList()}});
        } else if (row.contentType == BookContentType::secondary && !units.isEmpty()) {
            QVariantMap unit = units.constLast().toMap();
            QVariantList items = unit.value(QStringLiteral("items")).toList();
            items.append(
                QVariantMap{{QStringLiteral("name"),
                             row.bookContent ? row.bookContent->name.value_or(QString()) : QString()},
                            {QStringLiteral("key"), qint64(i)}});
            unit.insert(QStringLiteral("items"), items);
            units.last() = unit;
        }
    }
    return units;
}

void BookPreviewViewModel::getBookPreviewDetails(qint64 lPId)
{
    // One load at a time: a second ask while one is out would only land the same rows twice.
    if (m_loading)
        return;
    setLoading(true);
    setViewState(BookViewState::loading());
    QPointer<BookPreviewViewModel> self(this);
    Service::urlResult<BooksDetailsData>(
        API::getBookDetails(lPId), true,
        [self](Result<BooksDetailsData, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->setLoading(false);
            if (result.isSuccess()) {
                Console::print(lcBook, QStringLiteral("PreviewData-------"));
                // The rows are in place before the state says success, within this one turn.
                self->formatData(result.value());
                self->handleResult(result.value());
                return;
            }
            if (const std::optional<BookViewState> state =
                    stateForFailure<BooksDetailsData>(result.error(), status, qtTrId("noBooksAdded"))) {
                self->setViewState(*state);
            } else {
                Console::print(lcBook, QStringLiteral("this is %1").arg(status.value_or(0)));
                forcedSignOut(status);
            }
        });
}

void BookPreviewViewModel::retry(qint64 id)
{
    getBookPreviewDetails(id);
}

void BookPreviewViewModel::handleResult(const BooksDetailsData &data)
{
    m_book = data;
    emit bookChanged();
    setViewState(BookViewState::success(data));
    if (onFetchComplete)
        onFetchComplete();
}

void BookPreviewViewModel::formatData(const BooksDetailsData &data)
{
    // A reply replaces the rows, never adds to them; the reader starts again on the about page.
    m_rows.setRows(BooksDetailsDataEdited::rowsOf(data));
    setCurrentPage(std::nullopt);
    checkForFirstOrLast(aboutPageKey);
    emit bookChanged();
}

std::optional<qint64> BookPreviewViewModel::next()
{
    const qint64 count = m_rows.rows().size();
    if (m_currentPage + 1 >= count)
        return std::nullopt;
    setCurrentPage(m_currentPage + 1);
    return m_currentPage;
}

std::optional<qint64> BookPreviewViewModel::previous()
{
    if (m_currentPage == 0) {
        setIsFirst(true);
        setCurrentPage(aboutPageKey);
        return aboutPageKey;
    }
    if (m_currentPage < 1)
        return std::nullopt;
    setCurrentPage(m_currentPage - 1);
    return m_currentPage;
}

std::optional<qint64> BookPreviewViewModel::getIndexFromId(qint64 tag) const
{
    if (tag < 0 || tag >= m_rows.rows().size())
        return std::nullopt;
    return tag;
}

void BookPreviewViewModel::setCurrentPage(std::optional<qint64> value)
{
    const qint64 page = value.value_or(aboutPageKey);
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

void BookPreviewViewModel::checkForFirstOrLast(qint64 index)
{
    if (index == aboutPageKey) {
        setIsFirst(true);
        setIsLast(false);
        return;
    }
    setIsFirst(false);
    setIsLast(index == m_rows.rows().size() - 1);
}

QVariant BookPreviewViewModel::nextKey()
{
    const std::optional<qint64> key = next();
    return key ? QVariant(*key) : QVariant();
}

QVariant BookPreviewViewModel::previousKey()
{
    const std::optional<qint64> key = previous();
    return key ? QVariant(*key) : QVariant();
}

void BookPreviewViewModel::selectionChanged(qint64 tag)
{
    const std::optional<qint64> index = getIndexFromId(tag);
    setCurrentPage(index);
    checkForFirstOrLast(index.value_or(aboutPageKey));
}

void BookPreviewViewModel::setViewState(BookViewState state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void BookPreviewViewModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit isLoadingChanged();
}

void BookPreviewViewModel::setIsFirst(bool first)
{
    if (m_isFirst == first)
        return;
    m_isFirst = first;
    emit isFirstChanged();
}

void BookPreviewViewModel::setIsLast(bool last)
{
    if (m_isLast == last)
        return;
    m_isLast = last;
    emit isLastChanged();
}

void BookPreviewViewModel::goBack()
{
    BookBack::goBack(AppState::shared());
}

QVariantMap BookPreviewViewModel::pageAt(int pageIndex) const
{
    const qint64 key = keyOfPage(pageIndex);
    if (key < 0 || key >= m_rows.rows().size())
        return {{QStringLiteral("kind"), QStringLiteral("about")}, {QStringLiteral("key"), aboutPageKey}};
    const BooksDetailsDataEdited &row = m_rows.rows().at(key);
    if (row.contentType == BookContentType::primary)
        return {{QStringLiteral("kind"), QStringLiteral("unit")},
                {QStringLiteral("key"), key},
                {QStringLiteral("sectionindex"), row.sectionindex.value_or(0)},
                {QStringLiteral("unitName"),
                 row.bookSection ? row.bookSection->name.value_or(QString()) : QString()},
                {QStringLiteral("unitOrderCount"), row.unitOrderCount.value_or(0)},
                {QStringLiteral("description"), row.description.value_or(QString())}};
    return {{QStringLiteral("kind"), QStringLiteral("item")},
            {QStringLiteral("key"), key},
            {QStringLiteral("row"), QVariant::fromValue(row)}};
}
