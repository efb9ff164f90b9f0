import QtQuick
import Velmora

// The topic page's learning paths tab list: the one topic list view over the learning paths view model.
TopicLandingListView {
    id: root
    objectName: "topicLandingLearningPathScrollView"

    required property TopicLandingLearningPathViewModel learningPathVm

    member: "learningPaths"
    list: root.learningPathVm
    filterCount: root.learningPathVm.noOfTopicLearningPathFilters
}
