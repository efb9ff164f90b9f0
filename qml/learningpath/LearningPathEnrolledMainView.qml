import QtQuick
import Velmora

// The path page by id (registry kind `learningPathEnrolledMain`): the enrolled page or the preview
// page, as the opener's `isEnrolled` says; a successful enrolment or leave switches the form and
// loads the path again. It loads the path each time it appears and shows, for the state: the loading
// animation, the failure page with its retry (saying that there is no connection when no answer
// came), the archived (400), restricted (422) or deleted page (404, any other status, the not-found
// outcome), each with its way back, or the page. It shares the view model it is lent (the root's for a
// push), else makes its own.
Item {
    id: root
    objectName: "learningPathEnrolledMain"

    property double learningPathId: 0
    property bool isEnrolled: false
    property bool backBool: false
    property string copyLinkHost: ""
    property bool initHasRun: false
    property LearningPathPreviewDetailViewModel learningPathPreviewDetailVm: null
    // What the root lends, handed on to the item screens.
    property QtObject todoFilterSearchVm: null
    property QtObject mainViewModel: null
    readonly property LearningPathPreviewDetailViewModel vm: root.learningPathPreviewDetailVm
                                                              ? root.learningPathPreviewDetailVm : ownVm
    readonly property alias content: content

    signal dismissRequested()

    LearningPathPreviewDetailViewModel {
        id: ownVm
    }

    function lent() {
        const objects = {}
        if (root.todoFilterSearchVm)
            objects.todoFilterSearchVm = root.todoFilterSearchVm
        if (root.mainViewModel)
            objects.mainViewModel = root.mainViewModel
        return objects
    }
    function load() { root.vm.getLPPreviewDetails(root.learningPathId) }

    Component.onCompleted: {
        load()
        initHasRun = true
    }

    Connections {
        target: root.vm
        function onPassUnEnrolled(value: bool) {
            if (!value)
                return
            root.load()
            root.isEnrolled = false
        }
        function onPassSelfEnrolled(value: bool) {
            if (!value)
                return
            root.load()
            root.isEnrolled = true
        }
        function onViewStateChanged() { root.showState() }
        function onLearningPathPreviewDataChanged() { root.showState() }
    }
    onIsEnrolledChanged: showState()

    property int shownState: -1
    property bool shownEnrolled: false
    property bool shownNoConnection: false

    function showState() {
        const state = root.vm.content
        const noConnection = root.vm.failureIsNoConnection
        if (state === LearningPathPreviewDetailViewModel.Content.page
                && shownState === state && shownEnrolled === root.isEnrolled && content.item) {
            // A new record for the page on screen: the page keeps its tab, its scroll and its flags.
            content.item.learningPathPreviewData = root.vm.learningPathPreviewData
            return
        }
        if (state === shownState && shownEnrolled === root.isEnrolled && noConnection === shownNoConnection)
            return
        shownState = state
        shownEnrolled = root.isEnrolled
        shownNoConnection = noConnection
        LearningPathHostPages.show(content, state, noConnection, root.isEnrolled, {
            learningPathPreviewDetailVm: root.vm,
            learningPathPreviewData: root.vm.learningPathPreviewData,
            lent: root.lent()
        })
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0

        Loader {
            id: content
            objectName: "pathContent"
            anchors.fill: parent
            focus: true
            Component.onCompleted: root.showState()
        }
        Connections {
            target: content.item
            ignoreUnknownSignals: true
            function onDismissRequested() {
                root.backBool = true
                root.dismissRequested()
            }
            function onDismiss() { root.dismissRequested() }
            function onAction() { root.load() }
        }
        CourseBackButton {
            objectName: "pathBackButton"
            visible: root.vm.content === LearningPathPreviewDetailViewModel.Content.failure
            onTapped: root.dismissRequested()
        }
        LoadingAnimationView {
            objectName: "pathBusy"
            anchors.fill: parent
            visible: root.vm.isLoading
        }
    }
}
