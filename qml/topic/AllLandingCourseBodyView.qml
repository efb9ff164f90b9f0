pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// The courses section of a topic page's "all" tab: every course of the summary as its card.
AllLandingSectionView {
    id: root
    objectName: "allLandingCourseBodyView"

    property TopicOptionState optionState: null
    property QtObject mainViewModel: null

    member: "courses"
    icon: "globalCourse"
    //% "Courses"
    title: qsTrId("course")
    isFrom: "course"
    card: Component {
        TopicLandingCourseCardView {
            required property int index
            required property var modelData
            objectName: "allCourseCard" + index
            width: root.width
            course: modelData
            optionState: root.optionState
            mainViewModel: root.mainViewModel
        }
    }
}
