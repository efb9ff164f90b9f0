import QtQuick
import Velmora

// Department chips in wrapping rows, 10 points apart; its implicit height is what the rows take.
Flow {
    id: root

    // Department records: {id, name, isSelected, rating}
    property var chips: []

    spacing: 10

    Repeater {
        model: root.chips
        TagChip {
            required property var modelData
            objectName: "chip"
            title: modelData.name
            minimumHeight: 30
            padding: [0, 8, 0, 8]
            titleFont: FontBook.named("Lato-regular", 14)
            titleColor: Theme.neutrals700
            color: Theme.neutrals100
        }
    }
}
