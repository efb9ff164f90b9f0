import QtQuick
import QtQuick.Layouts
import Velmora

// The player's bottom bar: previous and next, and on a test item the control the player offers
// (start, continue or retake an attempt).
Rectangle {
    id: root

    property ContainerViewModel vm: null
    property TestViewModel testVM: null

    readonly property string testControl: vm ? vm.testControlKey : ""

    objectName: "playerControlBar"
    implicitHeight: row.implicitHeight + 24
    color: Theme.base0

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        BorderButton {
            objectName: "previousButton"
            title: qsTrId("previousItem")
            disabledMark: root.vm === null || !root.vm.canGoPrevious || root.vm.isBusy
            opacity: disabledMark ? 0.5 : 1
            onAction: root.vm.previous()
        }

        Item { Layout.fillWidth: true }

        PrimaryButtonForTest {
            objectName: "testControlButton"
            visible: root.testControl !== ""
            disabled: root.testVM === null || root.testVM.isLoading
            title: root.testControl === "startTest" ? qsTrId("startTest")
                 : root.testControl === "continueTest" ? qsTrId("continueTest")
                 : qsTrId("retakeTest")
            onAction: root.vm.startTest(root.testVM)
        }

        PrimaryButton {
            objectName: "nextButton"
            title: qsTrId("nextItem")
            disabled: root.vm === null || !root.vm.canMoveOn
            disabledMark: root.vm !== null && root.vm.isBusy
            onAction: root.vm.next()
        }
    }
}
