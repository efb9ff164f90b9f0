import QtQuick
import QtQuick.Controls

// The first screen until the sign-in screens take its place.
Rectangle {
    id: root
    color: "#ffffff"
    objectName: "startScreen"

    property string productName: "Velmora"
    property string tagline: "Learning, wherever you are."

    Column {
        anchors.centerIn: parent
        spacing: 12

        Label {
            objectName: "productName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.productName
            font.pixelSize: 40
            font.bold: true
            color: "#1d3b8b"
        }
        Label {
            objectName: "tagline"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.tagline
            font.pixelSize: 16
            color: "#4b5563"
        }
    }
}
