import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The video-service file player's panel over the picture: back 10 s, play/pause and forward 10 s,
// then the position, the slider, the duration and the rate button, on half-black. A tap on the panel
// outside its buttons hides it. The model decides what every control does. Every control is a Tab
// stop with a focus ring, read out by name: Space, Enter and Return press a button, the arrow keys
// move the slider.
Rectangle {
    id: root

    required property FileVideoPlayerModel vm
    // The rate button: the rate menu gives the keys back to it once it closes.
    readonly property alias rateButton: rateButton

    implicitHeight: column.implicitHeight + 2 * column.anchors.margins
    color: Qt.rgba(0, 0, 0, 0.5)

    MouseArea {
        objectName: "panelTapArea"
        anchors.fill: parent
        onClicked: root.vm.tapPanel()
    }

    component SymbolButton: AbstractButton {
        id: button

        property string symbol
        property string accessibleName

        padding: 20
        implicitWidth: 24 + leftPadding + rightPadding
        implicitHeight: 24 + topPadding + bottomPadding
        Accessible.name: button.accessibleName
        contentItem: AssetImage {
            name: button.symbol
            template: true
            tint: "white"
            fillMode: Image.PreserveAspectFit
        }
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        // Only for the keys: a tap gives the button the focus too. Around the symbol, inside the
        // button's padding, where the picture behind it does not cut it off.
        FocusRing {
            anchors.fill: button.contentItem
            anchors.margins: -8
            shown: button.visualFocus
            cornerRadius: 6
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        RowLayout {
            Layout.fillWidth: true

            SymbolButton {
                objectName: "backButton"
                symbol: "backward.fill"
                //% "Back 10 seconds"
                accessibleName: qsTrId("videoBackTenSeconds")
                onClicked: root.vm.back()
            }
            Item {
                Layout.fillWidth: true
            }
            SymbolButton {
                objectName: "playPauseButton"
                symbol: root.vm.isplaying ? "pause.fill" : "play.fill"
                accessibleName: root.vm.isplaying ? qsTrId("audioPause") : qsTrId("audioPlay")
                onClicked: root.vm.playPause()
            }
            Item {
                Layout.fillWidth: true
            }
            SymbolButton {
                objectName: "forwardButton"
                symbol: "forward.fill"
                //% "Forward 10 seconds"
                accessibleName: qsTrId("videoForwardTenSeconds")
                onClicked: root.vm.forward()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                objectName: "currentTimeLabel"
                textFormat: Text.PlainText
                Layout.preferredWidth: root.vm.timeLabelWidth
                horizontalAlignment: Text.AlignLeft
                text: root.vm.currentTimeText
                color: "white"
                font: FontBook.poppins("regular", 15)
            }
            CustomProgressBar {
                id: progressBar
                objectName: "progressBar"
                Layout.fillWidth: true
                vm: root.vm
                //% "Position in the video"
                Accessible.name: qsTrId("videoPosition")
                FocusRing {
                    shown: progressBar.visualFocus
                    cornerRadius: 4
                }
            }
            Text {
                objectName: "durationLabel"
                textFormat: Text.PlainText
                Layout.preferredWidth: root.vm.timeLabelWidth
                horizontalAlignment: Text.AlignLeft
                text: root.vm.durationText
                color: "white"
                font: FontBook.poppins("regular", 15)
            }
            AbstractButton {
                id: rateButton
                objectName: "rateButton"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                //% "Playback speed"
                Accessible.name: qsTrId("videoPlaybackSpeed")
                contentItem: AssetImage {
                    name: "playbackRate"
                    template: true
                    tint: "white"
                    fillMode: Image.PreserveAspectFit
                    scale: 0.8
                }
                onClicked: root.vm.rateMenu.toggle()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                FocusRing {
                    shown: rateButton.visualFocus
                    cornerRadius: 6
                }
            }
        }
    }
}
