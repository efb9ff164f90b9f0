import QtQuick
import Velmora

// The tour's link material as after a tap on its link: what became of the address shows under it.
Rectangle {
    id: root

    required property LearnDetailViewModel viewModel
    property var material

    implicitWidth: 390
    implicitHeight: 844
    color: Theme.base0

    UrlType {
        id: link
        x: 16
        y: 16
        width: root.width - 32
        viewModel: root.viewModel
        material: root.material
    }

    // Tapped once the card is in its window.
    Timer {
        interval: 0
        running: true
        onTriggered: link.card.tapLink(root.viewModel)
    }
}
