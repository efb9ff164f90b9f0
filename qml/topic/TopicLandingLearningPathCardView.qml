import QtQuick
import QtQuick.Layouts
import Velmora

// A learning path of a topic page: the cover with its archived mark, the name and the count row
// ("3 Courses & 1 Activity"), the options button, the level chip with the new mark or the learner's
// status, and the forward button. An available path opens its screen and offers its options (kind
// "learningPath", no report, no assignment); any other answers every tap, options included, with the
// no-permission toast for 2 s (a second tap hides it).
TopicCardFrame {
    id: root
    objectName: "topicLandingLearningPathCardView"

    // The row's path (a topic LearningPath), the page's option state and the app-wide view model.
    property var learningPath
    property TopicOptionState optionState: null
    property QtObject mainViewModel: null

    card: TopicLearningPathCardModel {
        record: root.learningPath
        optionState: root.optionState
        mainViewModel: root.mainViewModel
    }
    readonly property TopicLearningPathCardModel pathCard: card as TopicLearningPathCardModel

    showsArchived: root.pathCard.isArchived
    optionsName: qsTrId("learningPathOptions")
    openName: qsTrId("openTheLearningPath")
    openDescription: qsTrId("opensTheLearningPath")
    detailLine: RowLayout {
        objectName: "countRow"
        spacing: 2
        AssetImage {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            name: "browseConversionPath"
            template: true
            tint: Theme.neutrals500
        }
        PathCountsLine {
            Layout.fillWidth: true
            counts: root.pathCard.countsLine
        }
    }
    bottomRow: [
        CourseCategoryView {
            objectName: "levelChip"
            asset: "level"
            text: root.pathCard.level
            txtForegroundColor: Theme.neutrals700
            assetForegroundColor: Theme.neutrals700
        },
        TopicStatusElement {
            element: root.pathCard.statusElement
            asset: root.pathCard.statusAsset
            text: root.pathCard.statusText
            colorName: root.pathCard.statusColor
        },
        Item { Layout.fillWidth: true }
    ]
}
