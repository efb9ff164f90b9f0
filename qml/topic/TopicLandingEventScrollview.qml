import QtQuick
import Velmora

// The topic page's events tab list: the one topic list view over the events view model; the filter
// opens the event sheet (the kinds "online" and "offline" by their labels).
TopicLandingListView {
    id: root
    objectName: "topicLandingEventScrollview"

    required property TopicLandingEventViewModel eventVm

    member: "events"
    list: root.eventVm
    filterCount: root.eventVm.noOfTopicEventFilters
}
