#pragma once

#include "achievements/LeaderBoardRecords.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class LeaderBoardViewModel;

// The rules of the leaderboard's rank list, free of any view: the learner's place among the loaded
// rows, the arrangement those rows take around the learner's own (pinned) row, the visibility records
// that appear and disappear events keep, the pin rule that sets the view model's flag, and the scroll
// direction. User ids are compared as optional values: two absent ids are equal.
namespace LeaderBoardPinRules {

enum class Arrangement {
    // The rows before the learner; the pinned row heads the rows after it (it sticks to the top).
    header,
    // The rows before the learner with the pinned row below them (it sticks to the bottom); then the
    // rows after it.
    footer,
    // No row follows the learner (or the learner is not loaded): the rows, then the pinned row.
    footerOnly,
};

// The learner's place: the first row with the learner's user id.
std::optional<qsizetype> positionOf(const QList<LeaderBoardData> &rows, const std::optional<qint64> &userId);
// The rows after the learner's place without the learner's id.
QList<qsizetype> fromPinned(const QList<LeaderBoardData> &rows, std::optional<qsizetype> position,
                            const std::optional<qint64> &userId);
Arrangement arrangement(bool fromPinnedEmpty, bool isNextTargetLearnerVisible);

// The visibility records.
struct Visibility {
    // Ranks (0 for none) in the order their rows appeared; the oldest leave first.
    QList<qint64> itemIds;
    // User ids (0 for none) on screen, each once, in the order of first appearance.
    QList<qint64> userIds;
};
void record(Visibility &visibility, const LeaderBoardData &row, bool userIdOnly = false);
void forget(Visibility &visibility, const LeaderBoardData &row);

// The rows either side of the learner's, for the pin rule.
struct Neighbours {
    std::optional<qint64> above;
    std::optional<qint64> next;
};
Neighbours neighboursOf(const QList<LeaderBoardData> &rows, std::optional<qsizetype> position);

// The pin rule: the flag after a record or forget; unchanged when no step applies.
bool pinRule(bool flag, const std::optional<qint64> &ownRank, const Visibility &visibility,
             const QString &scrollDirection, const Neighbours &neighbours);

// One scroll-direction step for the marker's new position (the end of the list, in view
// coordinates: it falls as the learner moves towards later rows). True when the direction was set.
struct Scroll {
    double lastOffset = 0;
    QString direction = QStringLiteral("Idle");
};
bool scrollStep(Scroll &scroll, double marker);

// Where the pinned row shows as an overlay: at the top while its place lies (partly) above the view,
// at the bottom while it lies below, nowhere while it is in view. That is where the header
// arrangement's pinned header and the footer arrangements' pinned footer stick; where the arrangement
// would leave the learner's row out of sight (the header below the view, the footer above it, the
// footer of a learner in first place, which has none), it is pinned at the edge it left by all the
// same: the learner's own row is always in sight while it is among the loaded rows.
enum class Edge { none, top, bottom };
Edge pinnedEdge(double slotTop, double slotHeight, double viewTop, double viewHeight);

} // namespace LeaderBoardPinRules

