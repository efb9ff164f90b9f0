pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The plain strip over the cases of a category kind: the selected title marked by its colour alone
// ("neutralsBase1", the others "neutrals500"), with no bar, on the strip's background. A tap selects
// the tab (and lets the main screen reload its lists again); so do Space, Enter and Return on the tab
// that has the keys, each tab being a stop of the Tab key.
Item {
    id: root
    objectName: "commonCategorySelector"

    required property CategorySelectorModel categories
    property color bgColor: Theme.named("viewBackground")

    signal selected(int index)

    implicitWidth: strip.implicitWidth
    implicitHeight: strip.implicitHeight

    Rectangle {
        anchors.fill: parent
        color: root.bgColor
    }

    Flickable {
        anchors.fill: parent
        contentWidth: strip.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: strip
            spacing: 20
            padding: 16

            Repeater {
                model: root.categories

                Text {
                    id: tab
                    required property int index
                    required property string title

                    readonly property bool current: root.categories.currentIndex === index
                    objectName: "tab" + index

                    function choose() {
                        root.categories.tap(tab.index)
                        root.selected(tab.index)
                    }

                    textFormat: Text.PlainText
                    text: tab.title
                    font: TextStyle.contentSemiBold16
                    color: tab.current ? Theme.named("neutralsBase1") : Theme.named("neutrals500")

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

                    TapHandler {
                        onTapped: tab.choose()
                    }
                    FocusRing {
                        anchors.fill: parent
                        anchors.margins: -4
                        cornerRadius: 4
                        shown: tab.activeFocus
                    }
                }
            }
        }
    }
}
