import QtQuick
import Velmora

// The one row that offers a search for the typed text as it stands: "Search for" and the text in
// straight quotes. Empty, and nothing to tap, while the text is only spaces and tabs. A tap or Enter
// asks for that text's search.
Item {
    id: root
    objectName: "globalSearchSuggestion"

    property string suggestion
    readonly property bool offered: root.suggestion.replace(/^[ \t]+|[ \t]+$/g, "") !== ""

    signal chosen(string text)

    implicitHeight: root.offered ? Math.max(24, label.implicitHeight) + 16 : 0
    height: root.visible ? implicitHeight : 0
    activeFocusOnTab: root.offered
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: if (root.offered) root.chosen(root.suggestion)
    Keys.onReturnPressed: if (root.offered) root.chosen(root.suggestion)
    Keys.onEnterPressed: if (root.offered) root.chosen(root.suggestion)
    Keys.onSpacePressed: if (root.offered) root.chosen(root.suggestion)

    AssetImage {
        id: icon
        visible: root.offered
        x: 16
        width: 24
        height: 24
        anchors.verticalCenter: parent.verticalCenter
        name: "searchIcon"
        template: true
        tint: Theme.neutralsBase1
    }
    Text {
        id: label
        objectName: "globalSearchSuggestionText"
        visible: root.offered
        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        //% "Search for"
        text: qsTrId("SearchFor") + " \"" + root.suggestion + "\""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase1
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.offered
        onClicked: root.chosen(root.suggestion)
    }
    FocusRing { shown: root.activeFocus; cornerRadius: 6 }
}
