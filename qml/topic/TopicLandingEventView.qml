pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// The older events section of a topic page: one row per event of the summary, each drawing nothing.
TopicOlderSectionView {
    id: root
    objectName: "topicLandingEventView"

    member: "events"
    queued: true
    card: Component {
        Item {
            required property int index
            required property var modelData
            width: root.width
            height: 0
        }
    }
}
