#pragma once

#include "filter/BrowseFilterTagsData.h"
#include "filter/SnippetPostedUsersData.h"

#include <QList>
#include <QObject>

// The list a snippet filter sheet's Apply drives: the Browse snippets list and the topic page's
// snippets implement it in place, so the sheet reaches its list without naming the list's area.
class SnippetFilterTarget {
public:
    virtual ~SnippetFilterTarget() = default;

    // The list loads through its filtered request.
    virtual void setIsfilter(bool filter) = 0;
    // True: the filtered request reads the stored selection; false: the choice handed over here.
    virtual void setFromMainView(bool fromMainView) = 0;
    // The chosen posters (each with an id).
    virtual void setSelectedUsers(const QList<SnippetPostedUsersData> &users) = 0;
    // The Browse list's tags; the topic page's list takes none (its topic is its tag).
    virtual void setSelectedTags(const QList<BrowseFilterTagsData> &tags) { Q_UNUSED(tags) }
    // The count on the list's filter button (noOfSnippetFilters, noOfTopicSnippetFilters).
    virtual void setSnippetFilterCount(int count) = 0;
    // refreshStraight(): page 1 of the current mode, no rows, one request; it returns at once.
    virtual void reloadFilteredList() = 0;
};

#define VelmoraSnippetFilterTarget_iid "velmora.filter.SnippetFilterTarget"
Q_DECLARE_INTERFACE(SnippetFilterTarget, VelmoraSnippetFilterTarget_iid)
