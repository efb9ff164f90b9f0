import QtQuick
import Velmora

// The topic page's courses tab (registry kind `topicLandingCourseMain`): the course list while it has
// rows, else the tab's loading, error or empty page with its filter row (TopicTabView). Each time it
// appears it loads with the stored course filter (and removes the other kinds' saved selections); the
// main view model's reload signal loads it again.
TopicTabView {
    id: root
    objectName: "topicLandingCourseMainView"

    required property TopicLandingCourseViewModel viewModel
    required property TopicOptionState optionState
    property TopicLandingMainContentModel topicPage: null
    property bool isCoursePresent: false

    signal dismissRequested()

    kind: "course"
    list: root.viewModel
    sheetAtStart: root.isCoursePresent
    listScreen: "TopicLandingCourseScrollView.qml"
    listProperties: ({
        courseVm: root.viewModel,
        tagName: root.tagName,
        topicPage: root.topicPage,
        optionState: root.optionState,
        mainViewModel: root.mainViewModel,
        selectedTag: root.topicPage !== null ? root.topicPage.selectedTag : ""
    })
}
