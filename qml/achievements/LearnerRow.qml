import QtQuick
import QtQuick.Layouts
import Velmora

// One learner of the leaderboard: the rank (on a gold, silver or bronze hexagon for the first three),
// the avatar, the name with "(you)" on the learner's own row, and the credit, bold on the own row,
// which also has a "primary" outline and 2 points more below. It has no background of its own.
Item {
    id: root

    // LeaderBoardRows::rowMap's roles.
    property string rankText: "0"
    property string hexagonColour: ""
    property string name: "-"
    property string image: ""
    property string credit: "-"
    property bool isPinned: false

    implicitWidth: 390
    implicitHeight: 70 + (root.isPinned ? 2 : 0)

    // The outline, inset by 1 point from the sides and the bottom.
    Rectangle {
        objectName: "rowOutline"
        x: 1
        y: 0
        width: root.width - 2
        height: 70 - 1
        radius: 10
        color: "transparent"
        border.width: root.isPinned ? 2 : 0
        border.color: root.isPinned ? Theme.primary : "transparent"
    }

    RowLayout {
        width: root.width - 16
        height: 70
        spacing: 8

        Item {
            Layout.preferredWidth: 60
            Layout.preferredHeight: 35
            Hexagon {
                objectName: "rankHexagon"
                anchors.centerIn: parent
                width: 35
                height: 35
                cornerRadius: 3
                visible: root.hexagonColour !== ""
                color: root.hexagonColour !== "" ? Theme.named(root.hexagonColour) : "transparent"
            }
            Text {
                objectName: "rankText"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: root.rankText
                font: TextStyle.captionBold
                color: Theme.neutralsBase1
            }
        }
        WebPicture {
            objectName: "learnerAvatar"
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            source: root.image
            fillMode: Image.PreserveAspectCrop
            cornerRadius: 8
            visible: root.image !== ""
        }
        Item {
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            visible: root.image === ""
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: "learnerName"
                Layout.fillWidth: !you.visible
                textFormat: Text.PlainText
                text: root.name
                elide: Text.ElideRight
                font: TextStyle.captionRegular
                color: Theme.neutralsBase1
            }
            Text {
                id: you
                objectName: "learnerYou"
                Layout.fillWidth: true
                visible: root.isPinned
                textFormat: Text.PlainText
                text: "(" + qsTrId("you") + ")"
                font: TextStyle.captionRegular
                color: Theme.neutrals700
            }
        }
        Text {
            objectName: "learnerCredit"
            // 50 points, wider for a credit that would not fit ("168.50", a score beyond 64 bits).
            Layout.preferredWidth: Math.min(130, Math.max(50, implicitWidth))
            textFormat: Text.PlainText
            text: root.credit
            elide: Text.ElideRight
            font: root.isPinned ? TextStyle.contentBold16 : TextStyle.contentRegular16
            color: root.isPinned ? Theme.primary : Theme.neutralsBase1
        }
    }
}
