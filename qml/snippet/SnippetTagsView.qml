pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// A journal entry's tags as capsules: each tag's name (an absent one as an empty text) on the
// neutral fill, wrapping.
Flow {
    id: root
    objectName: "snippetTagsView"

    // JournalTag records, or maps with "typeName".
    property var journalTags: []

    spacing: 8

    Repeater {
        model: root.journalTags
        delegate: Rectangle {
            id: capsule
            required property var modelData
            radius: height / 2
            color: Theme.neutrals100
            implicitWidth: label.implicitWidth + 16
            implicitHeight: label.implicitHeight + 10
            Text {
                id: label
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: capsule.modelData && capsule.modelData.typeName ? capsule.modelData.typeName : ""
                font: TextStyle.captionRegular
                color: Theme.neutrals700
            }
        }
    }
}
