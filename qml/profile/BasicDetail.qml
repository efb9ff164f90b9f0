import QtQuick
import QtQuick.Layouts
import Velmora

// The older profile screen's header card: the photo (the avatar stand-in until it has one), the name,
// the e-mail and the first job title (an empty line without one).
Rectangle {
    id: root
    objectName: "basicDetail"

    // OlderProfileScreens.basicDetail() of the profile shown.
    property var detail: ({})

    implicitHeight: row.implicitHeight + 32
    color: Theme.base0

    RowLayout {
        id: row
        x: 16
        y: 16
        width: root.width - 32
        spacing: 16

        Item {
            Layout.preferredWidth: 70
            Layout.preferredHeight: 70
            Layout.alignment: Qt.AlignTop
            WebPicture {
                objectName: "photo"
                anchors.fill: parent
                source: root.detail.imageUrl ?? ""
                placeholderName: "avatar"
                placeholderFillMode: Image.PreserveAspectFit
                fillMode: PictureItem.PreserveAspectCrop
                cornerRadius: 35
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 2
            Text {
                objectName: "name"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.detail.name ?? ""
                font: TextStyle.heading4
                color: Theme.neutralsBase1
                elide: Text.ElideRight
            }
            Text {
                objectName: "email"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.detail.email ?? ""
                font: TextStyle.contentRegular16
                color: Theme.neutralsBase1
                elide: Text.ElideRight
            }
            Text {
                objectName: "jobTitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.detail.jobTitle ?? ""
                font: TextStyle.captionRegular
                color: Theme.neutrals700
                elide: Text.ElideRight
            }
        }
    }
}
