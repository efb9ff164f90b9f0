import QtQuick
import Velmora

// One cell of the summary grid: the question's number, filled when answered and in the warning colours
// while it is not. A tap opens the question.
Rectangle {
    id: root

    property int number: 1
    property bool isAnswered: false
    property color itemFgColor: Theme.colorEB3A33
    property color itemBgColor: Theme.colorFFEEEE

    signal tapped()

    implicitWidth: 48
    implicitHeight: 48
    radius: 8
    color: isAnswered ? Theme.color0481E8 : itemBgColor
    border.width: isAnswered ? 0 : 1
    border.color: itemFgColor

    Text {
        objectName: "cellNumber"
        anchors.centerIn: parent
        text: String(root.number)
        font: TextStyle.contentSemiBold16
        color: root.isAnswered ? Theme.neutralsBase0 : root.itemFgColor
    }

    TapHandler {
        onTapped: root.tapped()
    }
}
