import QtQuick
import QtQuick.Layouts
import Velmora

// An outlined text button that fills whatever space its parent offers, in the desktop's bold system
// font.
Item {
    id: root

    property string title
    property color color: Theme.primary
    property color foregroundClr: Theme.primary
    readonly property bool pressed: area.pressed

    signal action()

    implicitWidth: label.implicitWidth + 2 * 16
    implicitHeight: label.implicitHeight + 2 * 8
    Layout.fillWidth: true
    Layout.fillHeight: true

    OutlineRectangle {
        objectName: "buttonOutline"
        cornerRadius: 11
        lineWidth: 1
        strokeColor: root.color
    }
    Text {
        id: label
        objectName: "title"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * 16)
        elide: Text.ElideRight
        text: root.title
        font: FontBook.system(16, true)
        color: root.foregroundClr
        opacity: root.pressed ? 0.5 : 1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.action()
    }
}
