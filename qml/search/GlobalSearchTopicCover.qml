import QtQuick
import QtQuick.Controls
import Velmora

// The topic page a search chip opens (by the tag's text), over the whole window until it asks to go.
// The chip of the topic opened last is ignored until another opens; going back lets it open again.
Item {
    id: root

    property string selectedTag: ""
    property bool isLinkActive: false

    // The learner came back from a topic page.
    signal returned()

    function open(tag: string) {
        if (tag === root.selectedTag)
            return
        root.isLinkActive = true
        root.selectedTag = tag
        topicLoader.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
            objectName: "topicScreen",
            kind: ScreenKinds.ScreenKind.topicLandingMainContent,
            identifier: tag,
            arguments: TopicScreens.topicPage(tag, root.selectedTag)
        })
        topicCover.open()
    }

    Popup {
        id: topicCover
        objectName: "globalSearchTopicCover"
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
        background: null

        Loader {
            id: topicLoader
            anchors.fill: parent
            focus: true
        }
        onClosed: {
            topicLoader.source = ""
            root.selectedTag = ""
            root.isLinkActive = false
            root.returned()
        }
    }
    Connections {
        target: topicLoader.item
        ignoreUnknownSignals: true
        function onDismissRequested() { topicCover.close() }
    }
}
