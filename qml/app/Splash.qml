import QtQuick
import Velmora

// The splash: the brand on its gradient and the version at the bottom. It is the app's first frame, so
// it is drawn with Qt Quick alone; nothing here may pull in the controls the later screens import.
Item {
    id: root

    property string versionText

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.loginStart }
            GradientStop { position: 1.0; color: Theme.loginEnd }
        }

        Text {
            anchors.centerIn: parent
            text: "Velmora"
            font: TextStyle.display2
            color: "white"
        }
    }

    Text {
        objectName: "versionLabel"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 3
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.versionText
        font: TextStyle.contentRegular16
        color: Qt.rgba(1, 1, 1, 0.5)
    }
}
