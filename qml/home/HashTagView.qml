import QtQuick
import Velmora

// The hash-tag chip of a subscribed feed item.
Rectangle {
    objectName: "hashTagView"
    implicitWidth: 30
    implicitHeight: 30
    radius: 10
    color: Theme.neutralsBase0

    AssetImage {
        anchors.centerIn: parent
        width: 20
        height: 20
        name: "hashTag"
    }
}
