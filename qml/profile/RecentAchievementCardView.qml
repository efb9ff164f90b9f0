pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The badges the learner earned most recently, a divider under the first, and the way to every
// achievement. The card's own achievements view model asks for all of them when the card shows, and
// serves the screen it opens.
ProfileCardFrame {
    id: root
    objectName: "recentAchievementCard"

    // ProfileScreens.badgeRows(): name, imageUrl, earnedLine.
    property var rows: []
    property AchievementViewModel achievementsVM: own.model
    property bool loadsOnShow: true

    signal viewAllTapped(AchievementViewModel vm)

    implicitHeight: column.implicitHeight

    QtObject {
        id: own
        property AchievementViewModel model: AchievementViewModel {}
    }
    Component.onCompleted: {
        if (root.loadsOnShow)
            root.achievementsVM.getAllAchievementsList()
    }

    Column {
        id: column
        x: 16
        width: root.width - 32

        RowLayout {
            width: parent.width
            height: implicitHeight + 32
            spacing: 5
            AssetImage {
                Layout.preferredWidth: 25
                Layout.preferredHeight: 24
                name: "trophie_green"
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                //% "Recent achievements"
                text: qsTrId("recentAchievements")
                font: TextStyle.heading5
                color: Theme.neutralsBase1
                elide: Text.ElideRight
            }
            Item {
                objectName: "viewAll"
                Layout.preferredWidth: viewAllRow.implicitWidth
                Layout.preferredHeight: viewAllRow.implicitHeight
                Row {
                    id: viewAllRow
                    spacing: 2
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        //% "View all"
                        text: qsTrId("viewwAll")
                        font: TextStyle.buttonSmall
                        color: Theme.neutrals700
                    }
                    AssetImage {
                        width: 20
                        height: 20
                        anchors.verticalCenter: parent.verticalCenter
                        name: "nav-right"
                    }
                }
                TapHandler { onTapped: root.viewAllTapped(root.achievementsVM) }
                KeyboardTap {
                    objectName: "viewAllKeys"
                    accessibleName: qsTrId("viewwAll")
                    cornerRadius: 4
                    onActivated: root.viewAllTapped(root.achievementsVM)
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.neutrals100
        }
        Repeater {
            model: root.rows
            Column {
                id: badge
                required property var modelData
                required property int index
                objectName: "badgeRow" + index
                width: column.width
                RowLayout {
                    width: parent.width
                    height: Math.max(50, texts.implicitHeight) + 20
                    spacing: 10
                    Item {
                        Layout.preferredWidth: 58
                        Layout.preferredHeight: 50
                        WebPicture {
                            objectName: "badgePicture"
                            anchors.fill: parent
                            source: badge.modelData.imageUrl
                            placeholderName: "certificate"
                            placeholderFillMode: Image.PreserveAspectFit
                            fillMode: PictureItem.PreserveAspectFit
                        }
                    }
                    ColumnLayout {
                        id: texts
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            objectName: "badgeName"
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: badge.modelData.name
                            font: TextStyle.contentSemiBold16
                            color: Theme.neutralsBase1
                            wrapMode: Text.Wrap
                        }
                        Text {
                            objectName: "badgeEarned"
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: badge.modelData.earnedLine
                            font: TextStyle.captionRegular
                            color: Theme.neutrals500
                            wrapMode: Text.Wrap
                        }
                    }
                }
                Rectangle {
                    objectName: "badgeDivider"
                    visible: badge.index === 0
                    width: parent.width
                    height: 1
                    color: Theme.neutrals100
                }
            }
        }
    }
}
