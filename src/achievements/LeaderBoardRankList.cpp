#include "achievements/LeaderBoardRankList.h"

#include "achievements/LeaderBoardViewModel.h"
#include "base/LocalizationManager.h"

#include <algorithm>
#include <cmath>

namespace LeaderBoardPinRules {

std::optional<qsizetype> positionOf(const QList<LeaderBoardData> &rows, const std::optional<qint64> &userId)
{
    for (qsizetype at = 0; at < rows.size(); ++at)
        if (rows.at(at).userId == userId)
            return at;
    return std::nullopt;
}

QList<qsizetype> fromPinned(const QList<LeaderBoardData> &rows, std::optional<qsizetype> position,
                            const std::optional<qint64> &userId)
{
    QList<qsizetype> after;
    if (!position)
        return after;
    for (qsizetype at = *position; at < rows.size(); ++at)
        if (rows.at(at).userId != userId)
            after.append(at);
    return after;
}

Arrangement arrangement(bool fromPinnedEmpty, bool isNextTargetLearnerVisible)
{
    if (fromPinnedEmpty)
        return Arrangement::footerOnly;
    return isNextTargetLearnerVisible ? Arrangement::header : Arrangement::footer;
}

void record(Visibility &visibility, const LeaderBoardData &row, bool userIdOnly)
{
    if (!userIdOnly)
        visibility.itemIds.append(row.rank.value_or(0));
    const qint64 user = row.userId.value_or(0);
    if (!visibility.userIds.contains(user))
        visibility.userIds.append(user);
}

void forget(Visibility &visibility, const LeaderBoardData &row)
{
    // The oldest entry leaves, whichever row went; the last one stays.
    if (visibility.itemIds.size() >= 2)
        visibility.itemIds.removeFirst();
    visibility.userIds.removeAll(row.userId.value_or(0));
}

Neighbours neighboursOf(const QList<LeaderBoardData> &rows, std::optional<qsizetype> position)
{
    Neighbours neighbours;
    if (!position || *position == 0)
        return neighbours;
    neighbours.above = rows.at(*position - 1).userId;
    if (*position + 1 < rows.size())
        neighbours.next = rows.at(*position + 1).userId;
    return neighbours;
}

bool pinRule(bool flag, const std::optional<qint64> &ownRank, const Visibility &visibility,
             const QString &scrollDirection, const Neighbours &neighbours)
{
    const bool hasLast = !visibility.itemIds.isEmpty();
    const qint64 last = hasLast ? visibility.itemIds.last() : 0;
    if (ownRank.value_or(-1) != 0 && ((hasLast && last == 0) || ownRank.value_or(0) < last))
        return true;
    if (scrollDirection == QLatin1String("Up") && neighbours.above &&
        *neighbours.above == (visibility.userIds.isEmpty() ? 0 : visibility.userIds.first()))
        return true;
    if (scrollDirection == QLatin1String("Down")) {
        const qint64 next = neighbours.next.value_or(0);
        const qsizetype from = std::max<qsizetype>(0, visibility.userIds.size() - 2);
        for (qsizetype at = from; at < visibility.userIds.size(); ++at)
            if (visibility.userIds.at(at) == next)
                return false;
    }
    return flag;
}

bool scrollStep(Scroll &scroll, double marker)
{
    const double moved = marker - scroll.lastOffset;
    if (moved > 50)
        scroll.direction = QStringLiteral("Down");
    else if (moved < -50)
        scroll.direction = QStringLiteral("Up");
    else
        return false;
    scroll.lastOffset = marker;
    return true;
}

Edge pinnedEdge(double slotTop, double slotHeight, double viewTop, double viewHeight)
{
    if (viewHeight <= 0)
        return Edge::none;
    if (slotTop < viewTop)
        return Edge::top;
    if (slotTop + slotHeight > viewTop + viewHeight)
        return Edge::bottom;
    return Edge::none;
}

} // namespace LeaderBoardPinRules

using namespace LeaderBoardPinRules;

namespace {

enum Role {
    rankTextRole = Qt::UserRole + 1,
    hexagonColourRole,
    nameRole,
    imageRole,
    creditRole,
    isPinnedRole,
    accessibleNameRole,
    isOwnRowRole,
    shadeRole
};

} // namespace

LeaderBoardRankList::LeaderBoardRankList(QObject *parent) : QAbstractListModel(parent) {}

