import QtQuick
import QtQuick.Layouts
import Velmora

// The units sheet's row for the book's introduction: its caption over the book's name (empty when
// the book has none). The sheet handles the tap.
TopBarButton {
    id: root
    objectName: "bookSheetAboutItem"

    property string unitName
    property string bookName
    property bool isShowView: false

    accessibleName: unitName + " " + bookName
    implicitHeight: caption.implicitHeight + 20

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Theme.base0
        border.width: 1
        border.color: Theme.neutrals200
    }
    ColumnLayout {
        id: caption
        x: 10
        y: 10
        width: root.width - 20
        spacing: 5
        Text {
            objectName: "caption"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.unitName
            font: TextStyle.captionRegular12
            color: Theme.neutrals700
        }
        Text {
            objectName: "title"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.bookName
            font: TextStyle.captionSemiBold
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
        }
    }
}
