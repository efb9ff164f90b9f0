import QtQuick
import Velmora

// The tour's document viewer asking whether to download its file, as after a tap on its download icon.
DocumentViewer {
    id: root

    // Asked once the viewer is in its window (a popup opens only there): on the first turn of the
    // event loop after it is made.
    Timer {
        interval: 0
        running: true
        onTriggered: root.viewModel.tapDownloadIcon()
    }
}
