pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The language card at the bottom of the screen over a dimmed backdrop: a title, then one row per
// language with a separator under every row but the last. A tap on a row changes the language; a
// downward drag anywhere on the overlay closes it.
Item {
    id: root

    property LanguageListing listing
    // The languages, as the list's view model holds them (or maps with "code" and "name").
    property var languageData: []
    readonly property var rows: listing ? listing.rowsFor(languageData) : []

    Rectangle {
        objectName: "backdrop"
        anchors.fill: parent
        color: Theme.base1
        opacity: 0.7
    }

    Item {
        id: card
        objectName: "card"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: column.implicitHeight + 16

        RoundedCorner {
            objectName: "cardBackground"
            anchors.fill: parent
            radius: 15
            corners: ShapePaths.TopLeft | ShapePaths.TopRight
            color: Theme.base0
        }

        Column {
            id: column
            width: parent.width

            Text {
                objectName: "title"
                textFormat: Text.PlainText
                x: 16
                topPadding: 16
                bottomPadding: 16
                width: parent.width - 32
                text: qsTrId("selectLanguage")
                font: TextStyle.heading4
                color: Theme.neutralsBase1
            }
            Text {
                objectName: "failure"
                textFormat: Text.PlainText
                x: 16
                width: parent.width - 32
                bottomPadding: 8
                visible: root.listing && root.listing.updateFailedMessage !== ""
                text: root.listing ? root.listing.updateFailedMessage : ""
                font: TextStyle.captionRegular
                color: Theme.error
                wrapMode: Text.Wrap
            }
            Item {
                width: parent.width
                height: 1 + 16
                Rectangle {
                    objectName: "separator"
                    x: 16
                    width: parent.width - 32
                    height: 1
                    color: Theme.neutrals100
                }
            }
            Repeater {
                model: root.rows
                Column {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "row"
                    width: column.width

                    Item {
                        width: parent.width
                        height: label.height + 20
                        Text {
                            id: label
                            objectName: "rowText"
                            textFormat: Text.PlainText
                            x: 16
                            text: row.modelData.text
                            font: TextStyle.contentRegular16
                            color: Theme.neutralsBase1
                            MouseArea {
                                anchors.fill: parent
                                onClicked: root.listing.select(root.languageData, row.index)
                            }
                        }
                    }
                    Item {
                        width: parent.width
                        height: 1 + 16
                        visible: row.modelData.separatorBelow
                        Rectangle {
                            objectName: "separator"
                            x: 16
                            width: parent.width - 32
                            height: 1
                            color: Theme.neutrals100
                        }
                    }
                }
            }
        }
    }

    DragHandler {
        id: drag
        target: null
        dragThreshold: 10
        property real lastTranslation: 0
        onTranslationChanged: {
            lastTranslation = translation.y
            if (active && root.listing)
                root.listing.dragged(translation.y)
        }
        onActiveChanged: if (!active && root.listing) root.listing.dragged(lastTranslation)
    }
}
