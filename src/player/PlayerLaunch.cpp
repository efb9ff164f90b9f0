#include "player/PlayerLaunch.h"

#include "kit/Console.h"

namespace {

// A number handed over from QML, or absent for anything else (undefined, null, text).
std::optional<qint64> number(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 result = value.toLongLong(&ok);
    if (!ok || value.metaType() == QMetaType::fromType<QString>())
        return std::nullopt;
    return result;
}

std::optional<int> asIndex(std::optional<qint64> value)
{
    return value ? std::optional<int>(int(*value)) : std::nullopt;
}

} // namespace

bool PlayerLaunch::open(const QVariant &primaryDetail, const QVariant &coursDetail, int primaryIndex,
                        int secondaryIndex, bool isDetailActive, bool isUnitCompleted, int latestUnitIndex,
                        const QVariant &leastOpenPrimaryIndex, const QVariant &leastOpenPrimaryId,
                        const QVariant &leastOpenSecondaryIndex)
{
    if (m_vm)
        return true;
    if (coursDetail.metaType() != QMetaType::fromType<CourseDetail>()) {
        Console::print(lcPlayer, QStringLiteral("The player was opened without a course"));
        return false;
    }
    std::optional<PrimaryDetail> unit;
    if (primaryDetail.metaType() == QMetaType::fromType<PrimaryDetail>())
        unit = primaryDetail.value<PrimaryDetail>();
    else if (primaryDetail.isValid() && !primaryDetail.isNull()) {
        Console::print(lcPlayer, QStringLiteral("The player was opened with a unit it cannot read"));
        return false;
    }
    m_vm = new ContainerViewModel(unit, coursDetail.value<CourseDetail>(), secondaryIndex, primaryIndex,
                                  isDetailActive, isUnitCompleted, latestUnitIndex,
                                  asIndex(number(leastOpenPrimaryIndex)), number(leastOpenPrimaryId),
                                  asIndex(number(leastOpenSecondaryIndex)), this);
    emit vmChanged();
    return true;
}
