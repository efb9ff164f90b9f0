import QtQuick
import Qt.labs.lottieqt

// The celebration of a completed course, filling its space; played once, and nothing is reported.
Item {
    id: root

    readonly property alias player: player

    LottieAnimation {
        id: player
        objectName: "player"
        anchors.fill: parent
        source: Qt.resolvedUrl("animations/Dart_Course Complete.json")
        loops: 1
        autoPlay: true
    }
}
