import QtQuick
import QtQuick.Layouts
import Velmora

// The course player's page of a session item: its name and schedule, where it takes place ("Online",
// or the venue with its address), its description and its instructors.
Rectangle {
    id: root

    // The current item: a Secondary, a SecondarySession or the JSON object of either.
    property var secondary

    readonly property SessionPageModel model: SessionPageModel {
        secondary: root.secondary
    }

    color: Theme.base0
    implicitWidth: 360
    implicitHeight: 640

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16
            visible: root.model.hasSession

            Text {
                objectName: "name"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.model.name
                font: TextStyle.heading3
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "schedule"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.model.schedule
                font: TextStyle.contentRegular16
                color: Theme.neutrals700
                wrapMode: Text.Wrap
            }
            Column {
                Layout.fillWidth: true
                spacing: 6
                Text {
                    objectName: "locationHeading"
                    textFormat: Text.PlainText
                    width: parent.width
                    text: qsTrId("sessionWhere")
                    font: TextStyle.contentSemiBold16
                    color: Theme.neutralsBase1
                }
                AttributedLabel {
                    objectName: "location"
                    width: parent.width
                    attributedText: root.model.locationText
                }
            }
            Column {
                Layout.fillWidth: true
                spacing: 6
                visible: root.model.description.length > 0
                Text {
                    objectName: "descriptionHeading"
                    textFormat: Text.PlainText
                    width: parent.width
                    text: qsTrId("about")
                    font: TextStyle.contentSemiBold16
                    color: Theme.neutralsBase1
                }
                AttributedLabel {
                    objectName: "description"
                    width: parent.width
                    attributedText: root.model.description
                }
            }
            Column {
                Layout.fillWidth: true
                spacing: 6
                visible: root.model.instructors.length > 0
                Text {
                    objectName: "instructorsHeading"
                    textFormat: Text.PlainText
                    width: parent.width
                    text: qsTrId("instructors")
                    font: TextStyle.contentSemiBold16
                    color: Theme.neutralsBase1
                }
                Repeater {
                    objectName: "instructors"
                    model: root.model.instructors
                    delegate: Text {
                        textFormat: Text.PlainText
                        required property string modelData
                        width: parent ? parent.width : 0
                        text: modelData
                        font: TextStyle.contentRegular16
                        color: Theme.neutrals700
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
