import QtQuick
import QtMultimedia
import Velmora

// The player surface: the frames of one media player, fitted into the item with their aspect kept,
// over black, with no controls of the platform's (the players lay their own panels over it).
Item {
    id: root

    // The MediaPlayer whose frames show here; none leaves the surface black.
    property MediaPlayer player: null

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    VideoOutput {
        id: output
        objectName: "videoOutput"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }

    // The player lets go of the output by itself when the surface goes.
    onPlayerChanged: if (player) player.setVideoOutput(output)
    Component.onCompleted: if (player) player.setVideoOutput(output)
}
