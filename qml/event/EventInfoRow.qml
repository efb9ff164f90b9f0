import QtQuick
import QtQuick.Layouts
import Velmora

// One info row of the event preview: a tinted 16-point icon and its text.
RowLayout {
    id: root

    property string icon
    property string text

    spacing: 5

    AssetImage {
        Layout.preferredWidth: 16
        Layout.preferredHeight: 16
        name: root.icon
        template: true
        tint: Theme.neutrals700
        fillMode: Image.PreserveAspectFit
    }
    Text {
        objectName: "rowText"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: root.text
        font: TextStyle.contentRegular16
        color: Theme.neutrals700
        wrapMode: Text.Wrap
    }
}
