import QtQuick
import QtQuick.Layouts
import Velmora

// A snippet card's author row: the author's picture, name and date, and, where the card has them, the
// options button (a Tab stop that Enter or Space presses).
RowLayout {
    id: root

    property string author
    property string imageUrl
    property string date
    property bool hasOptions: true
    property int pictureSize: 30
    property int pictureRadius: 8

    signal optionsRequested()

    spacing: 10

    WebPicture {
        objectName: "authorPicture"
        Layout.preferredWidth: root.pictureSize
        Layout.preferredHeight: root.pictureSize
        Layout.alignment: Qt.AlignVCenter
        source: root.imageUrl
        // An author without a picture, or one that cannot be had, shows the app's person picture.
        placeholderName: "avatar.jpg"
        cornerRadius: root.pictureRadius
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Text {
            objectName: "authorName"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: root.author
            font: TextStyle.captionRegular
            color: Theme.neutrals700
            elide: Text.ElideRight
        }
        Text {
            objectName: "postedDate"
            Layout.fillWidth: true
            visible: root.date !== ""
            textFormat: Text.PlainText
            text: root.date
            font: TextStyle.captionRegular12
            color: Theme.neutrals500
        }
    }
    Item {
        objectName: "optionsButton"
        visible: root.hasOptions
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        activeFocusOnTab: root.hasOptions
        Accessible.role: Accessible.Button
        //% "Snippet options"
        Accessible.name: qsTrId("snippetOptions")
        Accessible.onPressAction: root.optionsRequested()
        Keys.onReturnPressed: root.optionsRequested()
        Keys.onEnterPressed: root.optionsRequested()
        Keys.onSpacePressed: root.optionsRequested()
        AssetImage {
            anchors.centerIn: parent
            width: 20
            height: 20
            name: "morevert"
            template: true
            tint: Theme.neutrals700
        }
        FocusRing { shown: parent.activeFocus }
        MouseArea {
            anchors.fill: parent
            onClicked: root.optionsRequested()
        }
    }
}
