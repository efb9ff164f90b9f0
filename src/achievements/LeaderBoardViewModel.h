#pragma once

#include "achievements/LeaderBoardRecords.h"
#include "kit/Console.h"
#include "ui/ListMachine.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class SettingsStore;

// One leaderboard on the list machine: pages of 20 through the route table, every row kept as the
// server sent it (a learner sent twice is listed twice).
struct LeaderBoardListKind {
    using Row = LeaderBoardData;
    using Page = LeaderBoardModel;
    static constexpr qint64 pageSize = 20;
    static constexpr bool hasFilter = false;
    static constexpr bool deduplicates = false;
    static constexpr Console::Area logArea = lcProfile;
    static QString droppedPageTrace()
    {
        return QStringLiteral("leaderboard page dropped: the board, period or restart changed");
    }
    static QString path() { return QStringLiteral("/leaderboard/my-group"); }
    // "No Leaders board added yet!!" in the learner's language.
    static QString emptyText();
    static QList<RowRole<LeaderBoardData>> roles();
    static qint64 idOf(const LeaderBoardData &row) { return row.id(); }
};

// The paged board of one leaderboard screen: the learner's group (`fromParentGroup` false) or the
// organisation above it (`parentLeaderBoardId`), for the period `timeline` (an api key).
//
// Paging, stale replies and failures are the list machine's: one page in flight; a restart
// (fetchDatas(), refresh(), a change of board or period) gives every page on its way an old
// generation, so a reply is applied only while it answers the current board, period and restart;
// isLoading is set while a page is out and cleared after; a reply without payload is the empty
// state, one that does not decode the failure state; only a 401 that survived the token refresh
// signs out. The organisation board without an organisation id sends nothing and shows the failure
// state.
#ifdef Q_MOC_RUN
#define VELMORA_LEADERBOARD_LIST_MACHINE PagedListBase
#else
#define VELMORA_LEADERBOARD_LIST_MACHINE ListMachine<LeaderBoardListKind>
#endif
class LeaderBoardViewModel : public VELMORA_LEADERBOARD_LIST_MACHINE {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString timeline READ timeline WRITE setTimeline NOTIFY timelineChanged)
    Q_PROPERTY(
        bool fromParentGroup READ fromParentGroup WRITE setFromParentGroup NOTIFY fromParentGroupChanged)
    // The organisation's id, or null.
    Q_PROPERTY(QVariant parentLeaderBoardId READ parentLeaderBoardIdValue NOTIFY parentLeaderBoardIdChanged)
    Q_PROPERTY(PagedListModel *leaderBoardData READ rowsModel CONSTANT)
    // Written by the rank list's pin rule: true pins the learner's own row above the rows after it.
    Q_PROPERTY(bool isNextTargetLearnerVisible READ isNextTargetLearnerVisible WRITE
                   setIsNextTargetLearnerVisible NOTIFY isNextTargetLearnerVisibleChanged)

public:
    explicit LeaderBoardViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);

    QString timeline() const { return m_timeline; }
    void setTimeline(const QString &timeline);
    bool fromParentGroup() const { return m_fromParentGroup; }
    void setFromParentGroup(bool fromParentGroup);
    std::optional<qint64> parentLeaderBoardId() const { return m_parentLeaderBoardId; }
    void setParentLeaderBoardId(std::optional<qint64> id);
    QVariant parentLeaderBoardIdValue() const;
    bool isNextTargetLearnerVisible() const { return m_isNextTargetLearnerVisible; }
    void setIsNextTargetLearnerVisible(bool visible);
    const QList<LeaderBoardData> &leaderBoardRows() const { return rows(); }

    // The board again from page 1: no rows, loading, the pin flag false.
    Q_INVOKABLE void fetchDatas();
    // The same for pull to refresh; `completion` runs after this page and every later one handled,
    // until the next refresh.
    void refresh(std::function<void()> completion);
    // The page that failed asked for again, the rows held kept.
    Q_INVOKABLE void retry() { retryPage(); }
    // The next page while the board has more rows; otherwise the rows held as a success.
    Q_INVOKABLE void fetchMoreData() { fetchMore(); }

signals:
    void timelineChanged();
    void fromParentGroupChanged();
    void parentLeaderBoardIdChanged();
    void isNextTargetLearnerVisibleChanged();

protected:
    void sendPlain(const PageRequest &request, PageReply reply) override;

private:
    QString m_timeline;
    bool m_fromParentGroup = false;
    std::optional<qint64> m_parentLeaderBoardId;
    bool m_isNextTargetLearnerVisible = false;
};
