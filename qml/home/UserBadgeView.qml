import QtQuick
import QtQuick.Layouts
import Velmora

// The feed's card of a badge the learner earned: the picture and name, the title and line its badge
// id gives (UserBadgeCardModel), and the date.
Item {
    id: root
    objectName: "userBadgeView"

    required property var homefeedData
    readonly property UserBadgeCardModel card: card

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 32

    UserBadgeCardModel {
        id: card
        homefeedData: root.homefeedData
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
        spacing: 10

        WebPicture {
            objectName: "badgePicture"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 80
            Layout.preferredHeight: 80
            source: card.imageUrl
            fillMode: PictureItem.PreserveAspectFit
        }
        Text {
            objectName: "badgeName"
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: card.badgeName
            font: TextStyle.captionRegular12
            color: Theme.neutrals700
        }
        Text {
            objectName: "badgeTitle"
            textFormat: Text.PlainText
            visible: card.showsDetails
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: card.badgeTitle
            font: TextStyle.heading4
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
        }
        Repeater {
            model: card.showsDetails ? card.badgeLines : []
            Text {
                textFormat: Text.PlainText
                required property string modelData
                required property int index
                objectName: "badgeLine" + index
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: modelData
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
