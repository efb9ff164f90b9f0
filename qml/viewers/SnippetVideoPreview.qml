import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// A snippet's uploaded video over the whole screen: the uploaded-file player from the start, with its
// panel always shown and never locked, under a black bar with a back button. The back button closes
// the preview through `navigateFromFeed`; text that is no address shows only the bar.
Rectangle {
    id: root

    // Lent by the presenter: the panel flag (not read here), the time played (handed to the player,
    // and back through elapsedVideoTimeWritten), the video's address, and the flag that keeps the
    // preview open (false closes it, through navigateFromFeedWritten).
    property bool showcontrols: true
    property real elapsedVideoTime: 0
    property string uurl
    property bool navigateFromFeed: true

    signal elapsedVideoTimeWritten(real seconds)
    signal navigateFromFeedWritten(bool value)

    implicitWidth: 390
    implicitHeight: 844
    color: "black"

    SnippetVideoPreviewModel {
        id: preview
        uurl: root.uurl
    }

    Loader {
        objectName: "previewPlayerLoader"
        anchors.fill: parent
        active: preview.showsPlayer
        sourceComponent: VideoPlayerCustomView {
            id: player

            objectName: "previewPlayer"
            url: root.uurl
            startAt: 0
            elapsedVideoTime: root.elapsedVideoTime
            showControlsBar: true
            navigateFromFeed: root.navigateFromFeed
            recentWatchedTime: 0
            isControllEnabled: false
            material: preview.material
            controlsAlwaysShown: true
            onElapsedVideoTimeChanged: {
                root.elapsedVideoTime = player.elapsedVideoTime;
                root.elapsedVideoTimeWritten(player.elapsedVideoTime);
            }
        }
    }

    Rectangle {
        objectName: "backBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 56
        color: "black"

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16

            AbstractButton {
                objectName: "previewBackButton"
                implicitWidth: contentItem.implicitWidth
                implicitHeight: 44
                contentItem: RowLayout {
                    spacing: 5
                    AssetImage {
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        Layout.alignment: Qt.AlignVCenter
                        name: "arrow.left"
                        template: true
                        tint: "white"
                    }
                    Text {
                        objectName: "backLabel"
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignVCenter
                        text: qsTrId("back")
                        color: "white"
                        font: FontBook.poppins("regular", 16)
                    }
                }
                onClicked: {
                    root.navigateFromFeed = false;
                    root.navigateFromFeedWritten(false);
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }
}
