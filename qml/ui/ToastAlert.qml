import QtQuick
import Velmora

// A short banner at the top of the screen. It appears when `isPresented` turns true, stays for
// `duration` milliseconds unless tapped, and then emits `dismissed` so that its owner clears the flag.
// Raising the flag again while the banner is up shows no second banner.
Item {
    id: root

    property bool isPresented: false
    property string text
    property int duration: 2000
    readonly property bool shown: d.shown

    signal dismissed()

    implicitWidth: banner.implicitWidth
    implicitHeight: banner.implicitHeight
    visible: d.shown

    function present() {
        if (d.shown)
            return
        d.shown = true
        timer.restart()
    }
    function finish() {
        if (!d.shown)
            return
        d.shown = false
        timer.stop()
        root.dismissed()
    }

    onIsPresentedChanged: {
        if (isPresented) {
            present()
        } else {
            d.shown = false
            timer.stop()
        }
    }
    Component.onCompleted: if (isPresented) present()

    QtObject {
        id: d
        property bool shown: false
    }
    Timer {
        id: timer
        interval: root.duration
        onTriggered: root.finish()
    }

    Rectangle {
        id: banner
        objectName: "banner"
        anchors.fill: parent
        implicitWidth: Math.min(label.implicitWidth + 32, 358)
        implicitHeight: label.implicitHeight + 24
        radius: 12
        color: Theme.neutralsBase1

        Text {
            id: label
            objectName: "toastText"
            anchors.fill: parent
            anchors.margins: 12
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            text: root.text
            color: Theme.neutralsBase0
            font: TextStyle.contentRegular16
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        TapHandler {
            onTapped: root.finish()
        }
    }
}
