#pragma once

#include "filter/BrowseFilterTagsData.h"
#include "filter/Category.h"

#include <QList>
#include <QObject>

// The list a course filter sheet's Apply drives: the Browse course, instructor-led, learning-path and
// book lists and the topic page's course, learning-path and book tabs implement it in place, so the
// sheet reaches its list without naming the list's area. The calls are the fields and the restart the
// Apply hands its choice over with, in the order it makes them.
class CourseFilterTarget {
public:
    virtual ~CourseFilterTarget() = default;

    // The list loads through its filtered request.
    virtual void setIsfilter(bool filter) = 0;
    // True: the filtered request reads the stored selection; false: the choice handed over here.
    virtual void setFromMainView(bool fromMainView) = 0;
    virtual void setSelectedCategory(const QList<Category> &categories) = 0;
    virtual void setSelectedLevel(const QList<Courselevel> &levels) = 0;
    // The topic page's tabs take no tags (the page's topic is their tag).
    virtual void setSelectedTags(const QList<BrowseFilterTagsData> &tags) { Q_UNUSED(tags) }
    // The count on the list's filter button (noOfCourseFilter, noOfLearningPathFilters, …).
    virtual void setCourseFilterCount(int count) = 0;
    // The list's restart in its current mode (fetchCourses, fetchILTCourse, fetchData, fetchBooks,
    // refreshStraight, fetchDatas): page 1, no rows, one request; it returns at once.
    virtual void reloadFilteredList() = 0;
};

#define VelmoraCourseFilterTarget_iid "velmora.filter.CourseFilterTarget"
Q_DECLARE_INTERFACE(CourseFilterTarget, VelmoraCourseFilterTarget_iid)
