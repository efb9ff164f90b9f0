import QtQuick
import QtQuick.Controls
import Velmora

// A vertical scroll view with pull to refresh. Pulling the content down more than `offset` and letting
// it come back starts a refresh: the content moves down by `offset`, a spinner turns in the band above
// it, and `refresh` hands the screen a `done` callback that ends it. Until then further pulls do
// nothing. The state machine is ZvRefreshController.
Item {
    id: root

    property real offset: 50
    default property alias content: contentHolder.data
    readonly property alias controller: controller
    readonly property alias flickable: flick

    signal refresh(var done)

    ZvRefreshController {
        id: controller
        offset: root.offset
        onRefresh: root.refresh(function() { controller.done() })
    }

    // The top of the scrolled content against the top of the view, both in screen coordinates.
    function reportPositions() {
        const moving = flick.mapToGlobal(0, -flick.contentY).y
        const fixed = root.mapToGlobal(0, 0).y
        controller.reportPositions(moving, fixed)
    }

    Flickable {
        id: flick
        objectName: "flickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: scrolled.height
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        onContentYChanged: root.reportPositions()
        ScrollIndicator.vertical: ScrollIndicator { active: true }

        Item {
            id: scrolled
            width: flick.width
            height: contentHolder.y + contentHolder.height

            Item {
                id: contentHolder
                objectName: "content"
                width: parent.width
                height: childrenRect.height
                y: controller.contentOffset
                Behavior on y { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
            }
            Item {
                id: band
                objectName: "band"
                width: parent.width
                height: root.offset
                y: controller.bandOffset
                Behavior on y { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }

                SystemLoadingAnimationView {
                    objectName: "spinner"
                    anchors.centerIn: parent
                    radius: 14
                    running: controller.isAnimating
                    visible: controller.isAnimating || !controller.hidesWhenStopped
                }
            }
        }
    }
}
