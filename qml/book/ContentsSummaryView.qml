import QtQuick
import QtQuick.Layouts
import Velmora

// One line of a book's summary: a small icon and its caption.
RowLayout {
    id: root

    property string image
    property string name

    spacing: 5

    AssetImage {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 16
        Layout.preferredHeight: 16
        name: root.image
        template: true
        tint: Theme.neutrals800
    }
    Text {
        objectName: "caption"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: root.name
        font: TextStyle.captionRegular
        color: Theme.neutrals800
        wrapMode: Text.Wrap
    }
}
