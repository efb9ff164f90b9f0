import QtQuick
import Velmora

// The learner's note on a submission card: its label and the note as rendered HTML, as tall as the
// note is (a long note is never cut; the card grows to show it). It starts at the height the card
// model keeps (the note's height when the card was last made) and writes each measured height back.
Column {
    id: root

    property SubmissionCardModel card: null
    readonly property string note: card ? card.note : ""
    // The note's measured height; 0 until measured.
    property real descHeight: 0

    spacing: 5

    onCardChanged: if (card) descHeight = card.noteHeight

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
        onDynamicHeightChanged: {
            root.descHeight = dynamicHeight
            if (root.card)
                root.card.noteHeight = dynamicHeight
        }
    }
}
