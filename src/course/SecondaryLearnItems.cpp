#include "course/SecondaryLearnItems.h"

#include "player/CourseDrippingHandler.h"

SecondaryLearnItems::SecondaryLearnItems(QObject *parent) : QAbstractListModel(parent) {}

int SecondaryLearnItems::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant SecondaryLearnItems::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const Secondary &item = m_items.at(index.row());
    switch (role) {
    case NameRole:
        return name(item);
    case KindRole:
        for (const auto &raw : jsonRawValues(SecondaryType{})) {
            if (raw.value == item.type)
                return QString::fromLatin1(raw.rawValue);
        }
        return QString();
    case IsLockedRole:
        return isLocked(item);
    case IsCompletedRole:
        return isCompleted(item);
    case IdRole:
        return item.structureSecondaryId;
    default:
        return {};
    }
}

QHash<int, QByteArray> SecondaryLearnItems::roleNames() const
{
    return {{NameRole, "itemName"},
            {KindRole, "itemKind"},
            {IsLockedRole, "locked"},
            {IsCompletedRole, "completed"},
            {IdRole, "itemId"}};
}

void SecondaryLearnItems::setItems(QList<Secondary> items)
{
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

QString SecondaryLearnItems::name(const Secondary &secondary)
{
    switch (secondary.type) {
    case SecondaryType::content:
        return secondary.content ? secondary.content->name : QString();
    case SecondaryType::test:
        return secondary.test ? secondary.test->name.value_or(QString()) : QString();
    case SecondaryType::section:
        return secondary.section ? secondary.section->name : QString();
    case SecondaryType::assignment:
        return secondary.assignment ? secondary.assignment->name.value_or(QString()) : QString();
    }
    return {};
}

bool SecondaryLearnItems::isLocked(const Secondary &secondary)
{
    return CourseDrippingHandler::isOpen(secondary) == std::optional<bool>(false);
}

bool SecondaryLearnItems::isCompleted(const Secondary &secondary)
{
    return CourseDrippingHandler::isSecondaryCompleted(secondary);
}
