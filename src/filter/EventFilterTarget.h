#pragma once

#include "filter/BrowseFilterTagsData.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The list an event filter sheet's Apply drives: the Browse events list and the topic page's events
// implement it in place, so the sheet reaches its list without naming the list's area. The calls are
// the fields and the restart the Apply hands its choice over with.
class EventFilterTarget {
public:
    virtual ~EventFilterTarget() = default;

    // The list loads through its filtered request.
    virtual void setIsfilter(bool filter) = 0;
    // True: the filtered request reads the stored selection; false: the choice handed over here.
    virtual void setFromMainView(bool fromMainView) = 0;
    // The chosen kinds, as their codes ("online", "offline").
    virtual void setSelectedEventType(const QStringList &kinds) = 0;
    virtual void setIsMandatory(bool mandatory) = 0;
    // The Browse list's tags and its kept online-or-offline code; the topic page's list has neither.
    virtual void setSelectedTags(const QList<BrowseFilterTagsData> &tags) { Q_UNUSED(tags) }
    virtual void setOnlineOrOfffile(const QString &code) { Q_UNUSED(code) }
    // The count on the list's filter button (noOfEventFilters, noOfTopicEventFilters).
    virtual void setEventFilterCount(int count) = 0;
    // The list's restart in its current mode (fetchEvents, refreshStraight): page 1, no rows, one
    // request; it returns at once.
    virtual void reloadFilteredList() = 0;
};

#define VelmoraEventFilterTarget_iid "velmora.filter.EventFilterTarget"
Q_DECLARE_INTERFACE(EventFilterTarget, VelmoraEventFilterTarget_iid)
