import QtQuick
import Velmora

// The title of a sign-in page with its explanation under it.
Item {
    id: root

    property string type: "forgotPassword"

    width: parent ? parent.width : implicitWidth
    implicitHeight: 38 + texts.implicitHeight

    Column {
        id: texts
        y: 38
        width: parent.width
        spacing: 5

        Text {
            objectName: "title"
            textFormat: Text.PlainText
            width: parent.width
            text: qsTrId(SignInRules.headerTitleKey(root.type))
            font: TextStyle.contentBold20
            color: Theme.neutralsBase1
            wrapMode: Text.WordWrap
        }
        Text {
            objectName: "description"
            textFormat: Text.PlainText
            width: parent.width
            text: qsTrId(SignInRules.headerDescriptionKey(root.type))
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
            wrapMode: Text.WordWrap
        }
    }
}
