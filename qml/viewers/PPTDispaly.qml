import QtQuick
import Velmora

// The slides page: the office viewer's page of the slides file in the landscape web view, with a tap
// shield over the viewer's bottom-trailing corner (170 × 20) that answers with the "restrictedOption"
// toast for 2 s. While the page shows the device is turned to landscape; it goes back to portrait
// when the page goes. Kept out of captures when the server's content protection asks.
HideWithScreenshot {
    id: root

    // A Material, or its JSON object.
    property var material
    // The toast is showing (false when the page is made; the shield's taps and the toast's dismissal
    // change it).
    property bool showToast: false
    readonly property alias model: slides
    readonly property alias landscapeView: landscape

    // The back control: the card pops the page.
    signal dismissRequested()

    objectName: "pptDispaly"
    implicitWidth: 844
    implicitHeight: 390
    protect: MediaRules.preventScreenshotScreenrecord()
    isAlertNeeded: true

    SlidesPageModel {
        id: slides
        material: root.material
    }
    Component.onCompleted: {
        slides.appeared()
        if (showToast)
            slides.shieldTapped()
    }
    Connections {
        target: slides
        function onShowToastChanged() { root.showToast = slides.showToast }
    }
    Component.onDestruction: slides.disappeared()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }
    LandscapeWebView {
        id: landscape
        anchors.fill: parent
        urlString: slides.viewerAddress
        onDismissRequested: root.dismissRequested()
    }
    Rectangle {
        objectName: "tapShield"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 170
        height: 20
        color: Theme.grayColor
        opacity: 0.02
        // Taps there flip the toast and never reach the viewer.
        MouseArea {
            objectName: "shieldTap"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: slides.shieldTapped()
            onWheel: wheel => wheel.accepted = true
        }
    }
    ToastAlert {
        objectName: "restrictedToast"
        position: "top"
        text: qsTrId("restrictedOption")
        duration: 2000
        isPresented: slides.showToast
        onDismissed: slides.toastDismissed()
    }
}
