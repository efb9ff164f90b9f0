pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// The learning-paths section of a topic page's "all" tab: every learning path of the summary as its
// card; its title sits 10 points above the cards, not 16.
AllLandingSectionView {
    id: root
    objectName: "allLandingLearningPathBodyView"

    property TopicOptionState optionState: null
    property QtObject mainViewModel: null

    member: "learningPaths"
    icon: "globalPath"
    //% "Learning paths"
    title: qsTrId("learningPath")
    isFrom: "learningPath"
    titleBottom: 10
    card: Component {
        TopicLandingLearningPathCardView {
            required property int index
            required property var modelData
            objectName: "allLearningPathCard" + index
            width: root.width
            learningPath: modelData
            optionState: root.optionState
            mainViewModel: root.mainViewModel
        }
    }
}
