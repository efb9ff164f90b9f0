#pragma once

#include "api/ServiceError.h"
#include "book/BooksDetailsData.h"
#include "ui/RowsModel.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// The view model of one open book: its load, its reading rows (each unit's row followed by its items'
// rows) and the reader's position among them. Every page of the reader has a key of its own: -1 for
// the about page and the row's position for each row, so that items without an id, or whose id
// equals another unit's key, are reachable; the rows keep the ids the server sent. The bar, the units
// sheet and the pager all name pages by these keys. A load shows loading while it is out, a second
// one asked for meanwhile sends nothing, and a successful reply replaces the rows. A failure ends in
// its state (a reply without payload in the empty state); only a 401 that survived the token refresh
// signs the learner out.
class BookPreviewViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    // The page the book screen shows for the state.
    Q_PROPERTY(Content content READ content NOTIFY viewStateChanged)
    Q_PROPERTY(int viewStateStatusCode READ viewStateStatusCode NOTIFY viewStateChanged)
    // The failure came with no answer at all (no connection, a time-out).
    Q_PROPERTY(bool failureIsNoConnection READ failureIsNoConnection NOTIFY viewStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(qint64 currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(bool isFirst READ isFirst NOTIFY isFirstChanged)
    Q_PROPERTY(bool isLast READ isLast NOTIFY isLastChanged)
    // The reading rows, for the pager (roles below).
    Q_PROPERTY(RowsModel *rows READ rows CONSTANT)
    // The loaded book as the about page and the sheet show it.
    Q_PROPERTY(QString bookName READ bookName NOTIFY bookChanged)
    Q_PROPERTY(bool hasBookName READ hasBookName NOTIFY bookChanged)
    Q_PROPERTY(bool hasContributors READ hasContributors NOTIFY bookChanged)
    Q_PROPERTY(QString contributors READ contributors NOTIFY bookChanged)
    Q_PROPERTY(bool hasTags READ hasTags NOTIFY bookChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY bookChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY bookChanged)
    Q_PROPERTY(QString bookDescription READ bookDescription NOTIFY bookChanged)
    // "category > subcategory", each part empty when absent; the level's name.
    Q_PROPERTY(QString categoryLine READ categoryLine NOTIFY bookChanged)
    Q_PROPERTY(QString levelName READ levelName NOTIFY bookChanged)
    // The units as the sheet lists them: {name, key, items: [{name, key}]} in the book's order.
    Q_PROPERTY(QVariantList units READ units NOTIFY bookChanged)

public:
    using BookViewState = ViewState<BooksDetailsData>;
    // 400 is the archived page, 422 the restricted one; 404 and any other status the deleted one.
    enum class Content { loading, reader, failure, empty, archived, restricted, deleted };
    Q_ENUM(Content)
    static constexpr qint64 aboutPageKey = -1;

    explicit BookPreviewViewModel(QObject *parent = nullptr);

    const BookViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    int viewStateStatusCode() const { return m_viewState.statusCode().value_or(0); }
    Content content() const;
    bool failureIsNoConnection() const;
    bool isLoading() const { return m_loading; }
    qint64 currentPage() const { return m_currentPage; }
    bool isFirst() const { return m_isFirst; }
    bool isLast() const { return m_isLast; }
    RowsModel *rows() { return &m_rows; }
    const QList<BooksDetailsDataEdited> &EditedBooksDate() const { return m_rows.rows(); }
    const std::optional<BooksDetailsData> &browseLearningPathData() const { return m_book; }

    QString bookName() const;
    bool hasBookName() const { return m_book && m_book->name; }
    bool hasContributors() const { return m_book && m_book->contributors; }
    QString contributors() const;
    bool hasTags() const { return m_book && m_book->tags; }
    QStringList tags() const;
    QString imageUrl() const;
    QString bookDescription() const;
    QString categoryLine() const;
    QString levelName() const;
    QVariantList units() const;

    // Called after each successful load.
    std::function<void()> onFetchComplete;

    Q_INVOKABLE void getBookPreviewDetails(qint64 lPId);
    Q_INVOKABLE void retry(qint64 id);
    void handleResult(const BooksDetailsData &data);
    void formatData(const BooksDetailsData &data);

    // One step on or back: the key of the page to show, or none (and no move) past either end.
    std::optional<qint64> next();
    std::optional<qint64> previous();
    // The index of the row with that key; none for the about page and for keys no row has.
    std::optional<qint64> getIndexFromId(qint64 tag) const;
    void setCurrentPage(std::optional<qint64> value);
    void checkForFirstOrLast(qint64 index);

    // The same steps for the screens: -1 … last key, or undefined when nothing moves.
    Q_INVOKABLE QVariant nextKey();
    Q_INVOKABLE QVariant previousKey();
    // The page on screen became `tag`: its row's index, then the position and the two flags follow.
    Q_INVOKABLE void selectionChanged(qint64 tag);
    // The pager's index of a key (the about page is 0) and back.
    Q_INVOKABLE static int pageIndexOf(qint64 tag) { return tag < 0 ? 0 : int(tag) + 1; }
    Q_INVOKABLE static qint64 keyOfPage(int pageIndex)
    {
        return pageIndex <= 0 ? aboutPageKey : pageIndex - 1;
    }

    // What page `pageIndex` of the pager shows: {kind: "about", "unit" or "item", key}, a unit's
    // sectionindex, unitName, unitOrderCount and description, an item's row (for its reader).
    Q_INVOKABLE QVariantMap pageAt(int pageIndex) const;

    // The top bar's back: the book-back steps on the app's state (the caller then closes the book).
    Q_INVOKABLE void goBack();

    // The roles of `rows` (a row's page key is its index): contentType ("primary" or "secondary"),
    // sectionindex, unitName, unitOrderCount, description, itemName, materials (a list of Material), row.
    static QList<RowRole<BooksDetailsDataEdited>> rowRoles();

signals:
    void viewStateChanged();
    void isLoadingChanged();
    void currentPageChanged();
    void isFirstChanged();
    void isLastChanged();
    void bookChanged();

private:
    void setViewState(BookViewState state);
    void setLoading(bool loading);
    void setIsFirst(bool first);
    void setIsLast(bool last);

    BookViewState m_viewState;
    std::optional<BooksDetailsData> m_book;
    Rows<BooksDetailsDataEdited> m_rows;
    qint64 m_currentPage = -1;
    bool m_isFirst = true;
    bool m_isLast = false;
    bool m_loading = false;
};
