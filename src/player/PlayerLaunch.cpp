#include "player/PlayerLaunch.h"

#include "kit/Console.h"

bool PlayerLaunch::open(const QVariant &primaryDetail, const QVariant &coursDetail, int primaryIndex,
                        int secondaryIndex, bool isDetailActive, bool isUnitCompleted, int latestUnitIndex)
{
    if (m_vm)
        return true;
    if (coursDetail.metaType() != QMetaType::fromType<CourseDetail>()) {
        Console::print(QStringLiteral("The player was opened without a course"));
        return false;
    }
    std::optional<PrimaryDetail> unit;
    if (primaryDetail.metaType() == QMetaType::fromType<PrimaryDetail>())
        unit = primaryDetail.value<PrimaryDetail>();
    else if (primaryDetail.isValid() && !primaryDetail.isNull()) {
        Console::print(QStringLiteral("The player was opened with a unit it cannot read"));
        return false;
    }
    m_vm = new ContainerViewModel(unit, coursDetail.value<CourseDetail>(), secondaryIndex, primaryIndex,
                                  isDetailActive, isUnitCompleted, latestUnitIndex, std::nullopt,
                                  std::nullopt, std::nullopt, this);
    emit vmChanged();
    return true;
}
