import QtQuick
import Velmora

// The SCORM page: the package's launch address, as stored, in the SCORM web view. Its scripts stay
// on their own origin and new windows open outside; the page says that they did, or that no browser
// could open them (with a retry). Kept out of captures when the server's content
// protection asks. It shows in the app's portrait orientation; its back button asks the card to pop
// it.
HideWithScreenshot {
    id: root

    // A Material, or its JSON object.
    property var material
    readonly property alias scormView: scorm
    readonly property alias viewModel: webModel

    signal dismissRequested()

    objectName: "scormDisplay"
    implicitWidth: 390
    implicitHeight: 844
    protect: MediaRules.preventScreenshotScreenrecord()
    isAlertNeeded: true

    MaterialCardModel {
        id: card
        kind: MaterialCardModel.Kind.scorm
        material: root.material
    }
    ScormWebviewModel {
        id: webModel
        url: card.url
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }
    Rectangle {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 56
        color: Theme.base0
        TopBarBackButton {
            objectName: "scormBackButton"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            onTapped: root.dismissRequested()
        }
    }
    ScormWebview {
        id: scorm
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        viewModel: webModel
    }
    // Loading, a failure with its retry, and the windows the package opened outside: the learner is
    // told where the package's reading went, or that no browser could show it.
    WebPageStatus {
        objectName: "scormPageStatus"
        anchors.fill: scorm
        load: webModel.load
    }
}
