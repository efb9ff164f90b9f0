import QtQuick
import QtQuick.Layouts
import Velmora

// The feed's card of a learning-journal entry: heading and date, the author, the entry's text (server
// HTML shown without scripts or remote pictures, links opening outside only for web and mail) cut to
// its first lines with a button that expands it, and the entry's tags. The cut and the button are
// FeedJournalCardModel's rules over the height the label measured.
FocusScope {
    id: root
    objectName: "feedJournal"

    required property var feedJournal
    // For the tour: the card shown expanded.
    property bool startExpanded: false
    readonly property FeedJournalCardModel card: card

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 32

    FeedJournalCardModel {
        id: card
        feedJournal: root.feedJournal
    }
    Component.onCompleted: {
        if (startExpanded)
            card.homeVm.expanded = true
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    ColumnLayout {
        id: column
        y: 16
        width: root.width
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 2
            Text {
                objectName: "journalHeading"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                //% "New entry in a learning journal"
                text: qsTrId("journalHeading")
                font: TextStyle.captionRegular
                color: Theme.neutrals700
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "feedDate"
                textFormat: Text.PlainText
                text: card.dateText
                font: TextStyle.captionRegular12
                color: Theme.neutrals500
            }
        }
        Line {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 10

            RowLayout {
                spacing: 10
                WebPicture {
                    objectName: "authorPicture"
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 30
                    source: card.authorImageUrl
                    cornerRadius: 5
                    fillMode: PictureItem.PreserveAspectCrop
                }
                Text {
                    objectName: "authorName"
                    textFormat: Text.PlainText
                    text: card.authorName
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                Item {
                    objectName: "entryFrame"
                    Layout.fillWidth: true
                    // Cut only once the measured entry is taller than the cut; until then it is as
                    // tall as the label, so a text not yet measured is never clipped.
                    readonly property bool cut: card.visibleHeight < card.journalHeight
                    Layout.preferredHeight: cut ? card.visibleHeight : label.height
                    clip: cut
                    // What the learner reads: cut to the whole lines that fit the cut height, ending
                    // with an ellipsis, until it is expanded. Its height is the entry's own while it is
                    // whole; that is the height the cut and the button follow.
                    AttributedLabel {
                        id: label
                        objectName: "entryText"
                        width: parent.width
                        attributedText: card.attributedString
                        // Nothing in a learner's entry is highlighted.
                        searchText: ""
                        reportsHeight: maxLines === 0
                        onDynamicHeightChanged: card.journalHeight = dynamicHeight
                        maxLines: card.visibleHeight < card.journalHeight && lineHeight > 0
                                  ? Math.max(1, Math.floor(card.visibleHeight / lineHeight)) : 0
                    }
                }
                Text {
                    id: expand
                    objectName: "expandButton"
                    textFormat: Text.PlainText
                    visible: card.showsExpandButton
                    text: card.expandButtonText
                    font: TextStyle.contentRegular16
                    color: Theme.neutrals500
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Keys.onReturnPressed: card.toggleExpanded()
                    Keys.onEnterPressed: card.toggleExpanded()
                    Keys.onSpacePressed: card.toggleExpanded()
                    FocusRing { shown: expand.activeFocus }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: card.toggleExpanded()
                    }
                }
            }
            CapsuleLayout {
                objectName: "journalTags"
                Layout.fillWidth: true
                maxWidth: root.width - 20
                items: card.tags
                content: TagCapsule {
                    required property var modelData
                    tags: modelData
                    fillColor: Theme.neutrals100
                }
            }
        }
    }
}
