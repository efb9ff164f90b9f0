import QtQuick
import Velmora

// The tour's document viewer with its hand-off sheet open, as after a tap on its download icon.
DocumentViewer {
    id: root

    // Once the viewer is in its window, where the sheet opens.
    Component.onCompleted: Qt.callLater(() => root.viewModel.showActivityView = true)
}
