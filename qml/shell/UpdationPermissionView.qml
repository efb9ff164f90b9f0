import QtQuick
import Velmora

// The card that tells the learner a newer build exists: over a backdrop that takes every touch, the
// title, the message and the buttons. "Skip" (when the view model offers it) asks the host to remove
// the prompt; "update" opens the answer's address outside the app and the prompt stays. The prompt
// takes the keys when it shows: Tab walks its buttons, and Escape skips, where skipping is offered.
Item {
    id: root

    required property AppUpdateViewModel viewModel

    // The learner skipped the update: the host clears its flag.
    signal skipped()

    focus: true
    Component.onCompleted: root.forceActiveFocus()
    Keys.onEscapePressed: if (root.viewModel && root.viewModel.showsSkip) root.skipped()
    // While the prompt itself has the keys, Tab goes to its first button.
    Keys.onTabPressed: root.nextItemInFocusChain(true)?.forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: root.nextItemInFocusChain(false)?.forceActiveFocus(Qt.BacktabFocusReason)

    Rectangle {
        objectName: "updateBackdrop"
        anchors.fill: parent
        color: Theme.base1
        opacity: 0.7

        // Nothing under the prompt can be reached.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    Rectangle {
        objectName: "updateCard"
        anchors.centerIn: parent
        width: 304
        height: card.implicitHeight
        radius: 10
        color: Theme.base0

        Column {
            id: card
            width: parent.width

            Text {
                objectName: "updateTitle"
                textFormat: Text.PlainText
                width: parent.width
                padding: 16
                //% "New version available"
                text: qsTrId("newVersionAvailable")
                color: Theme.neutralsBase1
                font: TextStyle.heading5
                wrapMode: Text.Wrap
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.neutrals100
            }
            Text {
                objectName: "updateMessage"
                textFormat: Text.PlainText
                width: parent.width
                leftPadding: 16
                topPadding: 16
                rightPadding: 16
                bottomPadding: 10
                //% "Update the app to the latest version to keep learning."
                text: qsTrId("UpdateAppLatestVersion")
                color: Theme.neutralsBase1
                font: TextStyle.contentRegular16
                wrapMode: Text.Wrap
            }
            Item {
                width: parent.width
                height: buttons.height + 16

                Row {
                    id: buttons
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    spacing: 16

                    PlainButton {
                        objectName: "skipButton"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.viewModel !== null && root.viewModel.showsSkip
                        //% "Skip"
                        title: qsTrId("skip")
                        fontColor: Theme.primary
                        onAction: root.skipped()
                    }
                    PrimaryButton {
                        objectName: "updateButton"
                        //% "Update"
                        title: qsTrId("update")
                        onAction: root.viewModel.openUpdate()
                    }
                }
            }
        }
    }
}
