import QtQuick
import Velmora

// A collapsible section's header in the event and snippet sheets: its title and the arrow; a tap,
// Space or Enter opens or closes the section.
Item {
    id: header

    property string title
    property bool expanded: true
    property color titleColor: Theme.neutrals700

    signal toggled()

    implicitHeight: 27
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: header.title
    Accessible.onPressAction: header.toggled()
    Keys.onSpacePressed: header.toggled()
    Keys.onReturnPressed: header.toggled()
    Keys.onEnterPressed: header.toggled()

    Text {
        objectName: "title"
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.right: arrow.left
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: header.title
        font: TextStyle.contentRegular16
        color: header.titleColor
    }
    AssetImage {
        id: arrow
        objectName: "arrow"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        name: header.expanded ? "hideArrow" : "showArrow"
        template: true
        tint: Theme.neutralsBase1
    }
    TapHandler { onTapped: header.toggled() }
    FocusRing { shown: header.activeFocus; cornerRadius: 4 }
}
