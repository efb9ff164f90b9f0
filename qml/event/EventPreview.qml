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
    readonly property EventPreviewScreenModel screen: screen
    readonly property alias content: content

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 844
    focus: true

    EventPreviewScreenModel {
        id: screen
        eventId: root.eventId
        onDismissRequested: root.dismissRequested()
    }

    // The host's meaning of appearance: shown, and shown again when a screen on top closes.
    onVisibleChanged: if (visible) screen.appear()
    Component.onCompleted: if (visible) screen.appear()

    Keys.onEscapePressed: screen.back()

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
            onLeftButton: screen.back()
        }

        Loader {
            id: content
            objectName: "eventContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: {
                switch (screen.page) {
                case EventPreviewScreenModel.Page.body: return body
                case EventPreviewScreenModel.Page.failure: return failure
                case EventPreviewScreenModel.Page.deleted: return deleted
                case EventPreviewScreenModel.Page.empty: return empty
                default: return loading
                }
            }
        }
    }

    Component {
        id: loading
        LoadingAnimationView { objectName: "eventLoading" }
    }
    Component {
        id: failure
        ErrorView {
            objectName: "eventFailure"
            error: screen.preview.viewStateMessage
            onAction: screen.retry()
        }
    }
    Component {
        id: deleted
        ErrorDeletedEvent {
            objectName: "eventDeleted"
            onDismiss: screen.back()
        }
    }
    Component {
        id: empty
        EmptyDataErrorView {
            objectName: "eventEmpty"
            heading: screen.preview.viewStateMessage
        }
    }
    Component {
        id: body
        HideWithScreenshot {
            protect: MediaRules.preventScreenshotScreenrecord()
            isAlertNeeded: true
            EventPreviewDetailView {
                anchors.fill: parent
                screen: root.screen
            }
        }
    }
}
