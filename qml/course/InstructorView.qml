pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The instructors tab of an enrolled course: one card per instructor, in the course's order, with
// the picture (or a placeholder), the name and what the course says of them. No instructors: an empty
// page.
Flickable {
    id: root
    objectName: "instructorView"

    // Each a map of "name", "image" and "about" (texts; empty when absent).
    property var instructors: []

    contentHeight: cards.implicitHeight + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: cards
        x: 16
        y: 16
        width: root.width - 32
        spacing: 12

        Repeater {
            model: root.instructors

            Rectangle {
                id: card
                required property var modelData
                required property int index
                objectName: "instructor" + index
                width: cards.width
                height: Math.max(64, texts.implicitHeight) + 24
                radius: 8
                color: Theme.base0
                border.width: 1
                border.color: Theme.named("neutrals100")
                Accessible.role: Accessible.StaticText
                Accessible.name: card.modelData.name

                WebPicture {
                    id: picture
                    x: 12
                    y: 12
                    width: 64
                    height: 64
                    cornerRadius: 32
                    source: card.modelData.image
                    placeholderName: "avatar.jpg"
                    fillMode: Image.PreserveAspectCrop
                }
                Column {
                    id: texts
                    anchors.left: picture.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    y: 12
                    spacing: 4
                    Text {
                        objectName: "instructorName"
                        width: parent.width
                        text: card.modelData.name
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextStyle.captionSemiBold
                        color: Theme.neutralsBase1
                    }
                    Text {
                        objectName: "instructorAbout"
                        width: parent.width
                        visible: text !== ""
                        text: card.modelData.about
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextStyle.captionRegular
                        color: Theme.named("neutrals500")
                    }
                }
            }
        }
    }
}
