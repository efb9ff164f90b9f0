import QtQuick
import Velmora

// The app's one toast: a short banner that appears `delay` ms after `isPresented` turns true, stays
// for `duration` ms unless tapped, and then emits `dismissed` so that its owner clears the flag.
// Raising the flag again while the banner waits or shows gives no second banner. The times run on the
// app's clock (ToastTiming). `kind` picks the colours, `icon` an optional picture before the text, and
// `position` whether the owner lays the banner out ("inline") or it sits at the top or bottom of its
// parent.
Item {
    id: root

    property bool isPresented: false
    property string text
    property int duration: 2000
    property int delay: 0
    // "neutral", "success", "failure", "warning" (priorityHigh), "system" (the system grey) or "notice"
    // (base1 behind secondary100, the events' refusals).
    property string kind: "neutral"
    // An asset name; empty shows no picture.
    property string icon
    // "inline", "top" or "bottom".
    property string position: "inline"
    property real edgeMargin: 16
    readonly property bool shown: timing.shown

    signal dismissed()

    implicitWidth: banner.implicitWidth
    implicitHeight: banner.implicitHeight
    visible: timing.shown

    Binding {
        target: root
        property: "x"
        when: root.position !== "inline" && root.parent !== null
        value: root.parent ? (root.parent.width - root.width) / 2 : 0
    }
    Binding {
        target: root
        property: "y"
        when: root.position !== "inline" && root.parent !== null
        value: !root.parent ? 0 : root.position === "top" ? root.edgeMargin
                                                          : root.parent.height - root.height - root.edgeMargin
    }

    function present() { timing.present() }
    // Raised again while it shows: it stays, its time starting again.
    function restart() { timing.restart() }
    function finish() { timing.finish() }

    onIsPresentedChanged: {
        if (isPresented)
            timing.present()
        else
            timing.cancel()
    }
    Component.onCompleted: if (isPresented) timing.present()

    ToastTiming {
        id: timing
        objectName: "toastTiming"
        delay: root.delay
        duration: root.duration
        onDismissed: root.dismissed()
    }

    Rectangle {
        id: banner
        objectName: "banner"
        anchors.fill: parent
        // The picture and the gap after it.
        readonly property real iconSpace: root.icon !== "" ? 28 : 0
        implicitWidth: Math.min(label.implicitWidth + iconSpace + 32, 358)
        implicitHeight: Math.max(label.implicitHeight, root.icon !== "" ? 20 : 0) + 24
        radius: 12
        color: root.kind === "success" ? Theme.success
             : root.kind === "failure" ? Theme.error
             : root.kind === "warning" ? Theme.priorityHigh
             : root.kind === "system" ? Theme.grayColor
             : root.kind === "notice" ? Theme.base1 : Theme.neutralsBase1

        Item {
            id: content
            anchors.fill: parent
            anchors.margins: 12
            anchors.leftMargin: 16
            anchors.rightMargin: 16

            AssetImage {
                id: picture
                objectName: "toastIcon"
                visible: root.icon !== ""
                name: root.icon
                template: true
                tint: label.color
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                fillMode: Image.PreserveAspectFit
            }
            Text {
                id: label
                objectName: "toastText"
                textFormat: Text.PlainText
                x: banner.iconSpace
                width: content.width - x
                height: content.height
                text: root.text
                color: root.kind === "notice" ? Theme.secondary100 : Theme.neutralsBase0
                font: TextStyle.contentRegular16
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        TapHandler {
            onTapped: timing.finish()
        }
    }
}
