import QtQuick
import Velmora

// The line the activity form lays over its empty knowledge-area input: a tap on the text (not on the
// empty rest of the row) takes it away, so the input beneath is free.
Item {
    id: root

    property string tagPlaceHolder
    property bool isPlaceHolderShown: true

    signal dismissed()

    implicitWidth: 300
    implicitHeight: label.implicitHeight + 8
    opacity: 0.8

    Text {
        id: label
        objectName: "placeholderText"
        textFormat: Text.PlainText
        x: 10
        width: Math.min(implicitWidth, root.width - 20)
        anchors.verticalCenter: parent.verticalCenter
        text: root.tagPlaceHolder
        elide: Text.ElideRight
        font: TextStyle.contentRegular16
        color: Theme.neutrals500
        TapHandler {
            onTapped: {
                root.isPlaceHolderShown = false
                root.dismissed()
            }
        }
    }
}
