import QtQuick
import QtQuick.Layouts
import Velmora

// The completion block at the foot of an activity: a shadowed rule, the summary row (priority, due or
// completion day, who assigned it) and the action area that the rules choose.
ColumnLayout {
    id: root

    property TodoActivityDetailRules rules: null
    // The mark-as-complete button's text key ("markAsDone" on a snippet to-do).
    property string authButtonText: "markAsComplete"

    readonly property int area: root.rules ? root.rules.actionArea : TodoActivityDetailRules.Nothing

    signal reopenTapped()

    spacing: 16

    Rectangle {
        objectName: "divider"
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Theme.neutrals100
    }

    RowLayout {
        objectName: "summaryRow"
        Layout.fillWidth: true

        ColumnLayout {
            objectName: "priorityColumn"
            visible: root.rules && root.rules.priorityText !== ""
            spacing: 4
            Text {
                textFormat: Text.PlainText
                text: qsTrId("priority")
                font: TextStyle.captionRegular12
                color: Theme.neutrals700
            }
            Text {
                objectName: "priorityValue"
                textFormat: Text.PlainText
                text: root.rules ? root.rules.priorityText : ""
                font: TextStyle.captionRegular
                color: root.rules ? Theme.named(root.rules.priorityColor) : Theme.neutralsBase1
            }
        }
        Item { Layout.fillWidth: true }
        ColumnLayout {
            objectName: "dateColumn"
            visible: root.rules && root.rules.dateColumn !== TodoActivityDetailRules.Hidden
            spacing: 4
            Text {
                objectName: "dateLabel"
                textFormat: Text.PlainText
                text: root.rules && root.rules.dateColumn === TodoActivityDetailRules.CompletedOn
                      ? qsTrId("completedOn") : qsTrId("dueDate")
                font: TextStyle.captionRegular12
                color: Theme.neutrals700
            }
            Text {
                objectName: "dateValue"
                textFormat: Text.PlainText
                text: root.rules ? root.rules.dateText : ""
                font: TextStyle.captionRegular
                color: root.rules && root.rules.dateColumn === TodoActivityDetailRules.CompletedOn
                       ? Theme.success : Theme.neutralsBase1
            }
        }
        Item {
            visible: root.rules && root.rules.dateColumn !== TodoActivityDetailRules.Hidden
            Layout.fillWidth: true
        }
        ColumnLayout {
            objectName: "assignedByColumn"
            spacing: 4
            Text {
                textFormat: Text.PlainText
                text: qsTrId("assignedBy")
                font: TextStyle.captionRegular12
                color: Theme.neutrals700
            }
            RowLayout {
                spacing: 2
                Text {
                    objectName: "assignedByName"
                    visible: text !== ""
                    text: root.rules ? root.rules.assignedByFirst : ""
                    textFormat: Text.PlainText
                    font: TextStyle.captionRegular
                    color: Theme.neutralsBase1
                }
                Text {
                    objectName: "assignedByMore"
                    textFormat: Text.PlainText
                    visible: root.rules && root.rules.assignedByMore > 0
                    text: root.rules ? qsTrId("+%lld").arg(root.rules.assignedByMore) : ""
                    font: TextStyle.captionRegular
                    color: Theme.primary
                }
            }
        }
        Item {
            visible: !root.rules || root.rules.priorityText === ""
            Layout.fillWidth: true
        }
    }

    // The action area: one of these, as the rules choose. They share one slot of the column, so a
    // change of area in place (after a mark or a reload) resizes the slot rather than asking the
    // column to place a control that was hidden when it was laid out.
    Item {
        id: actionSlot
        objectName: "actionArea"
        Layout.fillWidth: true
        implicitHeight: pendingUpload.visible ? pendingUpload.implicitHeight
                        : reopenButton.visible ? reopenButton.implicitHeight
                        : completedButton.visible ? completedButton.implicitHeight
                        : markAsComplete.visible ? markAsComplete.implicitHeight : 0

        TodoActivityPendingUploadView {
            id: pendingUpload
            objectName: "pendingUpload"
            width: actionSlot.width
            visible: root.area === TodoActivityDetailRules.PendingUpload
        }
        TodoActivityREopenButtonView {
            id: reopenButton
            objectName: "reopenButton"
            width: actionSlot.width
            visible: root.area === TodoActivityDetailRules.Reopen || root.area === TodoActivityDetailRules.ReopenRefused
            isManyTodoError: root.area === TodoActivityDetailRules.ReopenRefused
            onAction: {
                if (root.rules.reopenTapped())
                    root.reopenTapped()
            }
        }
        TodoCompleteButton {
            id: completedButton
            objectName: "completedButton"
            width: actionSlot.width
            visible: root.area === TodoActivityDetailRules.Completed
            title: qsTrId("completedOn")
            color: Theme.primary
            foregroundClr: Theme.neutralsBase0
            completedOnDate: root.rules ? root.rules.completedDay : ""
        }
        AuthButton {
            id: markAsComplete
            objectName: "markAsCompleteButton"
            width: actionSlot.width
            visible: root.area === TodoActivityDetailRules.MarkAsComplete
            title: root.authButtonText
            forgoroundColor: Theme.neutralsBase0
            color: Theme.priorityMedium
            opacity: root.rules && root.rules.locked ? 0.5 : 1
            onAction: root.rules.markAsComplete()
        }
    }
}
