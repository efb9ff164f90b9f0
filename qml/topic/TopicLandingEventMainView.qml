import QtQuick
import Velmora

// The topic page's events tab (registry kind `topicLandingEventMain`): the events list while it has
// rows, else the tab's loading, error or empty page (TopicTabView), whose filter opens the event sheet.
TopicTabView {
    id: root
    objectName: "topicLandingEventMainView"

    required property TopicLandingEventViewModel viewModel
    required property TopicOptionState optionState
    property TopicLandingMainContentModel topicPage: null
    property bool isEventPresent: false

    signal dismissRequested()

    kind: "event"
    list: root.viewModel
    sheetAtStart: root.isEventPresent
    listScreen: "TopicLandingEventScrollview.qml"
    listProperties: ({
        eventVm: root.viewModel,
        tagName: root.tagName,
        topicPage: root.topicPage,
        optionState: root.optionState,
        mainViewModel: root.mainViewModel
    })
}
