pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Velmora

// Chips of the given tag names on the fill colour. Tapping a chip makes it the selected tag and opens
// that tag's topic page from the screen registry; the page covers the window until it asks to be
// dismissed; the selection is cleared when it closes, so the same chip opens it again. Each chip takes
// Tab and Enter.
Item {
    id: root
    objectName: "eventTagView"

    // The topic page's events; nothing here reads it.
    property QtObject eventVm: null
    property var eventTagDatas: []
    property string selectedTag: ""
    property color fillColor: Theme.named("neutrals100")
    // The widest a chip grows: the window's width less 20, taken when the view is made.
    property real maxWidth: Infinity
    // The tag whose topic page is open; empty while none is.
    property string openTag: ""

    implicitWidth: 343
    implicitHeight: flow.implicitHeight

    Component.onCompleted: {
        if (maxWidth === Infinity && Window.window)
            maxWidth = Window.window.width - 20
    }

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
                maximumWidth: Math.min(root.maxWidth, root.width)

                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: chip.modelData
                Accessible.onPressAction: root.open(chip.modelData)
                Keys.onReturnPressed: root.open(chip.modelData)
                Keys.onEnterPressed: root.open(chip.modelData)
                Keys.onSpacePressed: root.open(chip.modelData)

                MouseArea {
                    anchors.fill: parent
                    onClicked: root.open(chip.modelData)
                }
                FocusRing { shown: chip.activeFocus; cornerRadius: chip.height / 2 }
            }
        }
    }

    // The topic page of the chosen tag, built when a chip is tapped and dropped when it closes.
    onOpenTagChanged: {
        if (openTag !== "") {
            topicLoader.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
                objectName: "topicScreen",
                kind: ScreenKinds.ScreenKind.topicLandingMainContent,
                identifier: openTag,
                arguments: TopicScreens.topicPage(openTag, selectedTag)
            })
        } else {
            topicLoader.source = ""
        }
    }

    Popup {
        id: topicCover
        objectName: "topicCover"
        // The covering screen takes the keys (Escape, Tab), not the page beneath it.
        focus: true
        CoverKeys { popup: topicCover }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        visible: root.openTag !== ""

        Loader {
            id: topicLoader
            anchors.fill: parent
        }
    }
    Connections {
        target: topicLoader.item
        ignoreUnknownSignals: true
        function onDismissRequested() {
            root.openTag = ""
            root.selectedTag = ""
        }
    }
}
