pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The instructors of an instructor-led course, one row each in the order received: the picture when
// there is one, the name over the label "Instructor" (in the device's language), and the description
// when there is one. An empty list shows the card with no rows.
Rectangle {
    id: root
    objectName: "iltInstructorAboutSection"

    property var instructors: []
    property string instructorLabel: "Instructor"

    implicitWidth: 343
    implicitHeight: column.implicitHeight + 40
    radius: 8
    color: Theme.named("neutralsBase0")

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        Repeater {
            model: root.instructors
            delegate: ColumnLayout {
                id: row
                required property var modelData
                objectName: "instructorRow"
                Layout.fillWidth: true
                spacing: 8

                RowLayout {
                    spacing: 10
                    ImageWithURL {
                        objectName: "instructorPicture"
                        visible: (row.modelData.image ?? "") !== ""
                        Layout.preferredWidth: 50
                        Layout.preferredHeight: 50
                        address: row.modelData.image ?? ""
                        fillMode: PictureItem.Stretch
                    }
                    ColumnLayout {
                        spacing: 2
                        Text {
                            objectName: "instructorName"
                            textFormat: Text.PlainText
                            text: row.modelData.name ?? ""
                            font: TextStyle.captionSemiBold
                            color: Theme.neutralsBase1
                        }
                        Text {
                            objectName: "instructorLabel"
                            textFormat: Text.PlainText
                            text: root.instructorLabel
                            font: TextStyle.captionRegular
                            color: Theme.named("neutrals700")
                        }
                    }
                    Item { Layout.fillWidth: true }
                }
                Text {
                    objectName: "instructorDescription"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: row.modelData.description !== undefined
                    text: row.modelData.description ?? ""
                    font: TextStyle.contentRegular16
                    color: Theme.named("neutrals800")
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
