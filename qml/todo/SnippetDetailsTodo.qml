import QtQuick
import Velmora

// Stage 2 of the snippet to-do: the snippet named by the loaded details, then its page
// (TodoSnippetDetailsView); the loading animation, the error page whose "refresh" loads the snippet
// again, the empty page, or the deleted snippet's page (404, 400, details naming no snippet).
Item {
    id: root
    objectName: "snippetDetailsTodo"

    required property TodoSnippetDetailModel screen
    property bool showDetailView: true
    property QtObject todoAddActivityVM: null

    function showPage() {
        if (root.screen.snippetStage === TodoSnippetDetailModel.Stage.body && !page.item)
            page.setSource("TodoSnippetDetailsView.qml", {
                screen: root.screen,
                todoAddActivityVM: root.todoAddActivityVM
            })
    }
    Connections {
        target: root.screen
        function onSnippetStageChanged() { root.showPage() }
    }
    Component.onCompleted: root.showPage()

    LoadingAnimationView {
        objectName: "snippetLoading"
        anchors.fill: parent
        visible: root.screen.snippetStage === TodoSnippetDetailModel.Stage.loading
    }
    ErrorView {
        objectName: "snippetFailure"
        anchors.fill: parent
        anchors.bottomMargin: 26
        visible: root.screen.snippetStage === TodoSnippetDetailModel.Stage.failure
        error: root.screen.snippetLoader.viewStateMessage
        onAction: root.screen.retrySnippet()
    }
    ErrorDeletedSnippet {
        objectName: "snippetDeleted"
        anchors.fill: parent
        visible: root.screen.snippetStage === TodoSnippetDetailModel.Stage.deleted
        onDismiss: root.screen.back()
    }
    EmptyDataErrorView {
        objectName: "snippetEmpty"
        anchors.fill: parent
        visible: root.screen.snippetStage === TodoSnippetDetailModel.Stage.empty
        heading: qsTrId("noSnippetFound")
    }
    Loader {
        id: page
        objectName: "snippetPage"
        anchors.fill: parent
        visible: root.screen.snippetStage === TodoSnippetDetailModel.Stage.body
    }
    CourseBackButton {
        objectName: "snippetBackButton"
        visible: root.screen.snippetStage === TodoSnippetDetailModel.Stage.failure
                 || root.screen.snippetStage === TodoSnippetDetailModel.Stage.empty
                 || root.screen.snippetStage === TodoSnippetDetailModel.Stage.loading
        onTapped: root.screen.back()
    }
}
