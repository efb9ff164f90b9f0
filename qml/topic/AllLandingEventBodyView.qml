pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// The events section of a topic page's "all" tab: every event of the summary as its card.
AllLandingSectionView {
    id: root
    objectName: "allLandingEventBodyView"

    property TopicOptionState optionState: null
    property QtObject mainViewModel: null

    member: "events"
    icon: "globalCalender"
    //% "Events"
    title: qsTrId("events")
    isFrom: "event"
    card: Component {
        TopicLandingEventCardView {
            required property int index
            required property var modelData
            objectName: "allEventCard" + index
            width: root.width
            event: modelData
            optionState: root.optionState
            mainViewModel: root.mainViewModel
        }
    }
}
