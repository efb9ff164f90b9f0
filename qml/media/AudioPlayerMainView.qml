import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The inline player of an uploaded audio file: play and pause, the progress bar (drag or click to
// seek), the times, and the mute button with the volume. The page keeps its own player while it is
// shown. Without a playable address it says so instead of showing controls that cannot work.
Rectangle {
    id: root

    // The file's address (may be empty) and the audio material (a Material or its JSON object).
    property alias url: vm.url
    property alias material: vm.material
    readonly property alias vm: vm

    implicitWidth: 358
    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: Theme.base0
    border.color: Theme.neutrals200
    border.width: 1

    AudioPlayerViewModel {
        id: vm
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Text {
            objectName: "audioTitle"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: text !== ""
            text: vm.title
            elide: Text.ElideMiddle
            color: Theme.neutralsBase1
            font: TextStyle.contentSemiBold16
        }

        Text {
            objectName: "audioMessage"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: vm.messageKey !== ""
            text: vm.messageKey !== "" ? qsTrId(vm.messageKey) : ""
            wrapMode: Text.WordWrap
            color: Theme.neutrals700
            font: TextStyle.contentRegular16
        }

        RowLayout {
            objectName: "audioControls"
            Layout.fillWidth: true
            visible: vm.hasAddress
            enabled: vm.messageKey === ""
            spacing: 12

            AbstractButton {
                objectName: "playPauseButton"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Accessible.name: vm.isPlaying ? qsTrId("audioPause") : qsTrId("audioPlay")
                background: Rectangle {
                    radius: 20
                    color: Theme.primary
                }
                contentItem: Item {
                    AssetImage {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        name: vm.isPlaying ? "audioPause" : "audioPlay"
                        template: true
                        tint: Theme.neutralsBase0
                    }
                }
                onClicked: vm.playPause()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                // Only for the keys: a tap gives the button the focus too.
                FocusRing {
                    shown: parent.visualFocus
                    cornerRadius: 20
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Slider {
                    id: progress
                    objectName: "progressSlider"
                    Layout.fillWidth: true
                    from: 0
                    to: 1
                    // The seek happens when the learner lets go, not on every step of a drag.
                    onPressedChanged: if (!pressed) vm.seek(value * vm.duration)
                    // The arrow keys move it without a press: each step seeks.
                    onMoved: if (!pressed) vm.seek(value * vm.duration)
                    // An arrow key counts as a press: the slider moves on from where it is, not
                    // from where it stood before the binding.
                    Binding on value {
                        when: !progress.pressed
                        value: vm.progress
                        restoreMode: Binding.RestoreNone
                    }
                    FocusRing {
                        shown: progress.visualFocus
                        cornerRadius: 4
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        objectName: "positionText"
                        textFormat: Text.PlainText
                        text: vm.positionText
                        color: Theme.neutrals700
                        font: TextStyle.captionRegular12
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Text {
                        objectName: "durationText"
                        textFormat: Text.PlainText
                        text: vm.durationText
                        color: Theme.neutrals700
                        font: TextStyle.captionRegular12
                    }
                }
            }

            AbstractButton {
                objectName: "muteButton"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                Accessible.name: vm.isMuted ? qsTrId("audioUnmute") : qsTrId("audioMute")
                contentItem: AssetImage {
                    name: vm.isMuted ? "audioMuted" : "audioVolume"
                    template: true
                    tint: Theme.neutralsBase1
                    fillMode: Image.PreserveAspectFit
                }
                onClicked: vm.toggleMute()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                FocusRing {
                    shown: parent.visualFocus
                    cornerRadius: 4
                }
            }
            Slider {
                id: volumeSlider
                objectName: "volumeSlider"
                Layout.preferredWidth: 72
                from: 0
                to: 1
                onMoved: vm.volume = value
                Binding on value {
                    when: !volumeSlider.pressed
                    value: vm.volume
                    restoreMode: Binding.RestoreNone
                }
                FocusRing {
                    shown: volumeSlider.visualFocus
                    cornerRadius: 4
                }
            }
        }
    }
}
