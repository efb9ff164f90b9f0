import QtQuick
import Velmora

// The title of a sign-in page: "login", "forgotPassword" or "verification".
Item {
    id: root

    property string type: "login"

    width: parent ? parent.width : implicitWidth
    implicitHeight: 38 + title.implicitHeight

    Text {
        id: title
        objectName: "title"
        textFormat: Text.PlainText
        y: 38
        width: parent.width
        text: qsTrId(SignInRules.headerTitleKey(root.type))
        font: TextStyle.contentBold20
        color: Theme.neutralsBase1
        wrapMode: Text.WordWrap
    }
}
