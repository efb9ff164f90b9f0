import QtQuick
import QtQuick.Layouts
import Velmora

// The feed's card of a change of the learner's level in a knowledge area: the emblem, the title, one
// centred sentence with the two level names in bold, and the date.
Item {
    id: root
    objectName: "knowledgeAreaBadge"

    required property var knowledgeData
    readonly property KnowledgeAreaBadgeModel card: card

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 32

    KnowledgeAreaBadgeModel {
        id: card
        knowledgeData: root.knowledgeData
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }
    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 16

        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 80
            Layout.preferredHeight: 80
            AssetImage {
                anchors.fill: parent
                name: "knowledgeLevel"
                template: true
                tint: Theme.neutrals500
            }
            AssetImage {
                anchors.centerIn: parent
                width: 36
                height: 36
                name: "knowledgeLevelUp"
                template: true
                tint: "white"
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10
            Text {
                objectName: "knowledgeTitle"
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignHCenter
                //% "Congratulations!"
                text: qsTrId("Congratulations!")
                font: TextStyle.heading4
                color: Theme.neutralsBase1
            }
            Text {
                objectName: "knowledgeSentence"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.StyledText
                text: card.sentence
                font: TextStyle.captionRegular
                color: Theme.neutrals700
                wrapMode: Text.Wrap
            }
        }
        Text {
            objectName: "feedDate"
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: card.dateText
            font: TextStyle.captionRegular12
            color: Theme.neutrals500
        }
    }
}
