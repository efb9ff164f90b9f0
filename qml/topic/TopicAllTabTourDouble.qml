import QtQuick
import Velmora

// Stands in for the "all" tab's container in the tour: the real "all" view over the page's summary,
// its column moved up once it is laid out, so the page's header hides as it would on a scroll.
TopicLandingAllView {
    id: root
    objectName: "topicAllTabTourDouble"

    signal dismissRequested()

    Timer {
        running: true
        interval: 0
        onTriggered: root.scroll.flickable.contentY = 240
    }
}
