import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The form for a new discussion: a title and a description, kept only while the screen shows.
// Nothing is validated, saved or sent; the button does nothing yet.
Rectangle {
    id: root
    objectName: "createDiscussion"

    property string title
    property string description

    color: Theme.base0

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        spacing: 8

        Text {
            objectName: "heading"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.topMargin: 30
            Layout.bottomMargin: 30
            //% "Create a topic"
            text: qsTrId("createTopic")
            font.family: TextStyle.heading3.family
            font.pixelSize: 32
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            color: Theme.neutralsBase1
        }
        Text {
            textFormat: Text.PlainText
            //% "Topic title"
            text: qsTrId("topicTitle")
            font: TextStyle.heading3
            color: Theme.neutralsBase1
        }
        TextField {
            id: titleField
            objectName: "titleField"
            Layout.fillWidth: true
            text: root.title
            //% "Enter the topic title"
            placeholderText: qsTrId("enterTopicTitle")
            Accessible.name: qsTrId("topicTitle")
            focus: true
            KeyNavigation.tab: descriptionField
            onTextEdited: root.title = text
        }
        Text {
            textFormat: Text.PlainText
            //% "Description"
            text: qsTrId("topicDescription")
            font: TextStyle.heading3
            color: Theme.neutralsBase1
        }
        TextField {
            id: descriptionField
            objectName: "descriptionField"
            Layout.fillWidth: true
            Layout.bottomMargin: 15
            text: root.description
            //% "Enter a description"
            placeholderText: qsTrId("enterTitleDescription")
            Accessible.name: qsTrId("topicDescription")
            KeyNavigation.tab: startButton
            onTextEdited: root.description = text
        }
        AuthButton {
            id: startButton
            objectName: "startButton"
            title: "startDiscussion"
            color: Qt.rgba(19 / 255, 161 / 255, 124 / 255, 1)
            cornerRadius: 40
            KeyNavigation.tab: titleField
        }
        Item { Layout.fillHeight: true }
    }
}
