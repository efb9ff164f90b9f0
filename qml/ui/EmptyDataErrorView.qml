import QtQuick
import Velmora

// The empty state of a list: the empty-course picture over a centred heading.
Rectangle {
    id: root

    property string heading
    // The heading's text style; the empty home feed uses a larger one.
    property font headingFont: TextStyle.contentRegular16

    color: Theme.base0

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * 16
        spacing: 8

        AssetImage {
            objectName: "picture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 250
            height: 200
            name: "emptyCourse"
            fillMode: Image.PreserveAspectFit
        }
        Text {
            objectName: "heading"
            textFormat: Text.PlainText
            width: parent.width
            text: root.heading
            font: root.headingFont
            color: Theme.neutrals700
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
