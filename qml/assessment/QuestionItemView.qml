import QtQuick
import Velmora

// One cell of the summary grid: the question's number, filled when answered and in the warning colours
// while it is not. A tap opens the question; so do Space, Enter and Return while it has the keys.
Rectangle {
    id: root

    property int number: 1
    // How many questions the test has, for the name assistive tools read.
    property int count: 0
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

    activeFocusOnTab: enabled && visible
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("testQuestionNumber").arg(root.number).arg(root.count)
    Accessible.focusable: true
    Accessible.onPressAction: root.tapped()
    Keys.onSpacePressed: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()

    Text {
        objectName: "cellNumber"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: String(root.number)
        font: TextStyle.contentSemiBold16
        color: root.isAnswered ? Theme.neutralsBase0 : root.itemFgColor
    }

    TapHandler {
        onTapped: root.tapped()
    }
    FocusRing {
        shown: root.activeFocus
        cornerRadius: root.radius
    }
}
