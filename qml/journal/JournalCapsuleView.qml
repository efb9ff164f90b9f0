pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// A journal entry's tags as capsules in rows that wrap at the screen's width less 20, each its tag's
// name; TodocapsuleView's twin. A capsule's tap only records its name.
Item {
    id: root
    objectName: "capsuleView"

    // The tags' names, in the server's order.
    property var journalTags: []
    property real maxWidth: (Window.window ? Window.window.width : 390) - 20
    property bool isLinkActive: false
    property string selectedTag: ""

    implicitWidth: capsules.implicitWidth
    implicitHeight: capsules.implicitHeight
    height: visible ? implicitHeight : 0

    CapsuleLayout {
        id: capsules
        objectName: "capsules"
        width: root.width
        maxWidth: Math.min(root.maxWidth, root.width)
        items: root.journalTags
        content: TagCapsule {
            id: capsule
            required property var modelData
            objectName: "journalTag"
            tags: capsule.modelData
            fillColor: Theme.neutrals100
            maximumWidth: capsule.parent && capsule.parent.parent ? capsule.parent.parent.width : Infinity
            TapHandler {
                onTapped: {
                    root.selectedTag = capsule.modelData
                    root.isLinkActive = true
                }
            }
        }
    }
}
