import QtQuick
import Velmora

// Hides its content: shown as it is, hidden but keeping its space, or (with `remove`) gone with its
// space.
Item {
    id: root

    property bool hidden: false
    property bool remove: false
    default property alias content: holder.data
    readonly property var layout: UiRules.hiddenLayout(hidden, remove)

    implicitWidth: layout.takesSpace ? holder.childrenRect.width : 0
    implicitHeight: layout.takesSpace ? holder.childrenRect.height : 0

    Item {
        id: holder
        objectName: "content"
        visible: root.layout.visible
        width: childrenRect.width
        height: childrenRect.height
    }
}
