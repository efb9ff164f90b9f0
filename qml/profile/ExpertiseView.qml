import QtQuick
import Velmora

// The titled expertise tags with their ratings, in wrapping rows; a dash without tags.
Column {
    id: root
    objectName: "expertiseView"

    property string title
    // Department records: {id, name, isSelected, rating}
    property var tags: []

    width: parent ? parent.width : implicitWidth
    spacing: 5

    ProfileDetailTitle {
        text: root.title
        bottomPadding: 5
    }
    CustomChipView {
        objectName: "ratedTags"
        visible: root.tags.length > 0
        width: root.width
        height: implicitHeight
        department: root.tags
    }
    Text {
        objectName: "noTags"
        textFormat: Text.PlainText
        visible: root.tags.length === 0
        text: "-"
        font: TextStyle.contentSemiBold16
        color: Theme.neutrals700
    }
}
