import QtQuick
import QtQuick.Layouts
import Velmora

// Stands in for a screen whose kind nobody has registered yet: names the kind and the id it was
// opened for and offers the way back.
Rectangle {
    id: root
    objectName: "unregisteredScreen"

    required property string kindName
    required property string identifier
    property bool canGoBack: true

    signal dismissRequested()

    color: Theme.base0

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 12

        Text {
            objectName: "unregisteredTitle"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            //% "This screen is not available yet"
            text: qsTrId("screenNotAvailable")
            font: TextStyle.heading4
            color: Theme.neutrals1000
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "unregisteredKind"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.identifier === "" ? root.kindName : root.kindName + " · " + root.identifier
            font: TextStyle.contentRegular16
            color: Theme.neutrals700
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        PrimaryButton {
            objectName: "unregisteredBack"
            Layout.alignment: Qt.AlignHCenter
            visible: root.canGoBack
            //% "Go back"
            title: qsTrId("goBack")
            onAction: root.dismissRequested()
        }
    }
}
