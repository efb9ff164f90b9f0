import QtQuick
import QtQuick.Controls
import Velmora

// A snippet's file player (an uploaded file or a video-service file link) under its own bar: the
// picture from the file's address, played only when the learner presses play. A tap on the picture
// shows or hides the bar (fading out); a tap on the bar's background hides it at once. The bar's
// expand button opens the video full screen in the snippet preview, which Escape closes. A source
// that cannot be played shows "sorryThisVideoCannotBePlayed"; a tap on it tries again.
//
// The card lends the time played and the bar's flag as starting values and hears of each write
// through elapsedVideoTimeWritten and showControlsBarWritten; the address is used once.
Item {
    id: root

    property string url
    property int startAt: 0
    property real elapsedVideoTime: 0
    property bool showControlsBar: false
    property string videoURL
    property int totalDuration: 0
    readonly property alias vm: vm

    signal elapsedVideoTimeWritten(real seconds)
    signal showControlsBarWritten(bool value)

    implicitWidth: 390
    implicitHeight: 210

    HomeVideoPlayerCustomViewModel {
        id: vm
    }

    VideoPlayer {
        objectName: "videoSurface"
        anchors.fill: parent
        player: vm.player
    }

    MouseArea {
        objectName: "pictureTapArea"
        anchors.fill: parent
        onClicked: vm.tapPicture()

        KeyboardTap {
            objectName: "pictureKeys"
            accessibleName: vm.showcontrols ? qsTrId("videoHideControls") : qsTrId("videoShowControls")
            gap: -3
            onActivated: vm.tapPicture()
        }
    }

    // The bar is made each time it is shown; one hidden by a tap on the picture fades out first.
    property bool barShown: false

    Connections {
        target: vm

        function onShowcontrolsChanged() {
            if (vm.showcontrols) {
                fading.stop();
                root.barShown = true;
            } else if (vm.controlsAnimated && root.barShown) {
                fading.restart();
            } else {
                root.barShown = false;
            }
            if (root.showControlsBar !== vm.showcontrols) {
                root.showControlsBar = vm.showcontrols;
                root.showControlsBarWritten(vm.showcontrols);
            }
        }

        function onNavigateFromFeedChanged() {
            if (vm.navigateFromFeed)
                preview.open();
            else
                preview.close();
        }

        function onElapsedVideoTimeChanged() {
            root.elapsedVideoTime = vm.elapsedVideoTime;
            root.elapsedVideoTimeWritten(vm.elapsedVideoTime);
        }
    }

    onShowControlsBarChanged: vm.showcontrols = root.showControlsBar

    Loader {
        id: barLoader

        objectName: "controlBarLoader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: root.barShown
        sourceComponent: HomeVideoControl {
            vm: root.vm
        }
    }

    NumberAnimation {
        id: fading

        target: barLoader
        property: "opacity"
        from: 1
        to: 0
        duration: 250
        onStopped: {
            if (!vm.showcontrols)
                root.barShown = false;
            barLoader.opacity = 1;
        }
    }

    Rectangle {
        objectName: "loadFailure"
        anchors.fill: parent
        visible: vm.loadFailed
        color: "black"

        ErrorMessageView {
            anchors.fill: parent
            anchors.margins: 16
            message: qsTrId("sorryThisVideoCannotBePlayed")
            textColor: "white"
        }

        TapHandler {
            onTapped: vm.retry()
        }

        KeyboardTap {
            objectName: "retryKeys"
            enabled: vm.loadFailed
            //% "Try the video again"
            accessibleName: qsTrId("videoTryAgain")
            gap: -3
            onActivated: vm.retry()
        }
    }

    Popup {
        id: preview

        objectName: "snippetPreviewCover"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : root.width
        height: parent ? parent.height : root.height
        padding: 0
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        onClosed: vm.navigateFromFeed = false

        contentItem: Loader {
            active: preview.visible
            sourceComponent: SnippetVideoPreview {
                objectName: "snippetVideoPreview"
                showcontrols: true
                elapsedVideoTime: root.elapsedVideoTime
                uurl: root.videoURL
                navigateFromFeed: vm.navigateFromFeed
                onNavigateFromFeedWritten: function (value) {
                    vm.navigateFromFeed = value;
                }
                onElapsedVideoTimeWritten: function (seconds) {
                    root.elapsedVideoTime = seconds;
                    root.elapsedVideoTimeWritten(seconds);
                }
            }
        }
    }

    onVisibleChanged: visible ? vm.appear() : vm.disappear()

    Component.onCompleted: {
        vm.startAt = root.startAt;
        vm.totalDuration = root.totalDuration;
        vm.elapsedVideoTime = root.elapsedVideoTime;
        vm.showcontrols = root.showControlsBar;
        barShown = root.showControlsBar;
        vm.url = root.url;
        vm.appear();
    }
    Component.onDestruction: vm.disappear()
}
