import QtQuick
import QtQuick.Layouts
import Velmora

// The screen of an event to-do (registry kind `todoEventDetailMain`), from an event to-do card or an
// "event_assigned" push. Under the top bar: the loading animation, the event with its to-do, the error
// page whose "refresh" loads again, the empty page, or the deleted event's page (404, 400, 422, a
// to-do naming no event). The event is asked for each time the screen comes into view; the to-do's
// details once the event is there. Escape and the top bar go back.
FocusScope {
    id: root
    objectName: "todoEventDetailMain"

    property var todoData: null
    property bool showDetailView: true
    // The screen's rules and view models; the tour hands in one it has filled, and then asks nothing.
    property TodoEventDetailModel screen: ownScreen
    property bool loadsOnAppear: true
    readonly property alias content: content

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 844
    focus: true

    TodoEventDetailModel {
        id: ownScreen
        todoData: root.todoData
    }
    Connections {
        target: root.screen
        function onDismissRequested() { root.dismissRequested() }
        function onPageChanged() { root.showBody() }
    }

    function showBody() {
        if (root.screen.page === TodoEventDetailModel.Page.body && !body.item)
            body.setSource("TodoEventDetailsView.qml", { screen: root.screen })
    }

    onVisibleChanged: {
        if (!visible)
            return
        root.forceActiveFocus()
        if (root.loadsOnAppear)
            root.screen.appear()
    }
    Component.onCompleted: {
        root.showBody()
        if (!visible)
            return
        root.forceActiveFocus()
        if (root.loadsOnAppear)
            root.screen.appear()
    }

    Keys.onEscapePressed: root.screen.back()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    // The whole screen, top bar included, lies under the capture guard.
    HideWithScreenshot {
        anchors.fill: parent
        protect: MediaRules.preventScreenshotScreenrecord()
        isAlertNeeded: true

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            TodoNavigationBar {
                objectName: "todoEventTopBar"
                Layout.fillWidth: true
                title: qsTrId("event")
                onLeftButton: root.screen.back()
            }

            Item {
                id: content
                objectName: "todoEventContent"
                Layout.fillWidth: true
                Layout.fillHeight: true

                LoadingAnimationView {
                    objectName: "todoEventLoading"
                    anchors.fill: parent
                    visible: root.screen.page === TodoEventDetailModel.Page.loading
                }
                ErrorView {
                    objectName: "todoEventFailure"
                    anchors.fill: parent
                    anchors.bottomMargin: 26
                    visible: root.screen.page === TodoEventDetailModel.Page.failure
                    error: root.screen.preview.viewStateMessage
                    onAction: root.screen.retry()
                }
                ErrorDeletedEvent {
                    objectName: "todoEventDeleted"
                    anchors.fill: parent
                    visible: root.screen.page === TodoEventDetailModel.Page.deleted
                    onDismiss: root.screen.back()
                }
                EmptyDataErrorView {
                    objectName: "todoEventEmpty"
                    anchors.fill: parent
                    visible: root.screen.page === TodoEventDetailModel.Page.empty
                    heading: qsTrId("noEventFound")
                }
                Loader {
                    id: body
                    objectName: "todoEventBody"
                    anchors.fill: parent
                    visible: root.screen.page === TodoEventDetailModel.Page.body
                }
            }
        }
    }
}
