#include "ilt/ILTLearnItems.h"

ILTLearnItems::ILTLearnItems(QObject *parent) : GrowingRows(parent) {}

QVariant ILTLearnItems::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= builtRows())
        return {};
    const Secondary &item = m_items.at(index.row());
    switch (role) {
    case TitleRole:
        return title(item);
    case IconRole:
        return int(iconFor(isCompleted(item), m_enrolled, m_unitAvailable));
    case EmphasisedRole:
        // Only an open unit emphasises its last visited item.
        return m_unitAvailable && isLastVisited(m_lastVisit, item);
    case LastRowRole:
        return isLastRow(m_items, index.row());
    case CompletedRole:
        return isCompleted(item);
    case IdRole:
        return item.structureSecondaryId;
    default:
        return {};
    }
}

QHash<int, QByteArray> ILTLearnItems::roleNames() const
{
    return {{TitleRole, "itemTitle"},   {IconRole, "itemIcon"},           {EmphasisedRole, "lastVisited"},
            {LastRowRole, "isLastRow"}, {CompletedRole, "itemCompleted"}, {IdRole, "itemId"}};
}

void ILTLearnItems::setRows(QList<Secondary> items, bool unitAvailable, bool enrolled,
                            std::optional<lastVisitData> lastVisit)
{
    beginResetModel();
    m_items = std::move(items);
    m_unitAvailable = unitAvailable;
    m_enrolled = enrolled;
    m_lastVisit = std::move(lastVisit);
    startOver(firstRows);
    endResetModel();
    emit rowsChanged();
    emit builtRowsChanged();
}

bool ILTLearnItems::isCompleted(const Secondary &secondary)
{
    if (secondary.content && secondary.content->isCompleted)
        return true;
    if (secondary.test && secondary.test->isCompleted.value_or(false))
        return true;
    if (secondary.assignment && secondary.assignment->isCompleted)
        return true;
    return secondary.section && secondary.section->isCompleted.value_or(false);
}

QString ILTLearnItems::title(const Secondary &secondary)
{
    if (secondary.content)
        return secondary.content->name;
    if (secondary.test && secondary.test->name)
        return *secondary.test->name;
    if (secondary.section)
        return secondary.section->name;
    if (secondary.assignment && secondary.assignment->name)
        return *secondary.assignment->name;
    return {};
}

ILTLearnItems::Icon ILTLearnItems::iconFor(bool completed, bool enrolled, bool unitAvailable)
{
    if (completed && unitAvailable)
        return Icon::completed;
    if (enrolled && !unitAvailable)
        return Icon::lock;
    return Icon::circle;
}

ILTLearnItems::Tap ILTLearnItems::tapFor(bool unitAvailable, bool enrolled)
{
    if (unitAvailable)
        return Tap::openPlayer;
    return enrolled ? Tap::lockedToast : Tap::nothing;
}

bool ILTLearnItems::isLastVisited(const std::optional<lastVisitData> &lastVisit, const Secondary &secondary)
{
    return lastVisit && lastVisit->lastVisitedStructureSecondaryId &&
           *lastVisit->lastVisitedStructureSecondaryId == secondary.structureSecondaryId;
}

bool ILTLearnItems::isLastRow(const QList<Secondary> &items, int index)
{
    if (index < 0 || index >= items.size())
        return false;
    return items.at(index) == items.constLast();
}

QString ILTLearnItems::countLine(int count)
{
    const QString word = count < 2 ? qtTrId("item") : qtTrId("items");
    const QString built = QString::number(count) + QLatin1Char(' ') + word;
    // The composed line with its two places, where a catalogue has one; the catalogues have none
    // (the built line reads right in each language), so the id comes back and the line shows as built.
    static const char *const composedKey = "%lld %@";
    const QString line = qtTrId(composedKey);
    if (line == QLatin1String(composedKey) || !line.contains(QLatin1String("%1")) ||
        !line.contains(QLatin1String("%2")))
        return built;
    return line.arg(count).arg(word);
}
