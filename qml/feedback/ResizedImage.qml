import QtQuick
import Velmora

// The round avatar of a discussion card.
Item {
    objectName: "avatar"
    implicitWidth: 40
    implicitHeight: 40

    AssetImage {
        anchors.fill: parent
        name: "user"
    }
}
