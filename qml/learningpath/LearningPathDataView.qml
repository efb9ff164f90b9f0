import QtQuick
import Velmora

// The screen that opens a path by its id (registry kind `learningPathData`), from a to-do, a course,
// an activity, a card or a link. It owns its view model, shows loading and loads the path when it
// appears, and then shows the path page by id in the form the record's `isEnrolled` gives, or the
// failure page with its retry, or a status page with its way back. Another platform's link never
// reaches it: the link landing shows the deleted page itself.
Item {
    id: root
    objectName: "learningPathData"

    property double learningPathId: 0
    property string copyLinkHost: ""
    property bool fromTodo: false
    property bool backBoolHome: false
    property QtObject todoFilterSearchVm: null
    property QtObject mainViewModel: null
    readonly property alias learningPathPreviewDetailVm: pathVm
    readonly property alias content: content

    signal dismissRequested()

    LearningPathPreviewDetailViewModel {
        id: pathVm
    }

    Component.onCompleted: pathVm.retry(root.learningPathId)
    onBackBoolHomeChanged: if (backBoolHome) root.dismissRequested()

    property int shownState: -1
    property bool shownNoConnection: false

    function showState() {
        const state = pathVm.content
        const noConnection = pathVm.failureIsNoConnection
        if (state === shownState && noConnection === shownNoConnection)
            return
        shownState = state
        shownNoConnection = noConnection
        if (state === LearningPathPreviewDetailViewModel.Content.page) {
            const record = LearningPathRules.page(pathVm.learningPathPreviewData)
            content.setSource("LearningPathEnrolledMainView.qml", {
                learningPathId: record.id,
                isEnrolled: record.isEnrolled,
                backBool: false,
                copyLinkHost: "",
                initHasRun: false,
                learningPathPreviewDetailVm: pathVm,
                todoFilterSearchVm: root.todoFilterSearchVm,
                mainViewModel: root.mainViewModel
            })
            if (content.item)
                content.item.forceActiveFocus()
            return
        }
        LearningPathHostPages.show(content, state, noConnection, false, {})
    }

    Connections {
        target: pathVm
        function onViewStateChanged() { root.showState() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0

        Loader {
            id: content
            objectName: "dataContent"
            anchors.fill: parent
            focus: true
            Component.onCompleted: root.showState()
        }
        Connections {
            target: content.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.dismissRequested() }
            function onDismiss() { root.dismissRequested() }
            function onAction() { pathVm.retry(root.learningPathId) }
        }
        CourseBackButton {
            objectName: "dataBackButton"
            visible: pathVm.content === LearningPathPreviewDetailViewModel.Content.failure
            onTapped: root.dismissRequested()
        }
    }
}