const QList<LeaderBoardData> &LeaderBoardRankList::rows() const
{
    static const QList<LeaderBoardData> none;
    return m_viewModel ? m_viewModel->leaderBoardRows() : none;
}

void LeaderBoardRankList::setViewModel(LeaderBoardViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel->rowsModel(), nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (viewModel) {
        PagedListModel *model = viewModel->rowsModel();
        connect(model, &QAbstractItemModel::modelReset, this, &LeaderBoardRankList::rebuild);
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int) { appendFrom(first); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, &LeaderBoardRankList::rebuild);
        connect(viewModel, &LeaderBoardViewModel::isNextTargetLearnerVisibleChanged, this, [this] {
            emit arrangementChanged();
            updateEdge();
        });
    }
    rebuild();
}

void LeaderBoardRankList::setCurrentUser(const LeaderBoardData &currentUser)
{
    const bool sameLearner = currentUser.userId == m_currentUser.userId;
    m_currentUser = currentUser;
    emit pinnedRowChanged();
    if (!sameLearner) {
        rebuild();
    } else if (m_hasSlot) {
        const QModelIndex at = index(slotIndex());
        emit dataChanged(at, at);
    }
}

void LeaderBoardRankList::rebuild()
{
    beginResetModel();
    const QList<LeaderBoardData> &all = rows();
    m_position = positionOf(all, m_currentUser.userId);
    m_before = int(m_position.value_or(all.size()));
    m_after.clear();
    for (qsizetype at : fromPinned(all, m_position, m_currentUser.userId))
        m_after.append(int(at));
    m_hasSlot = m_position.has_value() || !all.isEmpty();
    m_firstOfUser.clear();
    m_firstOfNoUser = -1;
    for (int at = 0; at < all.size(); ++at) {
        if (const std::optional<qint64> &user = all.at(at).userId)
            m_firstOfUser.insert(*user, at);
        else if (m_firstOfNoUser < 0)
            m_firstOfNoUser = at;
    }
    // QHash::insert keeps the last; the first of each id is wanted.
    for (int at = int(all.size()) - 1; at >= 0; --at)
        if (const std::optional<qint64> &user = all.at(at).userId)
            m_firstOfUser[*user] = at;
    m_neighbours = neighboursOf(all, m_position);
    // A list put back starts its records again.
    m_visibility = Visibility();
    m_scroll = Scroll();
    m_first = m_last = -1;
    m_arrangement = arrangementNow();
    endResetModel();
    emit countChanged();
    emit arrangementChanged();
    emit scrollDirectionChanged();
    updateEdge();
}

void LeaderBoardRankList::appendFrom(int first)
{
    const QList<LeaderBoardData> &all = rows();
    const int total = int(all.size());
    if (first <= 0 || first > total) {
        rebuild();
        return;
    }
    for (int at = first; at < total; ++at) {
        if (const std::optional<qint64> &user = all.at(at).userId) {
            if (!m_firstOfUser.contains(*user))
                m_firstOfUser.insert(*user, at);
        } else if (m_firstOfNoUser < 0) {
            m_firstOfNoUser = at;
        }
    }
    int afterFrom = first;
    if (!m_position) {
        std::optional<qsizetype> found;
        for (int at = first; at < total && !found; ++at)
            if (all.at(at).userId == m_currentUser.userId)
                found = at;
        const int beforeEnd = int(found.value_or(total));
        // Rows before the learner go in ahead of the own row, which stays where the rows end.
        if (beforeEnd > m_before) {
            beginInsertRows(QModelIndex(), m_before, beforeEnd - 1);
            m_before = beforeEnd;
            endInsertRows();
        }
        if (!found) {
            m_neighbours = neighboursOf(all, m_position);
            emit countChanged();
            updateEdge();
            return;
        }
        m_position = found;
        afterFrom = int(*found);
    }
    QList<int> added;
    for (int at = afterFrom; at < total; ++at)
        if (all.at(at).userId != m_currentUser.userId)
            added.append(at);
    if (!added.isEmpty()) {
        const int start = m_before + 1 + int(m_after.size());
        beginInsertRows(QModelIndex(), start, start + int(added.size()) - 1);
        m_after.append(added);
        endInsertRows();
    }
    m_neighbours = neighboursOf(all, m_position);
    emit countChanged();
    const Arrangement before = m_arrangement;
    m_arrangement = arrangementNow();
    if (m_arrangement != before)
        emit arrangementChanged();
    updateEdge();
}

