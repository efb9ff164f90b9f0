import QtQuick
import Velmora

// A link material: its address as blue text on one line, a long one shortened in the middle so its
// host and its end stay readable (broken over lines it would be cut mid-word). A tap sets the view
// model's detailUrl and flips showDetail, and opens an http, https or mailto address outside; under
// the link the card then says that the browser opened it, or that none could (with a retry), or that
// the address cannot open.
Item {
    id: root

    required property LearnDetailViewModel viewModel
    // A Material, or its JSON object.
    property var material
    readonly property alias card: card

    implicitWidth: 358
    implicitHeight: link.implicitHeight + (notice.visible ? notice.implicitHeight + 8 : 0)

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
        elide: Text.ElideMiddle
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        Accessible.role: Accessible.Link
        Accessible.name: card.url

        // The link alone is tapped: a tap on the notice under it (its retry) is the notice's.
        TapHandler {
            objectName: "linkTap"
            onTapped: card.tapLink(root.viewModel)
        }
    }
    OutsideOpeningNotice {
        id: notice
        objectName: "linkNotice"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: link.bottom
        anchors.topMargin: 8
        opening: card.linkOpening
    }
    KeyboardTap {
        objectName: "linkKeys"
        accessibleName: card.url
        onActivated: card.tapLink(root.viewModel)
    }
}
