import QtQuick
import QtQuick.Layouts
import Velmora

// A status icon and its caption. The caption has no colour of its own: the caller gives `color`.
Item {
    id: root
    objectName: "courseStatusView"

    property string title
    property string asset
    property color color: Theme.neutralsBase1

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: root.title

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 2

        AssetImage {
            objectName: "asset"
            visible: root.asset !== ""
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            Layout.alignment: Qt.AlignVCenter
            name: root.asset
            fillMode: Image.PreserveAspectFit
        }
        Text {
            objectName: "title"
            textFormat: Text.PlainText
            text: root.title
            font: TextStyle.captionRegular
            color: root.color
        }
    }
}