int LeaderBoardRankList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_before + (m_hasSlot ? 1 : 0) + int(m_after.size());
}

int LeaderBoardRankList::slotIndex() const
{
    return m_hasSlot ? m_before : -1;
}

int LeaderBoardRankList::sourceRowOf(int index) const
{
    if (index < m_before)
        return index;
    if (m_hasSlot && index == m_before)
        return -1;
    const int after = index - m_before - (m_hasSlot ? 1 : 0);
    return after >= 0 && after < m_after.size() ? m_after.at(after) : -1;
}

double LeaderBoardRankList::itemTop(int index) const
{
    const double top = index * rowHeight;
    return m_hasSlot && index > m_before ? top + (slotHeight - rowHeight) : top;
}

QVariant LeaderBoardRankList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const int source = sourceRowOf(index.row());
    const bool own = source < 0;
    const LeaderBoardData &row = own ? m_currentUser : rows().at(source);
    // Rows are numbered from 0 in each group, the alternation starting again after the own row.
    const int number = index.row() < m_before ? index.row() : index.row() - m_before - 1;
    switch (role) {
    case isOwnRowRole:
        return own;
    case shadeRole:
        return own ? QStringLiteral("neutralsBase0")
                   : (number % 2 == 0 ? QStringLiteral("base0") : QStringLiteral("neutralsBase0"));
    default:
        break;
    }
    const QVariantMap map = LeaderBoardRows::rowMap(row, own || row.userId == m_currentUser.userId);
    return map.value(QString::fromLatin1(roleNames().value(role)));
}

QHash<int, QByteArray> LeaderBoardRankList::roleNames() const
{
    return {{rankTextRole, "rankText"},
            {hexagonColourRole, "hexagonColour"},
            {nameRole, "name"},
            {imageRole, "image"},
            {creditRole, "credit"},
            {isPinnedRole, "isPinned"},
            {accessibleNameRole, "accessibleName"},
            {isOwnRowRole, "isOwnRow"},
            {shadeRole, "shade"}};
}

Arrangement LeaderBoardRankList::arrangementNow() const
{
    return LeaderBoardPinRules::arrangement(m_after.isEmpty(),
                                            m_viewModel && m_viewModel->isNextTargetLearnerVisible());
}

QString LeaderBoardRankList::arrangementName() const
{
    switch (arrangementNow()) {
    case Arrangement::header:
        return QStringLiteral("header");
    case Arrangement::footer:
        return QStringLiteral("footer");
    case Arrangement::footerOnly:
        break;
    }
    return QStringLiteral("footerOnly");
}

QString LeaderBoardRankList::pinnedEdgeName() const
{
    switch (m_edge) {
    case Edge::top:
        return QStringLiteral("top");
    case Edge::bottom:
        return QStringLiteral("bottom");
    case Edge::none:
        break;
    }
    return QStringLiteral("none");
}

QVariantMap LeaderBoardRankList::pinnedRow() const
{
    return LeaderBoardRows::rowMap(m_currentUser, true);
}

void LeaderBoardRankList::setViewport(double contentY, double viewHeight, double contentHeight)
{
    m_contentY = contentY;
    m_viewHeight = viewHeight;
    if (scrollStep(m_scroll, contentHeight - contentY))
        emit scrollDirectionChanged();
    // The items in view: those that meet the view's rectangle.
    int first = -1;
    int last = -1;
    const int total = rowCount();
    if (total > 0 && viewHeight > 0) {
        const double end = itemTop(total - 1) + (m_hasSlot && total - 1 == m_before ? slotHeight : rowHeight);
        const double top = std::max(0.0, contentY);
        const double bottom = std::min(end, contentY + viewHeight);
        if (bottom > top) {
            const auto indexAt = [this, total](double y) {
                int at = int(std::floor(y / rowHeight));
                if (m_hasSlot && at > m_before)
                    at = m_before + 1 + int(std::floor((y - itemTop(m_before) - slotHeight) / rowHeight));
                if (m_hasSlot && y >= itemTop(m_before) && y < itemTop(m_before) + slotHeight)
                    at = m_before;
                return std::clamp(at, 0, total - 1);
            };
            first = indexAt(top);
            last = indexAt(std::nextafter(bottom, top));
        }
    }
    QList<int> left;
    QList<int> entered;
    bool slotEntered = false;
    for (int at = m_first; at >= 0 && at <= m_last; ++at)
        if (at < first || at > last)
            if (const int source = sourceRowOf(at); source >= 0)
                left.append(source);
    for (int at = first; at >= 0 && at <= last; ++at) {
        if (at >= m_first && at <= m_last && m_first >= 0)
            continue;
        if (const int source = sourceRowOf(at); source >= 0)
            entered.append(source);
        else
            slotEntered = true;
    }
    m_first = first;
    m_last = last;
    if (!left.isEmpty())
        emit rowsLeft(left);
    if (!entered.isEmpty())
        emit rowsEntered(entered);
    for (int source : left)
        disappeared(source);
    for (int source : entered)
        appeared(source);
    // The own row stands for the learner's board row, so that a learner second to last still pages on.
    if (slotEntered && m_position && *m_position == rows().size() - 2 && m_viewModel &&
        m_viewModel->viewStateCase() != ViewStateCase::loading)
        m_viewModel->fetchMoreData();
    updateEdge();
}

