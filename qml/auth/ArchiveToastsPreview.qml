import QtQuick
import Velmora

// The content toasts over an empty screen, as the root view shows them.
Rectangle {
    implicitWidth: 390
    implicitHeight: 844
    color: Theme.viewBackground

    ArchiveToasts {
        anchors.fill: parent
    }
}
