import QtQuick
import Velmora

// The screen of one learning-activity to-do (registry kind `todoActivityDetailMain`), from a to-do
// card, a push or a learning path. It works on the host's detail view model when it is handed one,
// else on its own; it loads once, reloads its own id when the page asks, and shows the loading
// animation, the page, the error page (whose "refresh" loads again) or the empty page.
Item {
    id: root
    objectName: "todoActivityDetailMain"
    // Escape is the screen's back, from wherever its keys are.
    Keys.onEscapePressed: root.dismissRequested()

    property double todoActivityId: 0
    property var todoActivityData: null
    property bool showDetailView: true
    property bool showPopUp: false
    property bool fromLearningPath: false
    // The host's view models.
    property QtObject todoActivityDetailVm: null
    property QtObject todoAddActivityVM: null
    property QtObject deleteTodoViewModel: null
    property QtObject todoFilterSearchVm: null
    property QtObject todoTagsVM: null
    property QtObject docVM: null

    readonly property TodoDetailsViewModel detailVm: loader.todoDetailVm
    readonly property alias content: content

    signal dismissRequested()

    TodoActivityDetailLoad {
        id: loader
        hostDetailVm: root.todoActivityDetailVm as TodoDetailsViewModel
        todoActivityId: root.todoActivityId
        fromLearningPath: root.fromLearningPath
    }

    Component.onCompleted: {
        loader.appear()
        root.showState()
    }

    property int shownState: -1

    function showState() {
        const state = loader.content
        if (state === root.shownState)
            return
        root.shownState = state
        switch (state) {
        case TodoActivityDetailLoad.Page:
            content.setSource("TodoActivityDetailView.qml", {
                todoDetailVm: root.detailVm,
                todoAddActivityVM: root.todoAddActivityVM,
                deleteTodoViewModel: root.deleteTodoViewModel,
                todoFilterSearchVm: root.todoFilterSearchVm,
                todoTagsVM: root.todoTagsVM,
                docVM: root.docVM,
                showPopUp: root.showPopUp,
                fromLearningPath: root.fromLearningPath
            })
            break
        case TodoActivityDetailLoad.Failure:
            content.setSource("ErrorView.qml", { objectName: "activityFailure" })
            break
        case TodoActivityDetailLoad.Empty:
            content.setSource("EmptyDataErrorView.qml", {
                objectName: "activityEmpty", heading: qsTrId("noActivityMessage")
            })
            break
        default:
            content.setSource("LoadingAnimationView.qml", { objectName: "activityLoading" })
            break
        }
        if (content.item)
            (content.item as Item).forceActiveFocus()
    }

    Connections {
        target: loader
        function onContentChanged() { root.showState() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0

        Loader {
            id: content
            objectName: "activityContent"
            anchors.fill: parent
        }
        Connections {
            target: content.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.dismissRequested() }
            function onAction() { loader.retry() }
        }
        // The error and empty pages have no way back of their own.
        CourseBackButton {
            objectName: "activityBackButton"
            visible: root.shownState === TodoActivityDetailLoad.Failure
                     || root.shownState === TodoActivityDetailLoad.Empty
            onTapped: root.dismissRequested()
        }
    }
}
