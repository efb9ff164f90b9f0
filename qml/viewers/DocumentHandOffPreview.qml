import QtQuick
import Velmora

// The tour's document viewer as after a tap on its download icon and "yes": the hand-off sheet open on
// the file, or, for a document shown from its web address, what became of its download.
DocumentViewer {
    id: root

    // Opened once the viewer is in its window (a popup opens only there): on the first turn of the
    // event loop after it is made.
    Timer {
        interval: 0
        running: true
        onTriggered: root.viewModel.answerDownloadQuestion(true)
    }
}
