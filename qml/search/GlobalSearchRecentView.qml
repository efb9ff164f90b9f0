pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The recent searches that hold the typed text (every one while nothing is typed), the first five,
// under their heading; nothing at all when none matches. A row (a tap, or Enter with the keys) asks
// for its text's search. Tab goes from row to row.
Item {
    id: root
    objectName: "globalSearchRecentView"

    property GlobalSearchViewModel globalSearchViewModel: null
    readonly property var shown: root.globalSearchViewModel !== null ? root.globalSearchViewModel.recentSearches : []

    signal chosen(string text)

    Column {
        width: root.width
        topPadding: 16
        spacing: 16

        Text {
            objectName: "recentSearchHeading"
            visible: root.shown.length > 0
            x: 16
            width: parent.width - 32
            //% "Recent searches"
            text: qsTrId("recentSearch")
            textFormat: Text.PlainText
            font: TextStyle.contentRegular18
            color: Theme.neutrals500
        }
        Repeater {
            model: root.shown
            Item {
                id: row
                required property string modelData
                required property int index
                objectName: "recentSearch" + index
                x: 16
                width: root.width - 32
                height: Math.max(24, label.implicitHeight)
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                //% "Search again for %1"
                Accessible.name: qsTrId("recentSearchAgain").arg(row.modelData)
                Accessible.onPressAction: root.chosen(row.modelData)
                Keys.onReturnPressed: root.chosen(row.modelData)
                Keys.onEnterPressed: root.chosen(row.modelData)
                Keys.onSpacePressed: root.chosen(row.modelData)

                AssetImage {
                    id: clock
                    width: 24
                    height: 24
                    anchors.verticalCenter: parent.verticalCenter
                    name: "historyClock"
                    template: true
                    tint: Theme.neutralsBase1
                }
                Text {
                    id: label
                    anchors.left: clock.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                }
                MouseArea { anchors.fill: parent; onClicked: root.chosen(row.modelData) }
                FocusRing { shown: row.activeFocus; cornerRadius: 6 }
            }
        }
    }
}
