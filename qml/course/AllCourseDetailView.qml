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
    // Where pushed screens (the player, a learning path) open: the entry screen.
    property var screenOpener: null
    readonly property alias summary: summary

    contentWidth: width
    contentHeight: body.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    CourseDetailSummary {
        id: summary
        viewModel: root.viewModel
    }

    ColumnLayout {
        id: body
        width: root.width
        spacing: 0

        NetworkImage {
            objectName: "courseCover"
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16
            url: summary.imageUrl
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 8

            Text {
                objectName: "courseName"
                Layout.fillWidth: true
                text: summary.name
                font: TextStyle.heading3
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "courseCategory"
                Layout.fillWidth: true
                visible: text !== ""
                text: [summary.categoryName, summary.levelName].filter(function(part) { return part !== "" })
                                                               .join("  ·  ")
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

        // The notices, learning-path sections and unit list of the course.
        ColumnLayout {
            id: sections
            objectName: "courseSections"
            Layout.fillWidth: true
            spacing: 0
        }

        Item {
            Layout.preferredHeight: 16
        }
    }
}
