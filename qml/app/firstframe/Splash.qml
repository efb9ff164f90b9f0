import QtQuick

// The splash: the brand on its gradient and the version at the bottom. It is the app's first frame, so
// it imports Qt Quick alone, names no type of the app's module and lives in the first frame's own
// module: the window's own splash is built from it before the app's module is loaded at all (the scene
// delegate gives it the colours below), and the root's splash takes them from the theme. Both labels
// are pictures of their texts in the type scale's fonts, served by the splash's image provider from
// what the build drew, so the first frame loads no font.
Item {
    id: root

    property string versionText
    property color startColor
    property color endColor
    // The labels, which SplashDescription describes to assistive technology.
    readonly property alias brand: brandLabel
    readonly property alias version: versionLabel

    // The pictures drawn for the screen's ratio of device pixels to logical ones, rounded up to a whole
    // one, show at their size in logical pixels.
    readonly property int pictureScale: Math.max(1, Math.ceil(Screen.devicePixelRatio))

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.startColor }
            GradientStop { position: 1.0; color: root.endColor }
        }

        Image {
            id: brandLabel
            objectName: "brandLabel"
            anchors.centerIn: parent
            source: "image://velmoraSplash/brand/" + root.pictureScale
            width: sourceSize.width / root.pictureScale
            height: sourceSize.height / root.pictureScale
        }
    }

    Image {
        id: versionLabel

        readonly property string text: root.versionText

        objectName: "versionLabel"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 3
        anchors.horizontalCenter: parent.horizontalCenter
        source: text ? "image://velmoraSplash/version/" + root.pictureScale + "/" + encodeURIComponent(text) : ""
        width: sourceSize.width / root.pictureScale
        height: sourceSize.height / root.pictureScale
        opacity: 0.5
    }
}
