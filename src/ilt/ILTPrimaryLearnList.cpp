#include "ilt/ILTPrimaryLearnList.h"

ILTPrimaryLearnList::ILTPrimaryLearnList(QObject *parent)
    : PrimaryLearnList(parent), m_rows(new ILTLearnItems(this))
{
    connect(this, &PrimaryLearnList::primaryDetailChanged, this, &ILTPrimaryLearnList::refillRows);
    connect(this, &PrimaryLearnList::noticesChanged, this, &ILTPrimaryLearnList::refillRows);
    connect(this, &PrimaryLearnList::selectedPrimaryIndexChanged, this, &ILTPrimaryLearnList::refillRows);
}

bool ILTPrimaryLearnList::isOpenToList(const CourseDetail &detail)
{
    return detail.isLockedCourse == std::optional<bool>(false) &&
           detail.hasLearningPathPrerequisite == std::optional<bool>(false);
}

ILTPrimaryLearnList::LowerArea ILTPrimaryLearnList::lowerAreaFor(ViewStateCase::Case state,
                                                                 bool selectedUnitShown)
{
    switch (state) {
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        // Another unit's items never show in this card: it waits for its own.
        return selectedUnitShown ? LowerArea::items : LowerArea::loading;
    case ViewStateCase::loading:
        return LowerArea::loading;
    case ViewStateCase::failure:
        return LowerArea::failure;
    case ViewStateCase::noData:
        return LowerArea::message;
    case ViewStateCase::failureWithStatusCode:
        return LowerArea::none;
    }
    return LowerArea::none;
}

bool ILTPrimaryLearnList::openToList() const
{
    return courseDetailVM() && courseDetailVM()->courseDetail() &&
           isOpenToList(*courseDetailVM()->courseDetail());
}

bool ILTPrimaryLearnList::selectedUnitShown() const
{
    const int selected = selectedPrimaryIndex();
    if (!primaryDetail() || selected < 0 || selected >= units().size())
        return false;
    return primaryDetail()->structurePrimaryId == units().at(selected).id;
}

bool ILTPrimaryLearnList::selectedUnitAvailable() const
{
    const int selected = selectedPrimaryIndex();
    return selected >= 0 && selected < units().size() && units().at(selected).isAvailable;
}

ILTPrimaryLearnList::LowerArea ILTPrimaryLearnList::lowerArea() const
{
    if (!courseDetailVM() || selectedPrimaryIndex() < 0)
        return LowerArea::none;
    return lowerAreaFor(courseDetailVM()->viewState1Case(), selectedUnitShown());
}

void ILTPrimaryLearnList::refillRows()
{
    if (!selectedUnitShown()) {
        m_rows->setRows({}, false, false, std::nullopt);
        return;
    }
    const CourseDetail detail = courseDetail();
    m_rows->setRows(primaryDetail()->secondaries, selectedUnitAvailable(), ILTLearnItems::isEnrolled(detail),
                    detail.lastVisitedUnit);
}

void ILTPrimaryLearnList::loadUnit(int index)
{
    if (courseDetailVM())
        courseDetailVM()->loadILTPrimaryDetail(index, courseDetail().id);
}

bool ILTPrimaryLearnList::chooseItem(int secondaryIndex)
{
    if (lowerArea() != LowerArea::items || secondaryIndex < 0 || secondaryIndex >= m_rows->itemCount())
        return false;
    switch (ILTLearnItems::tapFor(selectedUnitAvailable(), ILTLearnItems::isEnrolled(courseDetail()))) {
    case ILTLearnItems::Tap::openPlayer:
        setSelectedSecondaryIndex(secondaryIndex);
        setNavigate(true);
        return true;
    case ILTLearnItems::Tap::lockedToast:
        courseDetailVM()->setUnitLockToast(true);
        return false;
    case ILTLearnItems::Tap::nothing:
        return false;
    }
    return false;
}

PlayerRoutes::PlayerStart ILTPrimaryLearnList::playerStart() const
{
    PlayerRoutes::PlayerStart start = PrimaryLearnList::playerStart();
    start.isFromILT = true;
    return start;
}
