import QtQuick
import QtQuick.Layouts
import Velmora

// The scrolling body of a self-paced course before enrolment: the cover, the name, category and level,
// the description, the archived and locked notices above the learning-path sections, and the unit
// list (not from the learner's own courses, with no learning-path lists).
Flickable {
    id: root
    objectName: "allCourseDetail"

    required property CourseDetailViewModel viewModel
    // Its own feedback state (none until the feedback area lands) and the learning-path entry's.
    property FeedbackState feedBackViewModel: null
    property QtObject learningPathPreviewDetailVm: null
    property string selectedTag
    readonly property alias summary: summary
    readonly property alias learnList: learnList

    // A screen the unit list covered the course with (the player, a learning path) closed again.
    signal coverClosed()

    contentWidth: width
    contentHeight: body.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    CourseDetailSummary {
        id: summary
        viewModel: root.viewModel
    }
    // The notices follow the enrolled list's rules.
    PrimaryLearnList {
        id: notices
        courseDetailVM: root.viewModel
        fromMyCourse: true
    }
    Connections {
        target: learnList.list
        function onNavigateChanged() { if (!learnList.list.navigate) root.coverClosed() }
        function onIsNavigateChanged() { if (!learnList.list.isNavigate) root.coverClosed() }
    }

    ColumnLayout {
        id: body
        width: root.width
        spacing: 0

        // The course's own picture, with a retry where it cannot be had; the course-item picture for
        // a course without one.
        ImageWithURL {
            objectName: "courseCover"
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16
            visible: address !== ""
            address: summary.imageAddress
            fillMode: PictureItem.PreserveAspectCrop
        }
        AssetImage {
            objectName: "coverPlaceholder"
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16
            visible: summary.imageAddress === ""
            name: "courseItem"
            fillMode: Image.PreserveAspectCrop
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 8

            Text {
                objectName: "courseName"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: summary.name
                font: TextStyle.heading3
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "courseCategory"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: text !== ""
                text: summary.categoryLine
                font: TextStyle.contentRegular16
                color: Theme.neutrals700
                wrapMode: Text.Wrap
            }
            AttributedLabel {
                objectName: "courseDescription"
                Layout.fillWidth: true
                visible: summary.description !== ""
                attributedText: summary.description
                color: Theme.backgroundNew
            }
        }

        // The notices and learning-path sections, then the units.
        ColumnLayout {
            objectName: "courseSections"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 10

            ArchivedView {
                Layout.fillWidth: true
                visible: notices.showArchived
            }
            LockedCourseView {
                Layout.fillWidth: true
                visible: notices.showLocked
            }
            LearningPathPrerequisiteSection {
                Layout.fillWidth: true
                visible: notices.showPrerequisiteSection
                courseDetailVM: root.viewModel
                onLearningPathChosen: learningPathId => learnList.list.chooseLearningPath(learningPathId)
            }
            LearningPathSection {
                Layout.fillWidth: true
                visible: notices.showLearningPathSection
                courseDetailVM: root.viewModel
                onLearningPathChosen: learningPathId => learnList.list.chooseLearningPath(learningPathId)
            }
        }

        PrimaryLearnListView {
            id: learnList
            Layout.fillWidth: true
            Layout.topMargin: 10
            courseDetailVM: root.viewModel
            feedBackViewModel: root.feedBackViewModel
            learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
            fromMyCourse: false
        }

        Item {
            Layout.preferredHeight: 16
        }
    }
}
