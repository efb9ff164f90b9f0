import QtQuick
import Velmora

// Plain text tags in wrapping rows; it takes no touches.
Flow {
    id: root

    property var tags: []

    spacing: 10
    enabled: false

    Repeater {
        model: root.tags
        TagChip {
            required property var modelData
            objectName: "chip"
            title: modelData
            minimumHeight: 25
            padding: [0, 8, 0, 8]
            titleFont: FontBook.named("Poppins-regular", 12)
            titleColor: Theme.neutralsBase1
            color: Theme.tagbackground
        }
    }
}
