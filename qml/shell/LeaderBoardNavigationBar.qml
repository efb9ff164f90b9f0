import QtQuick
import QtQuick.Layouts
import Velmora

// The leaderboard's top bar: back button and the fixed title, on a bar that casts a soft shadow.
Rectangle {
    id: root

    signal leftButton()

    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 32
    color: Theme.base0

    // Black at 10 %, 2 points down, blurred over about 4 points.
    Rectangle {
        objectName: "shadow"
        anchors.top: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 6
        z: -1
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.1) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0) }
        }
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        TopBarBackButton {
            onTapped: root.leftButton()
        }
        // The fixed title wraps rather than being cut.
        Text {
            objectName: "title"
            textFormat: Text.PlainText
            text: qsTrId("leaderboard")
            font: TextStyle.heading5
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(implicitWidth)
            Layout.maximumWidth: Math.ceil(implicitWidth)
            Layout.topMargin: 5
            Layout.bottomMargin: 5
        }
        Item {
            objectName: "spacer"
            Layout.fillWidth: true
        }
    }
}
