import QtQuick
import Velmora

// The learner's note on a submission card: its label and the note as rendered HTML, as tall as the
// note is (a long note is never cut; the card grows to show it).
Column {
    id: root

    property string note: ""
    // The note's measured height; 0 until measured.
    property real descHeight: 0

    spacing: 5

    Text {
        objectName: "noteLabel"
        textFormat: Text.PlainText
        text: qsTrId("note")
        font: TextStyle.captionSemiBold
        color: Theme.neutralsBase1
    }
    SingleWebview {
        objectName: "note"
        width: root.width
        height: Math.max(0, root.descHeight)
        viewModel: WebViewViewModel {
            fragment: root.note
        }
        onDynamicHeightChanged: root.descHeight = dynamicHeight
    }
}
