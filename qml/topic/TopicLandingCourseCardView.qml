import QtQuick
import QtQuick.Layouts
import Velmora

// A course of a topic page: the picture with its credit badge (a learning credit other than 0) and
// archived mark, the name and category, the options button, the level chip with the new mark or the
// learner's status, and the forward button. The body and the forward button open the course screen of
// its type; the options write the page's option state (kind "course", the name and picture for the
// assignment sheet) and raise its sheet.
TopicCardFrame {
    id: root
    objectName: "topicLandingCourseCardView"

    // The row's course (a CourseLanding), the page's option state and the app-wide view model.
    property var course
    property TopicOptionState optionState: null
    property QtObject mainViewModel: null

    card: TopicCourseCardModel {
        record: root.course
        optionState: root.optionState
        mainViewModel: root.mainViewModel
    }
    readonly property TopicCourseCardModel courseCard: card as TopicCourseCardModel

    showsArchived: root.courseCard.isArchived
    showsCreditBadge: root.courseCard.showsCreditBadge
    creditValue: root.courseCard.creditValue
    optionsName: qsTrId("courseOptions")
    openName: qsTrId("openTheCourse")
    openDescription: qsTrId("opensTheCourse")
    detailLine: Text {
        objectName: "courseCategory"
        textFormat: Text.PlainText
        visible: text.length > 0
        text: root.courseCard.category
        font: TextStyle.captionRegular
        color: Theme.neutrals500
        wrapMode: Text.Wrap
    }
    bottomRow: [
        CourseCategoryView {
            objectName: "levelChip"
            asset: "level"
            text: root.courseCard.level
            txtForegroundColor: Theme.neutrals700
            assetForegroundColor: Theme.neutrals700
        },
        TopicStatusElement {
            element: root.courseCard.statusElement
            asset: root.courseCard.statusAsset
            text: root.courseCard.statusText
            colorName: root.courseCard.statusColor
        },
        Item { Layout.fillWidth: true }
    ]
}
