import QtQuick
import QtQuick.Layouts
import Velmora

// The player's bottom bar: on a test item the control the player offers (start, continue or retake an
// attempt) across the bar, and under it previous and next, each half the width. A long title wraps
// inside its button, so that the bar never reaches past the window in any language.
Rectangle {
    id: root

    property ContainerViewModel vm: null
    property TestViewModel testVM: null

    readonly property string testControl: vm ? vm.testControlKey : ""

    objectName: "playerControlBar"
    implicitHeight: column.implicitHeight + 24
    color: Theme.base0

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 0

        // The test control, centred, never wider than the bar: a longer title wraps inside it. Its own
        // transparent margin stands between it and the row below.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: testButton.height - 12
            visible: root.testControl !== ""

            PrimaryButtonForTest {
                id: testButton
                objectName: "testControlButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -12
                width: Math.min(implicitWidth, parent.width)
                disabled: root.testVM === null || root.testVM.isLoading
                title: root.testControl === "startTest" ? qsTrId("startTest")
                     : root.testControl === "continueTest" ? qsTrId("continueTest")
                     : qsTrId("retakeTest")
                onAction: root.vm.startTest(root.testVM)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            BorderButton {
                objectName: "previousButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: qsTrId("previousItem")
                disabledMark: root.vm === null || !root.vm.canGoPrevious || root.vm.isBusy
                opacity: disabledMark ? 0.5 : 1
                onAction: root.vm.previous()
            }

            PrimaryButton {
                objectName: "nextButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                title: qsTrId("nextItem")
                disabled: root.vm === null || !root.vm.canMoveOn
                disabledMark: root.vm !== null && root.vm.isBusy
                onAction: root.vm.next()
            }
        }
    }
}
