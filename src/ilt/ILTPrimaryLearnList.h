#pragma once

#include "course/PrimaryLearnList.h"
#include "ilt/ILTLearnItems.h"

#include <QtQmlIntegration/qqmlintegration.h>

// The units of an instructor-led course, as its learn tab and the detail before enrolment list them:
// the unit list's shared state (the units, the selected unit kept with the view model, the unit the
// view model published last, the chosen item and the player's link) with this course kind's rules.
//
// The course is open to the list only when it says it is neither locked nor waiting for a learning
// path: an absent flag counts as closed, so taps do nothing and no unit reopens. A tap opens or closes
// a unit whatever its availability; the first available unit card to show reopens the learner's last
// visited unit, once. The open card shows loading, the unit's items (only those of the unit still
// selected, matched by id), the failure with its retry, the server's message, or nothing (a refused
// status). An item of an open unit opens the player, whatever dripping says of it: the player draws
// the drip lock over an item dripping still closes. In a closed unit the item raises the view model's
// locked-unit toast for an enrolled learner, and does nothing otherwise.
class ILTPrimaryLearnList : public PrimaryLearnList {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool openToList READ openToList NOTIFY noticesChanged)
    Q_PROPERTY(LowerArea lowerArea READ lowerArea NOTIFY unitStateChanged)
    Q_PROPERTY(ILTLearnItems *rows READ rows CONSTANT)

public:
    // What the open unit's card shows below its header.
    enum class LowerArea { none, loading, items, failure, message };
    Q_ENUM(LowerArea)

    explicit ILTPrimaryLearnList(QObject *parent = nullptr);

    // Both flags present and false.
    static bool isOpenToList(const CourseDetail &detail);
    // What the open card shows for the unit state `state`, given whether the unit published last is
    // the selected one.
    static LowerArea lowerAreaFor(ViewStateCase::Case state, bool selectedUnitShown);

    bool openToList() const;
    LowerArea lowerArea() const;
    ILTLearnItems *rows() const { return m_rows; }

    bool chooseItem(int secondaryIndex) override;
    PlayerRoutes::PlayerStart playerStart() const override;

protected:
    bool opensUnits() const override { return openToList(); }
    void loadUnit(int index) override;
    // Only an available card sets the reopening off, and the last visited unit reopens whatever its
    // availability.
    bool setsReopeningOff(const Primary &unit) const override { return unit.isAvailable; }
    bool reopens(const Primary &) const override { return true; }

private:
    // The unit published last is the selected one.
    bool selectedUnitShown() const;
    bool selectedUnitAvailable() const;
    void refillRows();

    ILTLearnItems *m_rows = nullptr;
};
