import QtQuick
import Velmora

// A path shown only in its un-enrolled form (registry kind `learningPathUnEnrolledMain`; nothing opens
// it yet): it loads the path each time it appears and after a leave, and shows the preview page (which
// opens the enrolled form itself after an enrolment), or the loading, failure and status pages.
Item {
    id: root
    objectName: "learningPathUnEnrolledMain"

    property double learningPathId: 0
    property string copyLinkHost: ""
    property LearningPathPreviewDetailViewModel learningPathPreviewDetailVm: null
    property QtObject todoFilterSearchVm: null
    property QtObject mainViewModel: null
    readonly property LearningPathPreviewDetailViewModel vm: root.learningPathPreviewDetailVm
                                                              ? root.learningPathPreviewDetailVm : ownVm
    readonly property alias content: content

    signal dismissRequested()

    LearningPathPreviewDetailViewModel {
        id: ownVm
    }

    function load() { root.vm.getLPPreviewDetails(root.learningPathId) }
    Component.onCompleted: load()

    property int shownState: -1
    property bool shownNoConnection: false

    function showState() {
        const state = root.vm.content
        const noConnection = root.vm.failureIsNoConnection
        if (state === LearningPathPreviewDetailViewModel.Content.page && shownState === state && content.item) {
            content.item.learningPathPreviewData = root.vm.learningPathPreviewData
            return
        }
        if (state === shownState && noConnection === shownNoConnection)
            return
        shownState = state
        shownNoConnection = noConnection
        LearningPathHostPages.show(content, state, noConnection, false, {
            learningPathPreviewDetailVm: root.vm,
            learningPathPreviewData: root.vm.learningPathPreviewData,
            isEnrolled: true,
            pushesOnEnrol: true
        })
    }

    Connections {
        target: root.vm
        function onPassUnEnrolled(value: bool) {
            if (value)
                root.load()
        }
        function onViewStateChanged() { root.showState() }
        function onLearningPathPreviewDataChanged() { root.showState() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0

        Loader {
            id: content
            objectName: "unEnrolledContent"
            anchors.fill: parent
            focus: true
            Component.onCompleted: root.showState()
        }
        Connections {
            target: content.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.dismissRequested() }
            function onDismiss() { root.dismissRequested() }
            function onAction() { root.load() }
        }
        CourseBackButton {
            objectName: "unEnrolledBackButton"
            visible: root.vm.content === LearningPathPreviewDetailViewModel.Content.failure
            onTapped: root.dismissRequested()
        }
        LoadingAnimationView {
            anchors.fill: parent
            visible: root.vm.isLoading
        }
    }
}
