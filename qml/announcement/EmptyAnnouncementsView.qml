import QtQuick
import Velmora

// The empty page of the announcement lists: the announcement picture over the page's text.
Rectangle {
    id: root

    property string text

    color: Theme.backgroundNew

    Column {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 35

        AssetImage {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "campaign"
            width: 80
            height: 80
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.text
            font: TextStyle.contentRegular16
            color: Theme.neutrals700
        }
    }
}
