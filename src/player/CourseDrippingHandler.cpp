#include "player/CourseDrippingHandler.h"

qint64 CourseDrippingHandler::leastOpenPrimaryId = 0;
int CourseDrippingHandler::leastOpenPrimaryIndex = 0;
int CourseDrippingHandler::leastOpenSecondaryIndex = 0;

namespace {

// The open flag of the payload of the item's own kind, or null when that payload is missing.
template <class S> auto *openFlagOf(S &secondary)
{
    using Flag = std::conditional_t<std::is_const_v<S>, const std::optional<bool>, std::optional<bool>>;
    Flag *flag = nullptr;
    switch (secondary.type) {
    case SecondaryType::content:
        if (secondary.content)
            flag = &secondary.content->isOpen;
        break;
    case SecondaryType::test:
        if (secondary.test)
            flag = &secondary.test->isOpen;
        break;
    case SecondaryType::section:
        if (secondary.section)
            flag = &secondary.section->isOpen;
        break;
    case SecondaryType::assignment:
        if (secondary.assignment)
            flag = &secondary.assignment->isOpen;
        break;
    }
    return flag;
}

} // namespace

bool CourseDrippingHandler::isSecondaryCompleted(const Secondary &secondary)
{
    switch (secondary.type) {
    case SecondaryType::content:
        return secondary.content && secondary.content->isCompleted;
    case SecondaryType::test:
        return secondary.test && secondary.test->isCompleted.value_or(false);
    case SecondaryType::section:
        return secondary.section && secondary.section->isCompleted.value_or(false);
    case SecondaryType::assignment:
        return secondary.assignment && secondary.assignment->isCompleted;
    }
    return false;
}

std::optional<qint64> CourseDrippingHandler::findFirstUncompletedSecondary(const CourseDetail &detail)
{
    for (const Primary &primary : detail.structurePrimaryList) {
        if (!primary.secondary)
            continue;
        for (const Secondary &secondary : *primary.secondary)
            if (!isSecondaryCompleted(secondary))
                return secondary.structureSecondaryId;
    }
    return std::nullopt;
}

CourseDrippingHandler::Marked CourseDrippingHandler::updateIsOpenStatus(
    CourseDetail detail, std::optional<qint64> firstUncompletedSecondaryId, bool isDrippingEnabled)
{
    DripPosition position;
    bool matched = false;
    // Read through const access, so that a detail shared with a holder is not copied for the reading;
    // only an item whose flag changes is written, which detaches just the lists on its way. An item is
    // re-read after every write: a write may have moved its list.
    const QList<Primary> &primaries = std::as_const(detail.structurePrimaryList);
    for (qsizetype p = 0; p < primaries.size(); ++p) {
        if (!primaries.at(p).secondary)
            continue;
        const qint64 primaryId = primaries.at(p).id;
        const qsizetype count = primaries.at(p).secondary->size();
        for (qsizetype s = 0; s < count; ++s) {
            const Secondary &secondary = primaries.at(p).secondary->at(s);
            const bool isFirst = !matched && firstUncompletedSecondaryId &&
                                 secondary.structureSecondaryId == *firstUncompletedSecondaryId;
            if (isFirst) {
                matched = true;
                position = DripPosition{primaryId, int(p), int(s)};
            }
            const bool open = !isDrippingEnabled || isFirst || isSecondaryCompleted(secondary);
            const std::optional<bool> *flag = openFlagOf(secondary);
            if (!flag || *flag == open)
                continue;
            *openFlagOf((*detail.structurePrimaryList[p].secondary)[s]) = open;
        }
    }
    leastOpenPrimaryId = position.primaryId;
    leastOpenPrimaryIndex = position.primaryIndex;
    leastOpenSecondaryIndex = position.secondaryIndex;
    return Marked{std::move(detail), position};
}

void CourseDrippingHandler::retainIsOpenStates(PrimaryDetail &primaryDetail, const CourseDetail &detail,
                                               qint64 primaryId)
{
    const Primary *unit = nullptr;
    for (const Primary &primary : detail.structurePrimaryList) {
        if (primary.id == primaryId) {
            unit = &primary;
            break;
        }
    }
    if (!unit || !unit->secondary)
        return;
    for (Secondary &secondary : primaryDetail.secondaries) {
        for (const Secondary &known : *unit->secondary) {
            if (known.structureSecondaryId != secondary.structureSecondaryId)
                continue;
            setOpen(secondary, isOpen(known).value_or(false));
            break;
        }
    }
}

std::optional<bool> CourseDrippingHandler::isOpen(const Secondary &secondary)
{
    const std::optional<bool> *flag = openFlagOf(secondary);
    return flag ? *flag : std::nullopt;
}

bool CourseDrippingHandler::setOpen(Secondary &secondary, bool open)
{
    std::optional<bool> *flag = openFlagOf(secondary);
    if (!flag)
        return false;
    *flag = open;
    return true;
}

bool CourseDrippingHandler::setCompleted(Secondary &secondary, bool completed)
{
    switch (secondary.type) {
    case SecondaryType::content:
        if (!secondary.content)
            return false;
        secondary.content->isCompleted = completed;
        return true;
    case SecondaryType::test:
        if (!secondary.test)
            return false;
        secondary.test->isCompleted = completed;
        return true;
    case SecondaryType::section:
        if (!secondary.section)
            return false;
        secondary.section->isCompleted = completed;
        return true;
    case SecondaryType::assignment:
        if (!secondary.assignment)
            return false;
        secondary.assignment->isCompleted = completed;
        return true;
    }
    return false;
}

bool CourseDrippingHandler::isDrippingApplied(const CourseDetail &detail)
{
    return detail.isEnableContentDripping && detail.isEnrolled.value_or(false);
}

bool CourseDrippingHandler::updateSecondaryCompletion(std::optional<qint64> secondaryId,
                                                      std::optional<qint64> testId, bool isCompleted,
                                                      CourseDetail &courseDetail)
{
    bool matched = false;
    for (Primary &primary : courseDetail.structurePrimaryList) {
        if (!primary.secondary)
            continue;
        for (Secondary &secondary : *primary.secondary) {
            const bool byId = secondaryId && secondary.structureSecondaryId == *secondaryId;
            const bool byTest = testId && secondary.test && secondary.test->testId == *testId;
            if (byId || byTest)
                matched = setCompleted(secondary, isCompleted) || matched;
        }
    }
    if (matched && isDrippingApplied(courseDetail)) {
        const std::optional<qint64> first = findFirstUncompletedSecondary(courseDetail);
        courseDetail = updateIsOpenStatus(std::move(courseDetail), first, true).detail;
    }
    return matched;
}
