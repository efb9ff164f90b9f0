import QtQuick
import Velmora

// The banner of a deactivated account: a line in the error colour and the explanation under it.
Rectangle {
    id: root

    property font fontStyle: TextStyle.contentBold16

    width: parent ? parent.width : implicitWidth
    implicitHeight: texts.implicitHeight + 20
    radius: 8
    color: Theme.error100

    Column {
        id: texts
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 5

        Text {
            objectName: "deactivatedTitle"
            textFormat: Text.PlainText
            width: parent.width
            text: qsTrId("deactivatedAccount")
            font: root.fontStyle
            color: Theme.error
            wrapMode: Text.WordWrap
        }
        Text {
            objectName: "deactivatedMessage"
            textFormat: Text.PlainText
            width: parent.width
            text: qsTrId("deactivatedMsg")
            font: TextStyle.captionRegular
            color: Theme.base1
            wrapMode: Text.WordWrap
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize > 0 ? font.pixelSize + 5 : 19
        }
    }
}
