import QtQuick
import QtQuick.Layouts
import Velmora

// The page that stands in for an item that was deleted, archived or restricted: a picture, a message,
// a link to more content of that kind and a button back home. Which page it is decides all of these
// (ContentUnavailablePage); the host closes its screen on `dismiss`.
Rectangle {
    id: root

    property alias kind: page.kind
    readonly property alias page: page
    // ILTCourseNotAvailable: the message, already in the current language, and whether the course is
    // finished rather than gone.
    property string title
    property alias isCompleted: page.isCompleted
    // Kept for the screens that pass one; the page never calls it.
    property var action: function() {}

    signal dismiss()

    color: Theme.base0

    ContentUnavailablePage {
        id: page
        onDismissRequested: root.dismiss()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: page.bottomPadding
        spacing: 8

        Item { Layout.fillHeight: true }
        Item {
            objectName: "pictureFrame"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: page.imageFramed ? 80 : picture.implicitWidth
            implicitHeight: page.imageFramed ? 80 : picture.implicitHeight
            AssetImage {
                id: picture
                objectName: "picture"
                anchors.centerIn: parent
                name: page.image
                width: Math.min(implicitWidth, parent.width)
                height: Math.min(implicitHeight, parent.height)
                fillMode: Image.PreserveAspectFit
            }
        }
        Text {
            objectName: "message"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: page.messageKey === "" ? root.title : qsTrId(page.messageKey)
            font: TextStyle.contentRegular16
            color: Theme[page.messageColor]
            wrapMode: Text.Wrap
            horizontalAlignment: page.messageLeading ? Text.AlignLeft : Text.AlignHCenter
        }
        Item {
            objectName: "browseLink"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: linkRow.implicitWidth
            implicitHeight: linkRow.implicitHeight
            Row {
                id: linkRow
                spacing: 8
                opacity: linkArea.pressed ? 0.5 : 1
                Text {
                    objectName: "linkText"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId(page.linkKey)
                    font: page.linkMedium ? TextStyle.buttonMedium : TextStyle.contentRegular16
                    color: Theme.primary
                }
                AssetImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "forward_arrow-bold"
                    template: true
                    tint: Theme.primary
                    width: 20
                    height: 20
                }
            }
            MouseArea {
                id: linkArea
                anchors.fill: parent
                onClicked: page.browse()
            }
        }
        Item { Layout.fillHeight: true }
        FeedBackButton {
            objectName: "homeButton"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: page.buttonPadding === ContentUnavailablePage.AllSides ? 16 : 0
            Layout.bottomMargin: page.buttonPadding === ContentUnavailablePage.AllSides ? 16 : 0
            title: qsTrId("backToHome")
            foregroundColor: Theme[page.buttonTextColor]
            onAction: page.goHome()
        }
    }
}
