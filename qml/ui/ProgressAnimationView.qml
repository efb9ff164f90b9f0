import QtQuick

// A celebration chosen by progress, filling its space and played once; `animationCompleted` follows
// when it has played to its end (not when it is taken away before). The animation is chosen when the
// view appears: a later progress changes nothing.
Item {
    id: root

    property int progress
    // The file name for a progress; set by the unit and content views.
    property var animationFor: function(progress) { return "" }
    property string animationName
    readonly property alias player: frame.player

    signal animationCompleted()

    Component.onCompleted: {
        animationName = animationFor(progress)
        frame.source = Qt.resolvedUrl("animations/" + animationName + ".json")
    }

    LottieFrame {
        id: frame
        anchors.fill: parent
        onFinished: root.animationCompleted()
    }
}
