pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The discussion list: one card per entry of `surveys`, in order, on white rows. Nothing loads here;
// it shows what it is given (nothing by default). No screen opens it.
Rectangle {
    id: root
    objectName: "discussionList"

    // Survey records.
    property var surveys: []

    color: Theme.base0

    ListView {
        id: list
        objectName: "discussionRows"
        anchors.fill: parent
        clip: true
        spacing: 8
        topMargin: 8
        bottomMargin: 8
        model: root.surveys
        delegate: Rectangle {
            required property var modelData
            width: list.width
            height: card.height + 16
            color: Theme.base0
            NotificationCardView {
                id: card
                x: 16
                y: 8
                width: parent.width - 32
                notification: parent.modelData
            }
        }
    }
}
