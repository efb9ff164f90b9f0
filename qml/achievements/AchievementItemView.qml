import QtQuick
import QtQuick.Layouts
import Velmora

// One card of a course's achievements tab: the picture (the certificate's own, or the badge's from
// its address), the title, the subject line (a unit's or a test's), the earned line, and, for a
// certificate, the share button. The card and the share button are Tab stops that Enter activates.
Rectangle {
    id: root

    property string title
    property string subjectLabel
    property string subjectName
    property bool hasSubject: false
    property string earnedDay
    property bool isCertificate: false
    property bool canOpen: false
    property string imageUrl

    signal opened()
    signal shareTapped()

    implicitWidth: 358
    implicitHeight: Math.min(150, row.implicitHeight + 20)
    radius: 10
    color: Theme.base0
    border.color: Theme.named("neutrals100")
    border.width: 1
    clip: true
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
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
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 10

        Item {
            Layout.preferredWidth: root.isCertificate ? 58 : 80
            Layout.preferredHeight: root.isCertificate ? 58 : 80
            AssetImage {
                objectName: "certificatePicture"
                anchors.fill: parent
                visible: root.isCertificate
                name: "certificate"
                fillMode: Image.PreserveAspectFit
            }
            WebPicture {
                objectName: "badgePicture"
                anchors.fill: parent
                visible: !root.isCertificate
                source: root.isCertificate ? "" : root.imageUrl
                placeholderName: "certificate"
                placeholderFillMode: Image.PreserveAspectFit
                cornerRadius: 40
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 5
            Text {
                objectName: "cardTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.title
                font: TextStyle.contentSemiBold16
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "subjectLine"
                Layout.fillWidth: true
                visible: root.hasSubject
                textFormat: Text.PlainText
                text: root.subjectLabel + root.subjectName
                font: TextStyle.captionRegular
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "earnedLine"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTrId("earnedOn") + root.earnedDay
                font: TextStyle.captionRegular
                color: Theme.neutrals500
                wrapMode: Text.Wrap
            }
        }
        Rectangle {
            id: shareButton
            objectName: "shareButton"
            visible: root.isCertificate && root.canOpen
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: 22
            color: Theme.named("neutrals100")
            activeFocusOnTab: visible
            Accessible.role: Accessible.Button
            //% "Share the certificate"
            Accessible.name: qsTrId("shareCertificate")
            Accessible.onPressAction: root.shareTapped()
            Keys.onReturnPressed: root.shareTapped()
            Keys.onEnterPressed: root.shareTapped()
            Keys.onSpacePressed: root.shareTapped()
            AssetImage {
                anchors.centerIn: parent
                width: 24
                height: 24
                scale: 0.65
                name: "share_outline"
                template: true
                tint: Theme.neutralsBase1
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.shareTapped()
            }
            FocusRing { shown: shareButton.activeFocus; cornerRadius: 22 }
        }
    }
    FocusRing { shown: root.activeFocus; cornerRadius: 10 }
}
