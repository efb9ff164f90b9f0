import QtQuick
import Velmora

// One box of the code row: its digit, or "-" while empty; outlined in the error colour on a wrong code.
Rectangle {
    id: root

    property string digit
    property bool showsError: false

    width: 50
    height: 45
    radius: 8
    color: Theme.neutralsBase0
    border.width: 1
    border.color: showsError ? Theme.error : Theme.neutrals100

    Text {
        objectName: "digit"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: SignInRules.boxText(root.digit)
        font: TextStyle.contentRegular16
        color: root.digit === "" ? Theme.neutrals500 : Theme.neutralsBase1
    }
}
