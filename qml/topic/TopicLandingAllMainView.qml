import QtQuick
import Velmora

// The topic page's summary tab (registry kind `topicLandingAllMain`) over the page's summary view
// model: the loading animation, the summary's sections (TopicLandingAllView), the error page with its
// retry 26 points above the bottom, or the empty page, also for a topic the server refuses or no
// longer has (the page's header keeps the way back). Each time it is made it appears: the tag to the
// summary, the summary asked for again, and the topic page's saved filter selections removed.
FocusScope {
    id: root
    objectName: "topicLandingAllMainView"

    required property TopicLandingMainViewModel viewModel
    required property string tagName
    required property TopicOptionState optionState
    property TopicLandingMainContentModel topicPage: null
    property QtObject mainViewModel: null
    // Whether the tab loads as it appears (a tour step shows a state it set up).
    property bool loadsOnAppear: true
    readonly property TopicAllTab tab: controller
    readonly property Item content: contentLoader.item as Item

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 700

    TopicAllTab {
        id: controller
        viewModel: root.viewModel
        tagName: root.tagName
    }
    Component.onCompleted: {
        if (root.loadsOnAppear)
            controller.appeared()
        root.showContent()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.backgroundNew
    }

    Loader {
        objectName: "topicAllLoading"
        anchors.fill: parent
        active: controller.page === "loading"
        sourceComponent: LoadingAnimationView {
        }
    }

    // The content is made from its file with its properties (Qt 6.4 refuses an inline component bound
    // to this file inside a Loader), anew each time the summary arrives.
    function showContent() {
        if (controller.page !== "list")
            contentLoader.source = ""
        else if (contentLoader.item === null)
            contentLoader.setSource(Qt.resolvedUrl("TopicLandingAllView.qml"), {
                viewModel: root.viewModel,
                tagName: root.tagName,
                selectedTag: root.topicPage !== null ? root.topicPage.selectedTag : "",
                topicPage: root.topicPage,
                optionState: root.optionState,
                mainViewModel: root.mainViewModel
            })
    }
    Connections {
        target: controller
        function onPageChanged() { root.showContent() }
    }

    Loader {
        id: contentLoader
        objectName: "topicAllContent"
        anchors.fill: parent
        focus: controller.page === "list"
    }

    ErrorView {
        objectName: "topicAllFailure"
        anchors.fill: parent
        anchors.bottomMargin: 26
        visible: controller.page === "failure"
        focus: visible
        error: root.viewModel.viewStateMessage
        onAction: controller.retry()
    }

    EmptyDataErrorView {
        objectName: "topicAllEmpty"
        anchors.fill: parent
        visible: controller.page === "empty"
        //% "No topic found"
        heading: qsTrId("noTopicLandingg")
    }
}
