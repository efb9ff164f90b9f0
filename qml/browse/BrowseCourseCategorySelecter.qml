pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The Browse tab's category strip: the categories its selecter offers, the shown one in the primary
// colour over a bar. The row scrolls sideways when the titles do not fit. Tab reaches it; Left and
// Right move the selection, Enter and a tap select.
FocusScope {
    id: root
    objectName: "browseCourseCategorySelecter"

    required property BrowseCourseCategorySelecterModel selecter

    implicitWidth: 390
    implicitHeight: 54
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    //% "Browse categories"
    Accessible.name: qsTrId("browseCategories")

    Keys.onLeftPressed: root.selecter.move(-1)
    Keys.onRightPressed: root.selecter.move(1)

    // The row scrolls the shown title fully into view (the last ones stand beyond the screen's edge),
    // with the start of the next one, so that the learner sees there is more.
    function reveal(item) {
        const right = item.x + item.width + Math.min(60, Math.max(0, row.width - item.x - item.width))
        if (right > strip.contentX + strip.width)
            strip.contentX = Math.min(right - strip.width, Math.max(0, strip.contentWidth - strip.width))
        else if (item.x < strip.contentX)
            strip.contentX = Math.max(0, item.x - row.leftPadding)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    // The shadow the header casts onto the list.
    Rectangle {
        anchors.top: parent.bottom
        width: parent.width
        height: 4
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.named("Shadow") }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Flickable {
        id: strip
        anchors.fill: parent
        contentWidth: row.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row
            leftPadding: 14
            rightPadding: 14
            height: parent.height

            Repeater {
                model: root.selecter.categories

                Item {
                    id: tab
                    required property int index
                    required property string title
                    readonly property bool current: root.selecter.categories.currentIndex === index
                    onCurrentChanged: if (tab.current) root.reveal(tab)

                    objectName: "category" + index
                    width: label.implicitWidth + 30
                    height: row.height
                    Accessible.role: Accessible.PageTab
                    Accessible.name: tab.title
                    Accessible.selected: tab.current

                    Text {
                        id: label
                        objectName: "title"
                        textFormat: Text.PlainText
                        x: 15
                        y: 10
                        text: tab.title
                        font: TextStyle.contentSemiBold16
                        color: tab.current ? Theme.primary : Theme.named("neutrals700")
                    }
                    Rectangle {
                        objectName: "bar"
                        x: 5
                        width: parent.width - 10
                        height: 5
                        anchors.bottom: parent.bottom
                        radius: 2.5
                        color: tab.current ? Theme.primary : Theme.base0
                    }
                    // The focus ring of the strip, on the shown tab.
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 2
                        visible: root.activeFocus && tab.current
                        color: "transparent"
                        border.width: 2
                        border.color: Theme.primary
                        radius: 4
                    }
                    TapHandler {
                        onTapped: root.selecter.select(tab.index)
                    }
                }
            }
        }
    }
}
