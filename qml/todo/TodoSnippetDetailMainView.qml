import QtQuick
import Velmora

// The screen of a snippet to-do (registry kind `todoSnippetDetailMain`), from a snippet to-do card.
// Stage 1 loads the to-do's details; once they are here, stage 2 (SnippetDetailsTodo) loads the snippet
// they name. Each stage shows the loading animation, its body, the error page whose "refresh" loads
// that stage again, the empty page or the deleted snippet's page. Escape goes back.
FocusScope {
    id: root
    objectName: "todoSnippetDetailMain"

    property var todoSnippetDetail: null
    property bool showDetailView: true
    // The host's activity form view model, which the completion block reads.
    property QtObject todoAddActivityVM: null
    // The screen's rules and view models; the tour hands in one it has filled, and then asks nothing.
    property TodoSnippetDetailModel screen: ownScreen
    property bool loadsOnAppear: true
    readonly property alias content: content

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 844
    focus: true

    TodoSnippetDetailModel {
        id: ownScreen
        todoSnippetDetail: root.todoSnippetDetail
    }
    Connections {
        target: root.screen
        function onDismissRequested() { root.dismissRequested() }
        function onTodoStageChanged() { root.showStage() }
    }

    function showStage() {
        if (root.screen.todoStage === TodoSnippetDetailModel.Stage.body && !stage2.item)
            stage2.setSource("SnippetDetailsTodo.qml", {
                screen: root.screen,
                showDetailView: root.showDetailView,
                todoAddActivityVM: root.todoAddActivityVM
            })
    }

    onVisibleChanged: if (visible) root.forceActiveFocus()
    Component.onCompleted: {
        root.showStage()
        root.forceActiveFocus()
        if (root.loadsOnAppear)
            root.screen.appear()
    }

    Keys.onEscapePressed: root.screen.back()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    Item {
        id: content
        objectName: "todoSnippetContent"
        anchors.fill: parent

        LoadingAnimationView {
            objectName: "todoSnippetLoading"
            anchors.fill: parent
            visible: root.screen.todoStage === TodoSnippetDetailModel.Stage.loading
        }
        ErrorView {
            objectName: "todoSnippetFailure"
            anchors.fill: parent
            anchors.bottomMargin: 26
            visible: root.screen.todoStage === TodoSnippetDetailModel.Stage.failure
            error: root.screen.todoDetailVm.viewStateMessage
            onAction: root.screen.retryTodo()
        }
        ErrorDeletedSnippet {
            objectName: "todoSnippetDeleted"
            anchors.fill: parent
            visible: root.screen.todoStage === TodoSnippetDetailModel.Stage.deleted
            onDismiss: root.screen.back()
        }
        EmptyDataErrorView {
            objectName: "todoSnippetEmpty"
            anchors.fill: parent
            visible: root.screen.todoStage === TodoSnippetDetailModel.Stage.empty
            heading: qsTrId("noSnippetFound")
        }
        Loader {
            id: stage2
            objectName: "snippetStage"
            anchors.fill: parent
            visible: root.screen.todoStage === TodoSnippetDetailModel.Stage.body
        }
        // The loading, error and empty pages have no way back of their own.
        CourseBackButton {
            objectName: "todoSnippetBackButton"
            visible: root.screen.todoStage === TodoSnippetDetailModel.Stage.failure
                     || root.screen.todoStage === TodoSnippetDetailModel.Stage.empty
                     || root.screen.todoStage === TodoSnippetDetailModel.Stage.loading
            onTapped: root.screen.back()
        }
    }
}
