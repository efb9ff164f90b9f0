pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The to-do screen's kind strip: the kinds its model offers, the selected one underlined in the
// primary colour. All kinds stay in view: when their titles are wider than the strip, the titles get
// smaller together. Tab reaches it; Left and Right move the selection, a tap selects. The titles'
// widths are traced each time they change.
FocusScope {
    id: root
    objectName: "todoCategorySelecter"

    required property TodoCategorySelecterModel selecter
    readonly property real sidePadding: 16
    readonly property real spacing: 16
    // The titles' widths at the full size, added up.
    readonly property real fullWidth: measureRow.implicitWidth
    readonly property real scale: {
        const room = root.width - 2 * root.sidePadding - root.spacing * Math.max(0, tabs.count - 1)
        return root.fullWidth > 0 && room > 0 ? Math.min(1, room / root.fullWidth) : 1
    }

    implicitWidth: 390
    implicitHeight: 44
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    //% "To-do kinds"
    Accessible.name: qsTrId("todoKinds")

    CategoryStripLook {
        id: look
        member: CategoryStripLook.Todo
    }
    function reportWidths() {
        const widths = []
        for (let i = 0; i < tabs.count; ++i) {
            const item = tabs.itemAt(i)
            if (item)
                widths.push(item.width)
        }
        look.reportWidths(widths)
    }

    Keys.onLeftPressed: root.selecter.move(-1)
    Keys.onRightPressed: root.selecter.move(1)

    // The titles at the full size, never shown: their widths give the scale.
    Row {
        id: measureRow
        visible: false
        Repeater {
            model: root.selecter.categories
            Text {
                textFormat: Text.PlainText
                required property string title
                text: title
                font: TextStyle.captionBold
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.named(look.background)
    }

    Row {
        id: strip
        x: root.sidePadding
        height: root.height
        spacing: root.spacing

        Repeater {
            id: tabs
            model: root.selecter.categories
            onCountChanged: Qt.callLater(root.reportWidths)

            Item {
                id: tab
                required property int index
                required property string title

                readonly property bool current: root.selecter.categories.currentIndex === index
                objectName: "tab" + index
                width: label.implicitWidth
                height: strip.height
                onWidthChanged: Qt.callLater(root.reportWidths)

                Text {
                    id: label
                    objectName: "label"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: tab.title
                    font.family: TextStyle.captionRegular.family
                    font.bold: tab.current
                    font.pixelSize: Math.max(9, Math.floor(TextStyle.captionRegular.pixelSize * root.scale))
                    color: tab.current ? Theme.primary : Theme.named("neutrals500")
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    visible: tab.current
                    color: Theme.primary
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.selecter.select(tab.index)
                }
            }
        }
    }
    FocusRing { shown: root.activeFocus }
}
