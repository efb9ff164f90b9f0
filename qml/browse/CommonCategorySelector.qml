pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// A strip of tabs over the cases of a category kind: each tab its title, the selected one underlined
// in the primary colour. A tap selects the tab; so do Space, Enter and Return on the tab that has the
// keys, each tab being a stop of the Tab key.
Item {
    id: root
    objectName: "commonCategorySelector"

    required property CategorySelectorModel categories
    property color bgColor: Theme.named("viewBackground")

    signal selected(int index)

    implicitWidth: strip.implicitWidth
    implicitHeight: 44

    Rectangle {
        anchors.fill: parent
        color: root.bgColor
    }

    Flickable {
        anchors.fill: parent
        contentWidth: strip.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        clip: true

        Row {
            id: strip
            height: root.height
            spacing: 20
            leftPadding: 16
            rightPadding: 16

            Repeater {
                model: root.categories

                Item {
                    id: tab
                    required property int index
                    required property string title

                    readonly property bool current: root.categories.currentIndex === index
                    objectName: "tab" + index
                    width: label.implicitWidth
                    height: strip.height

                    function choose() {
                        root.categories.currentIndex = tab.index
                        root.selected(tab.index)
                    }

                    // A tab stop of its own: Space, Enter or Return selects it.
                    activeFocusOnTab: true
                    Accessible.role: Accessible.PageTab
                    Accessible.name: tab.title
                    Accessible.selected: tab.current
                    Accessible.focusable: true
                    Accessible.onPressAction: tab.choose()
                    Keys.onSpacePressed: tab.choose()
                    Keys.onReturnPressed: tab.choose()
                    Keys.onEnterPressed: tab.choose()

                    Text {
                        id: label
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.title
                        font: tab.current ? TextStyle.captionBold : TextStyle.captionRegular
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
                        onClicked: tab.choose()
                    }
                    FocusRing {
                        anchors.fill: label
                        anchors.margins: -4
                        cornerRadius: 4
                        shown: tab.activeFocus
                    }
                }
            }
        }
    }
}
