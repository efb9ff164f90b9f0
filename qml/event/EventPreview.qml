import QtQuick
import QtQuick.Layouts
import Velmora

// One event by its id (registry kind `eventPreview`), from the Browse and feed cards, the topic page,
// the search and a link. Another platform's link never reaches it: the link landing shows the deleted
// page itself. Under the top bar: the loading animation, the body, the failure page with retry, the
// empty page, or the deleted page (404, 400, 422, no such event). The event is asked for each time the
// screen comes into view; Escape and the top bar go back.
FocusScope {
    id: root
    objectName: "eventPreview"

    property double eventId: 0
    property string copyLinkHost: ""
    // The screen's rules and view models; the tour hands in one it has filled, and then asks nothing.
    property EventPreviewScreenModel screen: ownScreen
    property bool loadsOnAppear: true
    readonly property alias content: content

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 844
    focus: true

    EventPreviewScreenModel {
        id: ownScreen
        eventId: root.eventId
    }
    Connections {
        target: root.screen
        function onDismissRequested() { root.dismissRequested() }
        function onPageChanged() { root.showBody() }
    }

    function showBody() {
        if (root.screen.page === EventPreviewScreenModel.Page.body && !body.item)
            body.setSource("EventPreviewDetailView.qml", { screen: root.screen })
    }

    // The host's meaning of appearance: shown, and shown again when a screen on top closes. Shown, the
    // screen takes the keys, so that Escape goes back however it was opened (a link's landing, a card's
    // cover).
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

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        EventNavigationBar {
            objectName: "eventTopBar"
            Layout.fillWidth: true
            title: qsTrId("back")
            onLeftButton: root.screen.back()
        }

        Item {
            id: content
            objectName: "eventContent"
            Layout.fillWidth: true
            Layout.fillHeight: true

            LoadingAnimationView {
                objectName: "eventLoading"
                anchors.fill: parent
                visible: root.screen.page === EventPreviewScreenModel.Page.loading
            }
            ErrorView {
                objectName: "eventFailure"
                anchors.fill: parent
                visible: root.screen.page === EventPreviewScreenModel.Page.failure
                error: root.screen.preview.viewStateMessage
                onAction: root.screen.retry()
            }
            ErrorDeletedEvent {
                objectName: "eventDeleted"
                anchors.fill: parent
                visible: root.screen.page === EventPreviewScreenModel.Page.deleted
                onDismiss: root.screen.back()
            }
            EmptyDataErrorView {
                objectName: "eventEmpty"
                anchors.fill: parent
                visible: root.screen.page === EventPreviewScreenModel.Page.empty
                heading: root.screen.preview.viewStateMessage
            }
            // The body is made once there is an event to show, under the capture guard.
            HideWithScreenshot {
                anchors.fill: parent
                visible: root.screen.page === EventPreviewScreenModel.Page.body
                protect: MediaRules.preventScreenshotScreenrecord()
                isAlertNeeded: true
                Loader {
                    id: body
                    objectName: "eventBody"
                    anchors.fill: parent
                }
            }
        }
    }
}
