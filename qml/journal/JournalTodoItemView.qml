import QtQuick
import QtQuick.Layouts
import Velmora

// One row of the linked to-dos panel: the priority ring with the kind's icon, the HTML title, and the
// status line (course status by progress or completed, the due date, in the overdue colour when
// overdue, and the mandatory tag, separated), as JournalTodoRow says. A Tab stop with a focus ring;
// Enter, Space or a tap opens it.
Item {
    id: root
    objectName: "journalTodoItem"

    // A JournalTodoRow map.
    required property var row

    signal openRequested()

    implicitHeight: line.implicitHeight + 11
    height: implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.row.titleText
    Accessible.focusable: true
    Accessible.onPressAction: root.openRequested()
    Keys.onReturnPressed: root.openRequested()
    Keys.onEnterPressed: root.openRequested()
    Keys.onSpacePressed: root.openRequested()

    FocusRing { shown: root.activeFocus }
    MouseArea {
        anchors.fill: parent
        onClicked: root.openRequested()
    }

    RowLayout {
        id: line
        y: 5
        width: root.width
        spacing: 5

        Item {
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            Layout.alignment: Qt.AlignVCenter
            TodoCircleView {
                objectName: "priorityRing"
                todoColor: root.row.ringColor
            }
            TodoItemImageView {
                objectName: "kindIcon"
                anchors.centerIn: parent
                todoImage: root.row.icon
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 5
            AttributedLabelForTodo {
                objectName: "todoTitle"
                Layout.fillWidth: true
                attributedText: root.row.titleHtml
                linkColorName: "linkColor"
            }
            RowLayout {
                objectName: "statusLine"
                visible: root.row.showsStatus
                Layout.fillWidth: true
                spacing: 10

                TodoStatusView {
                    objectName: "courseCompleted"
                    visible: root.row.courseStatus === "completed" || root.row.activityCompleted
                    statusText: "completed"
                    fgColor: "priorityLow"
                }
                TodoStatusView {
                    objectName: "courseYetToStart"
                    visible: root.row.courseStatus === "yetToStart"
                    statusText: "yetToStart"
                    fgColor: "priorityHigh"
                }
                TodoProgressView {
                    objectName: "courseProgress"
                    visible: root.row.courseStatus === "progress"
                    completed: root.row.progress
                }
                Rectangle {
                    objectName: "statusSeparator"
                    visible: (root.row.courseStatus !== "" || root.row.activityCompleted) && root.row.separator
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 18
                    color: Theme.neutrals100
                }
                Text {
                    objectName: "dueDate"
                    textFormat: Text.PlainText
                    visible: root.row.dueDate !== ""
                    text: root.row.dueDate
                    font: TextStyle.captionRegular12
                    color: root.row.overdue ? Theme.priorityHigh : Theme.neutrals700
                }
                TodoTypeView {
                    objectName: "mandatoryTag"
                    visible: root.row.mandatory
                    typeText: "mandatory"
                }
                Item { Layout.fillWidth: true }
            }
        }
    }

    Rectangle {
        objectName: "rowLine"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.neutrals100
    }
}
