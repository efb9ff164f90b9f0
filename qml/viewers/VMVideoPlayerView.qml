import QtQuick
import Velmora

// The video-service file player: the direct file link plays full screen from `startAt` as soon as
// the view is shown, with the panel over the picture and the rate menu above it. A tap on the picture
// shows or hides the panel; nothing hides it by itself. The page lends the watched times, the panel's
// visibility and the end flag as starting values and hears of each change through the properties'
// change signals.
Item {
    id: root

    property alias url: vm.url
    property alias startAt: vm.startAt
    property alias material: vm.material
    property alias elapsedVideoTime: vm.elapsedVideoTime
    property alias recentWatchedTime: vm.recentWatchedTime
    property alias showControlsBar: vm.showcontrols
    property alias isControllEnabled: vm.isControllEnabled
    property alias showRateOptions: vm.showRateOptions
    // Raised when the lock refuses a seek; the page shows the scrubbing explanation while it is set.
    property alias showScrubbingAlert: vm.showScrubbingAlert
    readonly property alias vm: vm

    implicitWidth: 390
    implicitHeight: 844

    VMVideoPlayerViewModel {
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

        // The picture is a Tab stop too: Space, Enter and Return show or hide the panel, as a tap does,
        // so the keys reach a panel that a tap has hidden.
        KeyboardTap {
            objectName: "pictureKeys"
            //% "Hide the video controls"
            accessibleName: vm.showcontrols ? qsTrId("videoHideControls")
                                              //% "Show the video controls"
                                            : qsTrId("videoShowControls")
            // Inside the picture: the page's edges would cut a ring outside it.
            gap: -3
            onActivated: vm.tapPicture()
        }
    }

    // The panel is shown and hidden with the model's flag: one that a tap on the picture shows grows
    // in, one it hides fades out; a tap on the panel hides it at once. Its slider follows the position
    // only while it is shown (the model's rule).
    property bool panelShown: false

    Connections {
        target: vm

        function onShowcontrolsChanged() {
            if (vm.showcontrols) {
                hiding.stop();
                panel.opacity = 1;
                root.panelShown = true;
                if (vm.controlsAnimated)
                    showing.restart();
            } else if (vm.controlsAnimated) {
                hiding.restart();
            } else {
                root.panelShown = false;
            }
        }
    }

    Controls {
        id: panel

        objectName: "controlsPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.panelShown
        vm: root.vm
    }

    NumberAnimation {
        id: showing

        target: panel
        property: "scale"
        from: 0.8
        to: 1
        duration: 200
    }

    NumberAnimation {
        id: hiding

        target: panel
        property: "opacity"
        from: 1
        to: 0
        duration: 200
        onStopped: {
            if (!vm.showcontrols)
                root.panelShown = false;
            panel.opacity = 1;
        }
    }

    PlayBackRateView {
        objectName: "rateMenu"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        width: Math.min(190, parent.width - 10)
        menu: vm.rateMenu
        opener: panel.rateButton
    }

    // Escape's first use while the rate menu shows: the menu closes, as cancel closes it. False when
    // it was not showing.
    function closeRateList(): bool {
        if (!vm.rateMenu.showRateOptions)
            return false
        vm.rateMenu.cancel()
        return true
    }

    Component.onCompleted: {
        panelShown = vm.showcontrols;
        vm.appear();
    }
    Component.onDestruction: vm.disappear()
}
