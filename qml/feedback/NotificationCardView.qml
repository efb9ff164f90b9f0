import QtQuick
import Velmora

// One discussion card: the title (two lines at most) above the author's avatar, name and date, on a
// white rounded card with a soft shadow. An empty name or date leaves its place empty.
Item {
    id: root
    objectName: "notificationCard"

    // A Survey.
    property var notification

    implicitHeight: column.implicitHeight + 32

    Rectangle {
        objectName: "shadow"
        anchors.fill: parent
        anchors.margins: -2
        radius: 22
        color: Qt.rgba(0, 0, 0, 0.08)
    }
    Rectangle {
        anchors.fill: parent
        radius: 20
        color: "white"
        clip: true

        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 4
            NotificationText {
                objectName: "cardTitle"
                width: parent.width
                title: root.notification ? root.notification.title : ""
                size: 20
                color: "black"
            }
            Row {
                spacing: 6
                ResizedImage {
                    anchors.verticalCenter: parent.verticalCenter
                }
                NotificationText {
                    objectName: "cardName"
                    anchors.verticalCenter: parent.verticalCenter
                    title: root.notification ? root.notification.name : ""
                    size: 18
                    color: "grey"
                }
                NotificationText {
                    objectName: "cardDate"
                    anchors.verticalCenter: parent.verticalCenter
                    title: root.notification ? root.notification.date : ""
                    size: 18
                    color: "grey"
                }
            }
        }
    }
}
