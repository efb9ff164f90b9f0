pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// The older courses section of a topic page: one row per course of the summary, each drawing nothing.
TopicOlderSectionView {
    id: root
    objectName: "topicLandingCoursesView"

    member: "courses"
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
