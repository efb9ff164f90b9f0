import QtQuick
import Velmora

// The banner that says a new code went out. It stays `duration` milliseconds or until tapped, then
// reports `dismissed`.
Rectangle {
    id: root

    property bool shown: false
    property string text
    property int duration: 3000

    signal dismissed()

    visible: shown
    z: 9
    width: parent ? parent.width - 32 : implicitWidth
    height: label.implicitHeight + 24
    radius: 10
    color: Theme.base1

    onShownChanged: if (shown) lifetime.restart(); else lifetime.stop()

    Text {
        id: label
        objectName: "toastText"
        textFormat: Text.PlainText
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 24
        wrapMode: Text.WordWrap
        text: root.text
        font: TextStyle.contentRegular16
        color: Theme.secondary100
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.dismissed()
    }
    Timer {
        id: lifetime
        objectName: "lifetime"
        interval: root.duration
        onTriggered: root.dismissed()
    }
}
