import QtQuick

// A celebration chosen by progress, filling its space and played once; `animationCompleted` follows
// when it has played to its end (not when it is taken away before). The animation is chosen when the
// view appears: a later progress changes nothing.
Item {
    id: root

    property int progress
    // The file name of the animation; the unit and content views set it from the progress as they
    // are completed.
    property string animationName
    readonly property alias player: frame.player

    signal animationCompleted()

    LottieFrame {
        id: frame
        anchors.fill: parent
        source: root.animationName ? Qt.resolvedUrl("animations/" + root.animationName + ".json") : ""
        onFinished: root.animationCompleted()
    }
}