void LeaderBoardRankList::appeared(int sourceRow)
{
    const QList<LeaderBoardData> &all = rows();
    if (sourceRow >= all.size())
        return;
    const LeaderBoardData &row = all.at(sourceRow);
    if (arrangementNow() == Arrangement::footerOnly) {
        record(m_visibility, row, true);
    } else {
        record(m_visibility, row);
        runPinRule();
    }
    const int firstOfUser = row.userId ? m_firstOfUser.value(*row.userId, -1) : m_firstOfNoUser;
    if (firstOfUser == all.size() - 2 && m_viewModel &&
        m_viewModel->viewStateCase() != ViewStateCase::loading)
        m_viewModel->fetchMoreData();
}

void LeaderBoardRankList::disappeared(int sourceRow)
{
    if (arrangementNow() == Arrangement::footerOnly || sourceRow >= rows().size())
        return;
    forget(m_visibility, rows().at(sourceRow));
    runPinRule();
}

void LeaderBoardRankList::runPinRule()
{
    if (!m_viewModel)
        return;
    m_viewModel->setIsNextTargetLearnerVisible(pinRule(m_viewModel->isNextTargetLearnerVisible(),
                                                       m_currentUser.rank, m_visibility, m_scroll.direction,
                                                       m_neighbours));
    m_arrangement = arrangementNow();
}

void LeaderBoardRankList::updateEdge()
{
    const Edge edge =
        m_hasSlot ? pinnedEdge(itemTop(m_before), slotHeight, m_contentY, m_viewHeight) : Edge::none;
    if (edge == m_edge)
        return;
    m_edge = edge;
    emit pinnedEdgeChanged();
}

QString LeaderBoardRows::rankText(const std::optional<qint64> &rank)
{
    if (!rank)
        return QStringLiteral("0");
    if (*rank == 0)
        return QStringLiteral(" -");
    return QString::number(*rank);
}

QString LeaderBoardRows::hexagonColour(const std::optional<qint64> &rank)
{
    switch (rank.value_or(0)) {
    case 1:
        return QStringLiteral("leaderFirstRank");
    case 2:
        return QStringLiteral("leaderSecondRank");
    case 3:
        return QStringLiteral("leaderThirdRank");
    default:
        break;
    }
    return QString();
}

QVariantMap LeaderBoardRows::rowMap(const LeaderBoardData &row, bool isPinned)
{
    const QString name = row.name.value_or(QStringLiteral("-"));
    const QString credit = row.formattedCreditScore().value_or(QStringLiteral("-"));
    const QString rank = rankText(row.rank).trimmed();
    //% "Rank %1, %2, %3 learning credits"
    QString accessible = qtTrId("leaderboardRowName").arg(rank, name, credit);
    if (isPinned)
        accessible += QStringLiteral(" (") + localized(QStringLiteral("you")) + QLatin1Char(')');
    return {{QStringLiteral("rankText"), rankText(row.rank)},
            {QStringLiteral("hexagonColour"), hexagonColour(row.rank)},
            {QStringLiteral("name"), name},
            {QStringLiteral("image"), row.image.value_or(QString())},
            {QStringLiteral("credit"), credit},
            {QStringLiteral("isPinned"), isPinned},
            {QStringLiteral("accessibleName"), accessible}};
}
