import QtQuick
import Velmora

// The description's read-more toggle: "Read more" while collapsed, "Show less" while expanded. Tab
// reaches it; Enter and Space toggle.
Text {
    id: root
    textFormat: Text.PlainText

    property bool expanded: false

    signal toggled()

    text: root.expanded ? qsTrId("showless") : qsTrId("readMore")
    font: TextStyle.contentRegular16
    color: Theme.named("neutrals500")
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.toggled()
    Keys.onReturnPressed: root.toggled()
    Keys.onEnterPressed: root.toggled()
    Keys.onSpacePressed: root.toggled()

    MouseArea {
        anchors.fill: parent
        onClicked: root.toggled()
    }
    FocusRing { shown: root.activeFocus }
}
