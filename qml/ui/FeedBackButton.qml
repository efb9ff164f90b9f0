pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// A filled action with a soft shadow around the fill (the title casts none).
ActionButtonBase {
    id: root

    property string title
    property color foregroundColor: Theme.neutralsBase0

    background: [
        // A 2-point blur of black at 33 %, drawn as rings that fade outwards.
        Repeater {
            model: 3
            Rectangle {
                required property int index
                anchors.fill: parent
                anchors.margins: -(index + 1) * 0.75
                radius: root.cornerRadius + (index + 1) * 0.75
                color: "transparent"
                border.width: 0.75
                border.color: Qt.rgba(0, 0, 0, 0.33 * (3 - index) / 3)
            }
        },
        Rectangle {
            objectName: "buttonFill"
            anchors.fill: parent
            radius: root.cornerRadius
            color: Theme.primary
        }
    ]

    Text {
        objectName: "title"
        textFormat: Text.PlainText
        width: Math.min(implicitWidth, root.width - 24)
        elide: Text.ElideRight
        text: root.title
        font: TextStyle.contentRegular16
        color: root.foregroundColor
    }
}
