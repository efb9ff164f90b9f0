import QtQuick
import QtQuick.Layouts
import Velmora

// One row of the certificate list: a certificate (the certificate picture and the share button) or
// a badge's record (its own picture). A row with a document opens on a tap or Enter.
Rectangle {
    id: root

    property string title
    property string earnedLine
    property bool opens: false
    property string imageUrl

    signal opened()
    signal shareTapped()

    implicitWidth: 358
    implicitHeight: Math.min(100, row.implicitHeight + 32)
    radius: 10
    color: Theme.base0
    border.color: Theme.named("neutrals100")
    border.width: 1
    clip: true
    activeFocusOnTab: true
    Accessible.role: root.opens ? Accessible.Button : Accessible.StaticText
    Accessible.name: root.title
    Accessible.onPressAction: root.opened()
    Keys.onReturnPressed: root.opened()
    Keys.onEnterPressed: root.opened()
    Keys.onSpacePressed: root.opened()

    MouseArea {
        anchors.fill: parent
        onClicked: root.opened()
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 16
        spacing: 8

        Item {
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            AssetImage {
                objectName: "rowCertificatePicture"
                anchors.fill: parent
                visible: root.opens
                name: "certificate"
                scale: 0.8
                fillMode: Image.PreserveAspectFit
            }
            WebPicture {
                objectName: "rowPicture"
                anchors.fill: parent
                visible: !root.opens
                source: root.opens ? "" : root.imageUrl
                cornerRadius: 30
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            spacing: 0
            Text {
                objectName: "rowTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.title
                font: TextStyle.contentSemiBold16
                color: Theme.neutralsBase1
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Text {
                objectName: "rowEarned"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.earnedLine
                font: TextStyle.captionRegular12
                color: Theme.neutrals500
                elide: Text.ElideRight
            }
        }
        Rectangle {
            id: shareButton
            objectName: "rowShareButton"
            visible: root.opens
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            color: Theme.named("neutrals100")
            activeFocusOnTab: visible
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("shareCertificate")
            Accessible.onPressAction: root.shareTapped()
            Keys.onReturnPressed: root.shareTapped()
            Keys.onEnterPressed: root.shareTapped()
            Keys.onSpacePressed: root.shareTapped()
            AssetImage {
                anchors.centerIn: parent
                width: 30
                height: 30
                scale: 0.65
                name: "share_outline"
                template: true
                tint: Theme.neutralsBase1
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.shareTapped()
            }
            FocusRing { shown: shareButton.activeFocus; cornerRadius: 20 }
        }
    }
    FocusRing { shown: root.activeFocus; cornerRadius: 10 }
}
