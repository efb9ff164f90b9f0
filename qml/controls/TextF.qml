import QtQuick
import Velmora

// A small host of the growing text field, for previews and the gallery.
Item {
    id: root

    property var text
    readonly property alias tempText: field.tempText
    readonly property alias fieldHeight: field.measuredHeight

    implicitWidth: 300
    implicitHeight: field.height

    ResizableTextField {
        id: field
        width: parent.width
        height: measuredHeight
        text: root.text
        placeholderText: qsTrId("enterHere")
    }
}
