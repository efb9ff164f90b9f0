import QtQuick
import Qt.labs.lottieqt

// The waiting animation of a loading screen: 230 by 230 points, centred in whatever space it is given
// (never scaled down). Played once on appearing (the animation runs a minute): Qt Lottie cannot start
// an animation a second time.
Item {
    id: root

    property real animationWidth: 230
    property real animationHeight: 230
    //% "Fetching user details"
    property string loadingText: qsTrId("fetchingUserDetails")
    readonly property alias player: player

    implicitWidth: animationWidth
    implicitHeight: animationHeight

    LottieAnimation {
        id: player
        objectName: "player"
        anchors.centerIn: parent
        width: root.animationWidth
        height: root.animationHeight
        source: Qt.resolvedUrl("animations/Loading2.json")
        loops: 1
        autoPlay: true
    }
}
