#pragma once

#include "course/CourseDetail.h"
#include "course/Secondary.h"

#include <QtGlobal>

#include <optional>

// Where the first item still to be done sits in a course: its unit's id and index in the course's
// unit list, and its index in that unit's items. All 0 when no item is waiting.
struct DripPosition {
    qint64 primaryId = 0;
    int primaryIndex = 0;
    int secondaryIndex = 0;

    bool operator==(const DripPosition &) const = default;
};

// The content-dripping rule: in a course that opens its items one after another, the completed items
// and the first one not yet completed are open and every later one is locked. Pure functions over the
// records; the player keeps the last position found in the three static members.
class CourseDrippingHandler {
public:
    struct Marked {
        CourseDetail detail;
        DripPosition position;
    };

    // The position the last updateIsOpenStatus() found (0, 0, 0 when it found none).
    static qint64 leastOpenPrimaryId;
    static int leastOpenPrimaryIndex;
    static int leastOpenSecondaryIndex;

    // An item is completed when the payload of its own kind is there and says so; another kind's
    // payload does not count.
    static bool isSecondaryCompleted(const Secondary &secondary);

    // The first item not completed, units in order then items in order (units without an item list
    // are passed over); none when every item is completed.
    static std::optional<qint64> findFirstUncompletedSecondary(const CourseDetail &detail);

    // The detail with each item's open flag set on the payload of its kind: every item open when
    // dripping is off; otherwise the completed items and the first item whose id is
    // `firstUncompletedSecondaryId`, the rest locked. The position of that item is returned and kept
    // in the static members. Only the flags that change are written: a caller that hands over a detail
    // it no longer needs (moved) has it marked in place, and a detail still shared with a holder is
    // copied only along the items that change.
    static Marked updateIsOpenStatus(CourseDetail detail, std::optional<qint64> firstUncompletedSecondaryId,
                                     bool isDrippingEnabled);

    // Copies the open flags of unit `primaryId` of `detail` onto the items of a loaded unit, matched
    // by item id (locked when the detail's item has no payload or flag of its kind). Items the
    // detail's unit does not hold keep their own flag; nothing changes when the unit is not in the
    // detail.
    static void retainIsOpenStates(PrimaryDetail &primaryDetail, const CourseDetail &detail,
                                   qint64 primaryId);

    // Records a completion in place: the item whose id is `secondaryId` (when given) and the item whose
    // test is `testId` (when given) take `isCompleted` on the payload of their kind. In a course that
    // drips its content to an enrolled learner the rule is applied again, so that the next item opens
    // (or closes again), and the new position is kept in the static members and returned; otherwise
    // the open flags and the position stay as they are. Returns whether an item matched.
    static bool updateSecondaryCompletion(std::optional<qint64> secondaryId, std::optional<qint64> testId,
                                          bool isCompleted, CourseDetail &courseDetail);
    // Whether the course drips its content to this learner: dripping on and the learner enrolled.
    static bool isDrippingApplied(const CourseDetail &detail);

    // The completion flag of the item's own kind; false when it has no payload of its kind.
    static bool setCompleted(Secondary &secondary, bool completed);

    // The open flag of the item's own kind, when that payload is there.
    static std::optional<bool> isOpen(const Secondary &secondary);
    // Sets it; false when the item has no payload of its kind to carry it.
    static bool setOpen(Secondary &secondary, bool open);
};
