pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The contents sheet of an open book, over a dimmed page that takes its touches: the introduction row
// (the about page) and one row per unit, whose items can be chosen. A choice writes the page key and
// closes the sheet; a downward drag of 10 points or more closes it while the finger is still down, and
// so does Escape.
Item {
    id: root
    objectName: "booksUnitSheetView"

    required property BookPreviewViewModel bookPreviewViewModel
    // The unit shown expanded when the sheet opens (-1: all collapsed).
    property int expandedUnit: -1

    // A page was chosen: its key (-1 for the about page).
    signal chosen(var key)
    signal closeRequested()

    focus: true
    Keys.onEscapePressed: root.closeRequested()

    Rectangle {
        objectName: "backdrop"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.3)
        // Touches meant for the page beneath end here.
        MouseArea { anchors.fill: parent }
    }
    DragHandler {
        id: drag
        objectName: "dismissGesture"
        target: null
        dragThreshold: 10
        onTranslationChanged: if (active && translation.y > 0) root.closeRequested()
    }
    Rectangle {
        id: card
        objectName: "sheetCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // A long book scrolls inside the card rather than running off the window.
        height: Math.min(column.implicitHeight + 36, root.height - 40)
        color: Theme.base0
        radius: 15
        // The foot stays square.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
        MouseArea { anchors.fill: parent }

        Flickable {
            id: scroller
            x: 16
            y: 16
            width: card.width - 32
            height: card.height - 36
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

        ColumnLayout {
            id: column
            width: scroller.width
            spacing: 16

            Text {
                objectName: "sheetTitle"
                textFormat: Text.PlainText
                text: qsTrId("bookStructure")
                font: TextStyle.heading4
                color: Theme.neutralsBase1
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.neutrals100
            }
            BookSheetAboutItem {
                Layout.fillWidth: true
                focus: true
                unitName: qsTrId("bookIntroo")
                bookName: root.bookPreviewViewModel.bookName
                onTapped: root.chosen(-1)
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 10
                spacing: 10
                Repeater {
                    model: root.bookPreviewViewModel.units
                    BookLearnPrimaryItem {
                        required property var modelData
                        required property int index
                        objectName: "unitRow" + index
                        Layout.fillWidth: true
                        unitName: qsTrId("unitTitle") + " " + (index + 1)
                        unit: modelData
                        isShowView: index === root.expandedUnit
                        onItemChosen: key => root.chosen(key)
                    }
                }
            }
        }
        }
    }
}
