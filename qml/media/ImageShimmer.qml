import QtQuick
import Velmora

// The loading placeholder of a picture page: a light band sweeping across a grey surface.
Rectangle {
    id: root

    color: Theme.neutrals100
    clip: true

    Rectangle {
        id: band
        width: root.width / 2
        height: root.height
        opacity: 0.6
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: Theme.base0 }
            GradientStop { position: 1; color: "transparent" }
        }

        NumberAnimation on x {
            from: -band.width
            to: root.width
            duration: 1200
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
