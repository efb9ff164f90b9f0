import QtQuick
import Velmora

// What an assign sheet shows of its list: the loading animation, the error page with its retry, or the
// kind's form once the entries are here. The form is made afresh each time the list arrives, so a
// reloaded list starts a new form. The container starts the load on every appearance.
FocusScope {
    id: root

    required property AssignTodoUserListViewModel assignTodoVm
    property int kind: AssignTodoUserListViewModel.Kind.event
    property int itemId: 0
    property string imageUrl: ""
    property string courseName: ""
    property bool isdarkMode: false

    signal dismissRequested()

    focus: true

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    LoadingAnimationView {
        objectName: "assignLoading"
        anchors.fill: parent
        visible: root.assignTodoVm.showsLoading
    }

    ErrorView {
        objectName: "assignError"
        anchors.fill: parent
        anchors.bottomMargin: 26
        visible: root.assignTodoVm.showsFailure
        focus: visible
        heading: root.assignTodoVm.failureHeading
        message: root.assignTodoVm.failureMessage
        onAction: root.assignTodoVm.retry(root.kind, root.itemId)
        Keys.onEscapePressed: root.dismissRequested()
    }

    // The kind's form, made from its file each time the list arrives (Qt 6.4 will not make a bound
    // inline component inside a loader).
    Loader {
        id: formLoader
        objectName: "assignFormLoader"
        anchors.fill: parent
        focus: true
        active: root.assignTodoVm.showsForm
        function make() {
            const file = root.kind === AssignTodoUserListViewModel.Kind.course ? "AssignAsTodoCourseView.qml"
                       : root.kind === AssignTodoUserListViewModel.Kind.snippet ? "AssignAsTodoSnippetView.qml"
                                                                               : "AssignAsTodoEventView.qml"
            formLoader.setSource(file, {
                assignTodoVm: root.assignTodoVm,
                itemId: root.itemId,
                imageUrl: root.imageUrl,
                courseName: root.courseName,
                isdarkMode: root.isdarkMode
            })
        }
        onActiveChanged: if (active) make()
        Component.onCompleted: if (active) make()
        onLoaded: (formLoader.item as Item).forceActiveFocus()
    }
    Connections {
        target: formLoader.item
        ignoreUnknownSignals: true
        function onDismissRequested() { root.dismissRequested() }
    }

    Keys.onEscapePressed: root.dismissRequested()
}
