import QtQuick
import QtQuick.Controls
import Velmora

// The course feedback flow pushed over a course screen: made from the screen registry when `shown`
// turns true and dropped when it turns false. It asks to be closed through `closeRequested`; the
// owner clears its flag.
Popup {
    id: root
    objectName: "feedbackFlowCover"

    property bool shown: false
    property var courseDetails: undefined
    property QtObject feedBackViewModel: null
    property bool isActiveFromFeed: false
    readonly property Item flow: flowLoader.item ? (flowLoader.item as ScreenLoader).screen : null

    signal closeRequested()
    signal isActiveFromFeedWritten(bool value)

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    visible: shown

    onShownChanged: {
        if (shown)
            flowLoader.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
                objectName: "feedbackFlow",
                kind: ScreenKinds.ScreenKind.feedBackShareMain,
                arguments: FeedbackScreens.flow(root.courseDetails, root.feedBackViewModel, false,
                                                root.isActiveFromFeed)
            })
        else
            flowLoader.source = ""
    }

    Loader {
        id: flowLoader
        anchors.fill: parent
        focus: true
    }
    Connections {
        target: flowLoader.item
        ignoreUnknownSignals: true
        function onDismissRequested() { root.closeRequested() }
    }
    Connections {
        target: root.flow
        ignoreUnknownSignals: true
        function onIsActiveFromFeedWritten(value) { root.isActiveFromFeedWritten(value) }
    }
}
