#include "todo/FilterSearch.h"
#include "todo/PriorityLevel.h"

#include <QHashFunctions>

size_t qHash(const AssignedBy &assigner, size_t seed)
{
    return qHashMulti(seed, assigner.id, assigner.name, assigner.email);
}

namespace PriorityLevels {

QString rawValue(PriorityLevel level)
{
    switch (level) {
    case PriorityLevel::High:
        return QStringLiteral("High");
    case PriorityLevel::Medium:
        return QStringLiteral("Medium");
    case PriorityLevel::Low:
        return QStringLiteral("Low");
    }
    return QString();
}

int id(PriorityLevel level)
{
    for (std::size_t i = 0; i < allCases.size(); ++i)
        if (allCases[i] == level)
            return 2 - int(i);
    return 0;
}

QString title(PriorityLevel level)
{
    const QByteArray key = rawValue(level).toLatin1();
    return qtTrId(key.constData());
}

std::optional<PriorityLevel> fromRawValue(const QString &text)
{
    for (PriorityLevel level : allCases)
        if (rawValue(level) == text)
            return level;
    return std::nullopt;
}

} // namespace PriorityLevels

int FindPriorityValue(const QString &priority)
{
    const std::optional<PriorityLevel> level = PriorityLevels::fromRawValue(priority);
    return level ? PriorityLevels::id(*level) : 0;
}
