#pragma once

#include "api/ServiceError.h"
#include "base/FeedRefresher.h"
#include "home/HomeFeedRecords.h"
#include "home/homeFeedQuery.h"
#include "kit/Result.h"
#include "ui/Pager.h"
#include "ui/ViewState.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class SnippetReviewVM;

Q_DECLARE_METATYPE(FeedData)

// The learner's home feed, page by page (ten a page, oldest first) from GET users/learning-home-feed,
// through the shared pager: one page in flight, a reply that no longer answers the feed (a refresh
// came between) dropped, an item sent twice listed twice. Items of a kind the client does not know,
// and items that do not decode, are left out before the rows go in, but count as received, so the
// feed still reaches its end. A reply without payload is the empty state; only a 401 that survived the
// token refresh signs the learner out; every other failure keeps the list for retry().
//
// The root makes one and installs it as the FeedRefresher; the Home tab's own instance takes that
// place while it exists and hands it back when it goes. The journal card keeps one for its expand
// flags only (showView, expanded, HideButton), which the feed itself never reads.
class HomeFeedViewModal : public QObject, public FeedRefresher {
    Q_OBJECT
    QML_ELEMENT

    // The items shown, page after page; each row's "feedItem" is the FeedData (its payload shared, not
    // copied), "kind" its kind's raw text ("" without one) and "itemId" its _id.
    Q_PROPERTY(PagedListModel *homeFeedData READ homeFeedModel CONSTANT)
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(QString viewStateMessage READ viewStateMessage NOTIFY viewStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool showView READ showView WRITE setShowView NOTIFY showViewChanged)
    Q_PROPERTY(bool showOptionView READ showOptionView WRITE setShowOptionView NOTIFY showOptionViewChanged)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)
    Q_PROPERTY(bool HideButton READ HideButton WRITE setHideButton NOTIFY HideButtonChanged)
    Q_PROPERTY(int page READ page NOTIFY pagingChanged)
    Q_PROPERTY(int total READ totalCount NOTIFY pagingChanged)

public:
    // The list a success or a page in flight shows is the feed's own list, referred to rather than
    // copied: a copy held by the state would make every appended page copy the whole feed.
    using FeedViewState = ViewState<std::reference_wrapper<const QList<FeedData>>>;
    using Rows = Pager<FeedData, QString>;

    // The ten a page, oldest first, that every feed request asks for.
    static constexpr qint64 pageSize = 10;
    static homeFeedQuery query(int page);

    // How a page request goes out; by default GET users/learning-home-feed. A bench or a test that
    // hands its own pages to handleResult() gives one that keeps the request.
    using PageSender = std::function<void(const PageRequest &request)>;

    explicit HomeFeedViewModal(QObject *parent = nullptr);
    explicit HomeFeedViewModal(PageSender sender, QObject *parent = nullptr);
    ~HomeFeedViewModal() override;

    const QList<FeedData> &homeFeedData() const { return m_pager.rows(); }
    PagedListModel *homeFeedModel() { return &m_pager; }
    const FeedViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    QString viewStateMessage() const;
    bool isLoading() const { return m_pager.isLoading(); }
    bool showView() const { return m_showView; }
    void setShowView(bool value);
    bool showOptionView() const { return m_showOptionView; }
    void setShowOptionView(bool value);
    bool expanded() const { return m_expanded; }
    void setExpanded(bool value);
    bool HideButton() const { return m_hideButton; }
    void setHideButton(bool value);
    int page() const { return m_pager.page(m_state); }
    qint64 total() const { return m_pager.total(m_state); }
    int totalCount() const { return int(total()); }

    // Held for the screens; the feed never reads it.
    QStringList feedCapsule;

    // Asks for the current page (the first one after a refresh, else the next); nothing while one is
    // on its way.
    Q_INVOKABLE void getHomeFeedDetails();
    Q_INVOKABLE void fetchDatas() { getHomeFeedDetails(); }
    // Merges a page that answers the current request: its known items are appended, the rest
    // counted as received.
    void handleResult(const PageRequest &request, const HomeData &page);
    // A failed page, as the server's reply step hands it over (a bench, the tour or a test that sends
    // its own pages).
    void handleFailure(const PageRequest &request, const ServiceError &error, std::optional<int> status);
    // Whether `item` is the last one listed (by _id; two absent ids are equal); with nothing listed,
    // whether its _id is absent.
    bool hasReachedEnd(const FeedData &item) const;
    Q_INVOKABLE bool hasReachedEnd(const QVariant &item) const;
    // Starts again at page 1; `completion` runs after that page and after every later one, until
    // another refresh replaces it.
    void refresh(std::function<void()> completion) override;
    Q_INVOKABLE void retry();
    // Starts again at page 1, keeping the completion.
    Q_INVOKABLE void refreshStraight();
    // The next page while the feed has one; otherwise the list as it stands.
    Q_INVOKABLE void fetchMoreFeed();

    // The learner marks or unmarks the snippet of `row` helpful, as every snippet card does
    // (HelpfulState): the shared payload's flag and count change at once (an absent flag counts as not
    // marked), `review` sends it, and a failed call puts both back and says so; every row holding that
    // payload is told. False when nothing was sent (no such row, no snippet id, or a tap of this
    // snippet still on its way).
    Q_INVOKABLE bool toggleHelpful(int row, SnippetReviewVM *review);

    // Takes the FeedRefresher's place until this instance goes, then hands it back.
    void installAsFeedRefresher();

    // The items of a page the feed lists: every kind but `unknown`, including items without a kind.
    static QList<FeedData> shownItems(const QList<FeedData> &items);

signals:
    void viewStateChanged();
    void isLoadingChanged();
    void showViewChanged();
    void showOptionViewChanged();
    void expandedChanged();
    void HideButtonChanged();
    void pagingChanged();
    // After every page merged (the completion's moment).
    void fetchCompleted();
    // A helpful mark that did not go through; the card's mark and count are back as they were.
    void helpfulFailed(const QString &message);

private:
    void sendPage(const PageRequest &request);
    void answer(const PageRequest &request, const Result<HomeData, ServiceError> &result,
                std::optional<int> status);
    void fail(const PageRequest &request, const ServiceError &error, std::optional<int> status);
    void settleList();
    void setViewState(FeedViewState state);
    void rowsChanged(const std::shared_ptr<DataClass> &data);

    Rows m_pager;
    PageSender m_sender;
    int m_state = 0;
    FeedViewState m_viewState;
    std::function<void()> m_onFetchComplete;
    // The snippets whose helpful mark is on its way.
    QSet<qint64> m_helpfulInFlight;
    // What was installed before: another feed is followed (it may go first), anything else is kept
    // as it is.
    QPointer<HomeFeedViewModal> m_previousFeed;
    FeedRefresher *m_previousRefresher = nullptr;
    bool m_installed = false;
    bool m_showView = false;
    bool m_showOptionView = false;
    bool m_expanded = false;
    bool m_hideButton = false;
};
