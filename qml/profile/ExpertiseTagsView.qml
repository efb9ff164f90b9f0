import QtQuick
import Velmora

// One expertise tag: its name and, when it has one, a star and the rating, in a capsule.
Rectangle {
    id: root

    property string name
    property int rating: 0

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 12
    radius: height / 2
    color: Theme.neutrals100

    Row {
        id: row
        x: 10
        y: 6
        spacing: 10

        Text {
            objectName: "name"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 200)
            text: root.name
            font: TextStyle.captionRegular
            color: Theme.neutrals700
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Rectangle {
            visible: root.rating !== 0
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 21
            color: Theme.neutrals200
        }
        Row {
            visible: root.rating !== 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                textFormat: Text.PlainText
                width: 16
                height: 16
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: "\u2605"
                font.pixelSize: 14
                color: Theme.warning300
            }
            Text {
                objectName: "rating"
                textFormat: Text.PlainText
                text: root.rating
                font: TextStyle.captionRegular
                color: Theme.neutrals700
            }
        }
    }
}
