import QtQuick
import Qt.labs.lottieqt

// A Lottie animation played once, fitted to the frame it is given: Qt Lottie draws an animation at its
// own size, so the frame scales it (stretched to fill, or filling with its proportions kept).
Item {
    id: root

    property alias source: player.source
    // Image.Stretch or Image.PreserveAspectCrop
    property int fillMode: Image.Stretch
    readonly property alias player: player

    signal finished()

    clip: fillMode === Image.PreserveAspectCrop

    LottieAnimation {
        id: player
        objectName: "player"
        readonly property real xScale: width > 0 ? root.width / width : 1
        readonly property real yScale: height > 0 ? root.height / height : 1
        readonly property real cropScale: Math.max(xScale, yScale)
        readonly property bool crop: root.fillMode === Image.PreserveAspectCrop
        x: crop ? (root.width - width * cropScale) / 2 : 0
        y: crop ? (root.height - height * cropScale) / 2 : 0
        loops: 1
        autoPlay: true
        transform: Scale {
            xScale: player.crop ? player.cropScale : player.xScale
            yScale: player.crop ? player.cropScale : player.yScale
        }
        onFinished: root.finished()
    }
}
