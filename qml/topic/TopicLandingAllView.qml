pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// The "all" tab of a topic page: in one refreshable column on the page's grey, the sections of the
// topic's snippets, events, courses, learning paths and books, each with every row the summary holds;
// in their place the empty state when the summary's five lists are all there and empty. A pull past 50
// points hands the tag to the summary's view model and loads the summary again (the tab's container
// then shows the loading page in its place). While the column is scrolled up from its start the page's
// header hides (TopicHeaderHiding, from the column's position). The whole tab is under the capture
// guard when the learner's setting asks for it.
FocusScope {
    id: root
    objectName: "topicLandingAllView"

    // The page's summary view model (its `topicLandingData` is what the sections show).
    required property TopicLandingMainViewModel viewModel
    property var topicLandingData: root.viewModel.topicLandingData
    property string tagName
    property string selectedTag
    property TopicLandingMainContentModel topicPage: null
    property TopicOptionState optionState: null
    property QtObject mainViewModel: null
    readonly property bool showsEmpty: TopicListScreens.allTabEmpty(root.topicLandingData)
    readonly property alias scroll: scroll
    readonly property alias headerHiding: hiding
    readonly property alias guard: guard

    implicitWidth: 390
    implicitHeight: 700

    Rectangle {
        anchors.fill: parent
        color: Theme.backgroundNew
    }

    // Two turns, as the column's position first settles and then the header follows.
    TopicHeaderHiding {
        id: hiding
        page: root.topicPage
        queued: true
    }
    Connections {
        target: scroll.flickable
        function onContentYChanged() {
            hiding.scrolled(scroll.flickable.contentY, scroll.flickable.originY)
        }
    }
    // The first position counts too: the tab comes at its start and shows the header.
    Component.onCompleted: hiding.scrolled(scroll.flickable.contentY, scroll.flickable.originY)

    HideWithScreenshot {
        id: guard
        objectName: "topicAllGuard"
        anchors.fill: parent
        protect: MediaRules.preventScreenshotScreenrecord()
        isAlertNeeded: true

        ZvRefreshableScrollView {
            id: scroll
            objectName: "topicAllScroll"
            anchors.fill: parent
            offset: 50
            // The container replaces the tab while the summary reloads, so nothing ends the spinner here.
            onRefresh: TopicListScreens.reloadSummary(root.viewModel, root.tagName)

            Column {
                id: sections
                objectName: "topicAllSections"
                width: scroll.width
                topPadding: 16
                bottomPadding: 10
                spacing: 16
                visible: !root.showsEmpty
                height: visible ? implicitHeight : 0

                AllLandingSnippetBodyView {
                    width: sections.width
                    topicLandingData: root.topicLandingData
                    topicPage: root.topicPage
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                    selectedTag: root.selectedTag
                    mainTag: root.tagName
                }
                AllLandingEventBodyView {
                    width: sections.width
                    topicLandingData: root.topicLandingData
                    topicPage: root.topicPage
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                }
                AllLandingCourseBodyView {
                    width: sections.width
                    topicLandingData: root.topicLandingData
                    topicPage: root.topicPage
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                }
                AllLandingLearningPathBodyView {
                    width: sections.width
                    topicLandingData: root.topicLandingData
                    topicPage: root.topicPage
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                }
                AllLandingBookBodyView {
                    width: sections.width
                    topicLandingData: root.topicLandingData
                    topicPage: root.topicPage
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                }
            }
            EmptyDataErrorView {
                objectName: "topicAllEmpty"
                width: scroll.width
                height: visible ? scroll.height : 0
                visible: root.showsEmpty
                color: Theme.backgroundNew
                //% "No data found"
                heading: qsTrId("noDataaFount")
            }
        }
    }
}
