import QtQuick
import QtQuick.Controls
import Velmora

// The document viewer's Done button.
Item {
    id: root

    // Tapped: the page is closed.
    signal action()

    implicitWidth: label.implicitWidth
    implicitHeight: Math.max(30, label.implicitHeight)

    Label {
        id: label
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("done")
        font.pixelSize: 18
        font.weight: Font.DemiBold
        color: Theme.primary
    }
    TapHandler {
        onTapped: root.action()
    }
    KeyboardTap {
        objectName: "doneKeys"
        accessibleName: label.text
        cornerRadius: 4
        onActivated: root.action()
    }
}
