import QtQuick
import Velmora

// The topic page's courses tab list: the one topic list view over the courses view model.
TopicLandingListView {
    id: root
    objectName: "topicLandingCourseScrollView"

    required property TopicLandingCourseViewModel courseVm

    member: "courses"
    list: root.courseVm
    filterCount: root.courseVm.noOfTopicCourseFilters
}
