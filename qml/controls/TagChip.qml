import QtQuick
import Velmora

// One chip of the tag collections: a title on a rounded fill, sized by its title and padding
// (top, left, bottom, right) and never lower than `minimumHeight`.
Rectangle {
    id: root

    property string title
    property var padding: [0, 8, 0, 8]
    property real minimumHeight: 0
    property font titleFont: FontBook.named("Lato-regular", 14)
    property color titleColor: Theme.neutrals700

    signal tapped()

    implicitWidth: label.implicitWidth + padding[1] + padding[3]
    implicitHeight: Math.max(minimumHeight, label.implicitHeight + padding[0] + padding[2])
    radius: 6

    Text {
        id: label
        objectName: "title"
        textFormat: Text.PlainText
        x: root.padding[1]
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        font: root.titleFont
        color: root.titleColor
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
