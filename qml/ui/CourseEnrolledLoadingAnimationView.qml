import QtQuick
import Qt.labs.lottieqt

// The course-start animation after enrolment, filling its space; played once on appearing.
Item {
    id: root

    readonly property alias player: player

    LottieAnimation {
        id: player
        objectName: "player"
        anchors.fill: parent
        source: Qt.resolvedUrl("animations/Course Start.json")
        loops: 1
        autoPlay: true
    }
}
