pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// A learning-path section above a course's units: the heading and one row per learning path, each
// with a divider under it unless the model leaves it out. The rows follow the view model's current
// detail. A row does not navigate: it hands the chosen learning path's id (undefined for none) to the
// host through learningPathChosen, and the host opens it.
Item {
    id: root

    required property CourseDetailViewModel courseDetailVM
    // The learning paths that include the course; otherwise those it waits for.
    property bool includedIn: false
    // A to-do's prerequisite learning paths, in place of the course's (courseDetailVM then null).
    property var todoPrerequisites: undefined
    property string headingKey
    property bool headingWraps: true
    property color backgroundColor
    property color dividerColor
    property color rowTint
    property int rowLineCount: 0
    property real cornerRadius: 10
    property real outerPadding: 16
    readonly property alias rowCount: sectionModel.count

    signal learningPathChosen(var learningPathId)

    implicitWidth: 343 + 2 * outerPadding
    implicitHeight: column.implicitHeight + 20

    LearningPathSectionModel {
        id: sectionModel
        courseDetailVM: root.courseDetailVM
        includedIn: root.includedIn
        todoPrerequisites: root.todoPrerequisites
    }

    Rectangle {
        x: root.outerPadding
        width: root.width - 2 * root.outerPadding
        height: root.height
        radius: root.cornerRadius
        color: root.backgroundColor

        ColumnLayout {
            id: column
            x: 0
            y: 10
            width: parent.width
            spacing: 10

            Text {
                objectName: "heading"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                text: qsTrId(root.headingKey)
                font: TextStyle.captionRegular
                color: Theme.named("base1")
                wrapMode: root.headingWraps ? Text.Wrap : Text.NoWrap
                elide: root.headingWraps ? Text.ElideNone : Text.ElideRight
            }
            Repeater {
                objectName: "rows"
                model: sectionModel

                ColumnLayout {
                    id: row
                    required property int index
                    required property string title
                    required property var learningPathId
                    required property bool hasDivider

                    objectName: "sectionRow" + index
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.rightMargin: 10
                    spacing: 8

                    LearningPathRowButton {
                        objectName: "rowButton"
                        Layout.fillWidth: true
                        title: row.title
                        tint: root.rowTint
                        maximumLineCount: root.rowLineCount
                        onAction: root.learningPathChosen(row.learningPathId)
                    }
                    Rectangle {
                        objectName: "divider"
                        visible: row.hasDivider
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        color: root.dividerColor
                    }
                }
            }
        }
    }
}
