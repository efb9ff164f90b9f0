import QtQuick
import QtQuick.Layouts
import Velmora

// One tile of the all-achievements screen: the badge's picture (the certificate picture for the
// certificate summary, or while a badge's picture has not come), the name, the latest earned day
// and the count. A Tab stop that Enter activates.
Rectangle {
    id: root

    property string name
    property string earnedLine
    property string imageUrl
    property string count
    property bool isCertificate: false

    signal tapped()

    implicitWidth: 358
    implicitHeight: 100
    radius: 10
    color: Theme.base0
    border.color: Theme.named("neutrals100")
    border.width: 1
    clip: true
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.name + ", " + root.count
    Accessible.onPressAction: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        WebPicture {
            objectName: "tilePicture"
            Layout.preferredWidth: 80
            Layout.preferredHeight: 80
            source: root.isCertificate ? "" : root.imageUrl
            placeholderName: "certificate"
            placeholderFillMode: Image.PreserveAspectFit
            cornerRadius: 40
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 5
            Text {
                objectName: "tileName"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.name
                font: TextStyle.contentSemiBold16
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "tileEarned"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.earnedLine
                font: TextStyle.captionRegular12
                color: Theme.neutrals500
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Item { Layout.fillHeight: true }
        }
        Rectangle {
            Layout.preferredWidth: Math.max(50, countText.implicitWidth + 12)
            Layout.preferredHeight: 45
            radius: 8
            color: Theme.neutralsBase0
            border.color: Theme.named("neutrals100")
            Text {
                id: countText
                objectName: "tileCount"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: root.count
                font: TextStyle.heading5
                color: Theme.neutralsBase1
            }
        }
    }
    FocusRing { shown: root.activeFocus; cornerRadius: 10 }
}
