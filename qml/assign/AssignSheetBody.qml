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
    readonly property Item form: formLoader.item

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

    Loader {
        id: formLoader
        objectName: "assignFormLoader"
        anchors.fill: parent
        focus: true
        active: root.assignTodoVm.showsForm
        sourceComponent: root.kind === AssignTodoUserListViewModel.Kind.course ? courseForm
                       : root.kind === AssignTodoUserListViewModel.Kind.snippet ? snippetForm : eventForm
        onLoaded: item.forceActiveFocus()
    }
    Connections {
        target: formLoader.item
        ignoreUnknownSignals: true
        function onDismissRequested() { root.dismissRequested() }
    }
    Component {
        id: courseForm
        AssignAsTodoCourseView {
            assignTodoVm: root.assignTodoVm
            courseId: root.itemId
            imageUrl: root.imageUrl
            courseName: root.courseName
            isdarkMode: root.isdarkMode
        }
    }
    Component {
        id: eventForm
        AssignAsTodoEventView {
            assignTodoVm: root.assignTodoVm
            eventId: root.itemId
            isdarkMode: root.isdarkMode
        }
    }
    Component {
        id: snippetForm
        AssignAsTodoSnippetView {
            assignTodoVm: root.assignTodoVm
            snippetId: root.itemId
            isdarkMode: root.isdarkMode
        }
    }

    Keys.onEscapePressed: root.dismissRequested()
}
