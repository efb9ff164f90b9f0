import QtQuick
import Velmora

// A link material: its address as blue text over as many lines as it needs. A tap sets the view
// model's detailUrl and flips showDetail, and opens an http, https or mailto address outside.
Item {
    id: root

    required property LearnDetailViewModel viewModel
    // A Material, or its JSON object.
    property var material
    readonly property alias card: card

    implicitWidth: 358
    implicitHeight: link.implicitHeight

    MaterialCardModel {
        id: card
        kind: MaterialCardModel.Kind.link
        material: root.material
    }

    Text {
        id: link
        objectName: "linkText"
        anchors.left: parent.left
        anchors.right: parent.right
        text: card.url
        // Poppins regular 17; the font book draws the Poppins styles with Lato.
        font: FontBook.poppins("regular", 17)
        color: Theme.linkColor
        wrapMode: Text.WrapAnywhere
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
    }
    TapHandler {
        objectName: "linkTap"
        onTapped: card.tapLink(root.viewModel)
    }
}
