pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// Chips of the given tag names on the fill colour. Tapping a chip makes it the selected tag and opens
// that tag's topic page from the screen registry; the page covers the window until it asks to be
// dismissed.
Item {
    id: root
    objectName: "eventTagView"

    // The topic page's events; nothing here reads it.
    property QtObject eventVm: null
    property var eventTagDatas: []
    property string selectedTag: ""
    property color fillColor: Theme.named("neutrals100")
    // The tag whose topic page is open; empty while none is.
    property string openTag: ""

    implicitWidth: 343
    implicitHeight: flow.implicitHeight

    function open(tag: string) {
        selectedTag = tag
        openTag = tag
    }

    Flow {
        id: flow
        width: root.width
        spacing: 8

        Repeater {
            model: root.eventTagDatas

            TagCapsule {
                id: chip
                required property string modelData
                required property int index

                objectName: "tag" + index
                tags: modelData
                fillColor: root.fillColor
                maximumWidth: root.width

                MouseArea {
                    anchors.fill: parent
                    onClicked: root.open(chip.modelData)
                }
            }
        }
    }

    Popup {
        objectName: "topicCover"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        visible: root.openTag !== ""

        contentItem: Loader {
            active: root.openTag !== ""
            sourceComponent: ScreenLoader {
                objectName: "topicScreen"
                kind: ScreenKinds.ScreenKind.topicLandingMainContent
                identifier: root.openTag
                arguments: ({ tagTitle: root.openTag, selectedTag: root.selectedTag })
                onDismissRequested: root.openTag = ""
            }
        }
    }
}
