import QtQuick

// The splash: the brand on its gradient and the version at the bottom. It is the app's first frame, so
// it imports Qt Quick alone, names no type of the app's module and lives in the first frame's own
// module: the window's own splash is built from it before the app's module is loaded at all (the scene
// delegate gives it the colours and fonts below), and the root's splash takes them from the theme and
// the type scale.
Item {
    id: root

    property string versionText
    property color startColor
    property color endColor
    property font brandFont
    property font versionFont

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.startColor }
            GradientStop { position: 1.0; color: root.endColor }
        }

        Text {
            anchors.centerIn: parent
            text: "Velmora"
            font: root.brandFont
            color: "white"
        }
    }

    Text {
        objectName: "versionLabel"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 3
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.versionText
        font: root.versionFont
        color: Qt.rgba(1, 1, 1, 0.5)
    }
}
