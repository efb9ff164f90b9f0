import QtQuick
import Velmora

// A collapsible section of the filter sheet: the title and the arrow that folds it (a Tab stop: Enter
// or Space folds it), then its rows while it is expanded.
Column {
    id: root

    property string title
    property bool expanded: true
    default property alias rows: rowsColumn.data

    signal toggled()

    spacing: 10

    Item {
        objectName: "sectionHeader"
        width: root.width
        height: Math.max(24, titleText.implicitHeight)
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: root.title
        Accessible.focusable: true
        Accessible.onPressAction: root.toggled()
        Keys.onSpacePressed: root.toggled()
        Keys.onReturnPressed: root.toggled()
        Keys.onEnterPressed: root.toggled()
        Text {
            id: titleText
            objectName: "sectionTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: root.title
            font: TextStyle.heading4
            color: Theme.neutrals700
        }
        AssetImage {
            objectName: "sectionArrow"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            name: root.expanded ? "hideArrow" : "showArrow"
            template: true
            tint: Theme.neutralsBase1
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.toggled()
        }
        FocusRing { shown: parent.activeFocus; cornerRadius: 4 }
    }
    Column {
        id: rowsColumn
        objectName: "sectionRows"
        width: root.width
        spacing: 10
        visible: root.expanded
    }
}
