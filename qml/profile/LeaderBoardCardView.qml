pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The learner's rank in their organisation and in their group; each row opens that board.
ProfileCardFrame {
    id: root
    objectName: "leaderBoardCard"

    // ProfileScreens.rankRows(): badge, title, fromParentGroup.
    property var rows: []

    signal rowTapped(bool fromParentGroup)

    implicitHeight: column.implicitHeight + 32

    Column {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 16

        Row {
            spacing: 5
            AssetImage {
                width: 24
                height: 24
                anchors.verticalCenter: parent.verticalCenter
                name: "rank"
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                //% "Leaderboard rank"
                text: qsTrId("leaderboardRank")
                font: TextStyle.heading5
                color: Theme.neutralsBase1
            }
        }
        Repeater {
            model: root.rows
            Column {
                id: rankRow
                required property var modelData
                required property int index
                width: column.width
                spacing: 16
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.neutrals100
                }
                Item {
                    objectName: "rankRow" + rankRow.index
                    width: parent.width
                    height: 40
                    RowLayout {
                        anchors.fill: parent
                        spacing: 10
                        Rectangle {
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40
                            radius: 5
                            color: Theme.neutralsBase0
                            Text {
                                objectName: "rankBadge"
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                text: rankRow.modelData.badge
                                font: TextStyle.heading5
                                color: Theme.neutralsBase1
                            }
                        }
                        Text {
                            objectName: "rankTitle"
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: rankRow.modelData.title
                            font: TextStyle.buttonSemiBold16
                            color: Theme.neutralsBase1
                            elide: Text.ElideRight
                        }
                        AssetImage {
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            name: "nav-right"
                        }
                    }
                    TapHandler { onTapped: root.rowTapped(rankRow.modelData.fromParentGroup) }
                    KeyboardTap {
                        objectName: "rankKeys"
                        accessibleName: rankRow.modelData.title
                        cornerRadius: 5
                        onActivated: root.rowTapped(rankRow.modelData.fromParentGroup)
                    }
                }
            }
        }
    }
}