// The rank list as Qt's list views show it: the rows before the learner, the learner's own row in its
// place (the one the screen builds from the rank, never the board's copy), the rows after it. The own
// row is there whenever the learner is among the loaded rows, and after the last row while the learner
// is not loaded. Pages append without moving the rows shown.
//
// ListView keeps delegates alive beyond the view, so rows appear and disappear by geometry: each change
// of the list's position or rows runs setViewport(), which compares the rows in view with the last
// ones, runs the disappear and then the appear handlers of the rows that left and entered, in order,
// and moves the overlay of the pinned row.
class LeaderBoardRankList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the leaderboard screen")

    Q_PROPERTY(QString arrangement READ arrangementName NOTIFY arrangementChanged)
    // "none", "top" or "bottom".
    Q_PROPERTY(QString pinnedEdge READ pinnedEdgeName NOTIFY pinnedEdgeChanged)
    Q_PROPERTY(QString scrollDirection READ scrollDirection NOTIFY scrollDirectionChanged)
    // The learner's own row as the row view reads it (LeaderBoardRows::rowMap).
    Q_PROPERTY(QVariantMap pinnedRow READ pinnedRow NOTIFY pinnedRowChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The own row's index in this list, or -1.
    Q_PROPERTY(int slotIndex READ slotIndex NOTIFY countChanged)

public:
    static constexpr double rowHeight = 70;
    // The own row is 2 points taller.
    static constexpr double slotHeight = 72;

    explicit LeaderBoardRankList(QObject *parent = nullptr);

    void setViewModel(LeaderBoardViewModel *viewModel);
    void setCurrentUser(const LeaderBoardData &currentUser);
    const LeaderBoardData &currentUser() const { return m_currentUser; }

    // The list's position: the top of the view in content coordinates, its height, and the height of
    // the content (the marker follows the end of the list).
    Q_INVOKABLE void setViewport(double contentY, double viewHeight, double contentHeight);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return rowCount(); }
    int slotIndex() const;
    // The item's top in content coordinates (rows are rowHeight high, the own row slotHeight).
    double itemTop(int index) const;
    // The items in view, first and last (-1, -1 when none).
    std::pair<int, int> visibleRange() const { return {m_first, m_last}; }
    // The board row an item shows, or -1 for the own row.
    int sourceRowOf(int index) const;

    LeaderBoardPinRules::Arrangement arrangementNow() const;
    QString arrangementName() const;
    LeaderBoardPinRules::Edge edge() const { return m_edge; }
    QString pinnedEdgeName() const;
    QString scrollDirection() const { return m_scroll.direction; }
    const LeaderBoardPinRules::Visibility &visibility() const { return m_visibility; }
    QVariantMap pinnedRow() const;

signals:
    void arrangementChanged();
    void pinnedEdgeChanged();
    void scrollDirectionChanged();
    void pinnedRowChanged();
    void countChanged();
    // Board rows (their indexes in the board) that came into view and left it, in order.
    void rowsEntered(const QList<int> &rows);
    void rowsLeft(const QList<int> &rows);

private:
    void rebuild();
    void appendFrom(int first);
    void appeared(int sourceRow);
    void disappeared(int sourceRow);
    void runPinRule();
    void updateEdge();
    const QList<LeaderBoardData> &rows() const;

    QPointer<LeaderBoardViewModel> m_viewModel;
    LeaderBoardData m_currentUser;
    // Board rows before the learner (all of them while the learner is not loaded): [0, m_before).
    int m_before = 0;
    std::optional<qsizetype> m_position;
    // Board rows shown after the own row.
    QList<int> m_after;
    bool m_hasSlot = false;
    // The first index of each user id, for the load-more check.
    QHash<qint64, int> m_firstOfUser;
    int m_firstOfNoUser = -1;
    LeaderBoardPinRules::Neighbours m_neighbours;
    LeaderBoardPinRules::Visibility m_visibility;
    LeaderBoardPinRules::Scroll m_scroll;
    LeaderBoardPinRules::Edge m_edge = LeaderBoardPinRules::Edge::none;
    int m_first = -1;
    int m_last = -1;
    double m_contentY = 0;
    double m_viewHeight = 0;
    LeaderBoardPinRules::Arrangement m_arrangement = LeaderBoardPinRules::Arrangement::footerOnly;
};

// What a learner's row shows.
namespace LeaderBoardRows {
// "0" without a rank, " -" for rank 0, else the number.
QString rankText(const std::optional<qint64> &rank);
// The colour name of the hexagon behind ranks 1, 2 and 3; empty for every other rank.
QString hexagonColour(const std::optional<qint64> &rank);
// The roles of one row: rankText, hexagonColour, name ("-" without one), image, credit ("-"
// without one), isPinned, accessibleName (rank, name and credit, translated).
QVariantMap rowMap(const LeaderBoardData &row, bool isPinned);
} // namespace LeaderBoardRows
