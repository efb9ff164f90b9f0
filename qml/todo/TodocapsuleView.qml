import QtQuick
import Velmora

// An activity's knowledge areas as capsules in rows that wrap at the screen's width less 20; a name
// wider than its row ends in an ellipsis. Nothing opens from a capsule.
Item {
    id: root
    objectName: "todocapsuleView"

    // Names of the knowledge areas, in the server's order.
    property var knowledgeTags: []
    property real maxWidth: (Window.window ? Window.window.width : 390) - 20

    implicitWidth: capsules.implicitWidth
    implicitHeight: capsules.implicitHeight

    CapsuleLayout {
        id: capsules
        objectName: "capsules"
        width: root.width
        maxWidth: root.maxWidth
        items: root.knowledgeTags
        content: TagCapsule {
            id: capsule
            required property var modelData
            objectName: "knowledgeAreaTag"
            tags: capsule.modelData
            fillColor: Theme.neutrals100
            // The row's column is as wide as the view.
            maximumWidth: capsule.parent && capsule.parent.parent ? capsule.parent.parent.width : Infinity
        }
    }
}
