import QtQuick
import QtQuick.Layouts
import Velmora

// The page the course player shows in place of an item that content dripping still locks: why it is
// locked, and a way to the item that is open now. The player takes openItemRequested to its jump to
// the open item.
Rectangle {
    id: root

    // Whether there is an open item to go to (none when the course's open item is unknown).
    property bool canGoToOpenItem: true

    signal openItemRequested()

    color: Theme.base0
    implicitWidth: 360
    implicitHeight: 480

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Item { Layout.fillHeight: true }
        AssetImage {
            objectName: "lockPicture"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            name: "lock"
            template: true
            tint: Theme.neutrals700
        }
        Text {
            objectName: "heading"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTrId("drippingLockTitle")
            font: TextStyle.heading4
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "message"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTrId("drippingLockMessage")
            font: TextStyle.contentRegular16
            color: Theme.neutrals700
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Item { Layout.fillHeight: true }
        PrimaryButton {
            objectName: "openItemButton"
            Layout.fillWidth: true
            visible: root.canGoToOpenItem
            title: qsTrId("drippingLockGoToOpenItem")
            onAction: root.openItemRequested()
        }
    }
}
