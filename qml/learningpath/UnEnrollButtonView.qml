import QtQuick
import QtQuick.Layouts
import Velmora

// The bar at the foot of the about tab with the leave button; a tap leaves the path at once, without
// asking (the view model does nothing while a leave is out).
Rectangle {
    id: root
    objectName: "unEnrollButtonView"

    required property LearningPathPreviewDetailViewModel learningPathPreviewDetailVm
    property double unEnrollId: 0

    implicitWidth: 390
    implicitHeight: column.implicitHeight
    color: Theme.base0

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 16
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.named("neutrals100")
        }
        DiscardButton {
            objectName: "unEnrollButton"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            title: qsTrId("unenroll")
            Accessible.name: qsTrId("unenroll")
            color: Theme.primary
            foregroundClr: Theme.neutralsBase1
            onAction: root.learningPathPreviewDetailVm.learningPathUnenroll(root.unEnrollId)
        }
    }
}
