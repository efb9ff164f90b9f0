import QtQuick
import QtQuick.Layouts
import Velmora

// The question page's title bar with its back control, over the progress through the form.
ColumnLayout {
    id: root

    property real progressValueCount: 0
    property LocalizationViewModel localizationVm: null

    signal backTapped()

    spacing: 0

    NavigationBar {
        objectName: "feedbackNavigationBar"
        Layout.fillWidth: true
        localizationVm: root.localizationVm
        title: qsTrId("sharefeedback")
        onLeftButton: root.backTapped()
    }
    ProgressBarView {
        objectName: "feedbackProgress"
        Layout.fillWidth: true
        value: root.progressValueCount
    }
}
