import QtQuick
import Velmora

// The titled expertise tags as plain chips; a dash without tags.
Column {
    id: root
    objectName: "nonEditableChipsView"

    property string title
    // Department records: {id, name, isSelected, rating}
    property var tags: []

    width: parent ? parent.width : implicitWidth
    spacing: 5

    ProfileDetailTitle {
        text: root.title
        bottomPadding: 5
    }
    Item {
        visible: root.tags.length > 0
        width: root.width
        height: chips.implicitHeight + 10
        ChipCollectionView {
            id: chips
            objectName: "plainTags"
            width: parent.width
            chips: root.tags
        }
    }
    Text {
        objectName: "noTags"
        textFormat: Text.PlainText
        visible: root.tags.length === 0
        text: "-"
        font: TextStyle.contentRegular16
        color: Theme.named("base1")
    }
}
