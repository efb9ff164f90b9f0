import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The video-service file player's panel over the picture: back 10 s, play/pause and forward 10 s,
// then the position, the slider, the duration and the rate button, on half-black. A tap on the panel
// outside its buttons hides it. The model decides what every control does.
Rectangle {
    id: root

    required property FileVideoPlayerModel vm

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

        padding: 20
        implicitWidth: 24 + leftPadding + rightPadding
        implicitHeight: 24 + topPadding + bottomPadding
        contentItem: AssetImage {
            name: button.symbol
            template: true
            tint: "white"
            fillMode: Image.PreserveAspectFit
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
                onClicked: root.vm.back()
            }
            Item {
                Layout.fillWidth: true
            }
            SymbolButton {
                objectName: "playPauseButton"
                symbol: root.vm.isplaying ? "pause.fill" : "play.fill"
                onClicked: root.vm.playPause()
            }
            Item {
                Layout.fillWidth: true
            }
            SymbolButton {
                objectName: "forwardButton"
                symbol: "forward.fill"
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
                objectName: "progressBar"
                Layout.fillWidth: true
                vm: root.vm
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
                objectName: "rateButton"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                contentItem: AssetImage {
                    name: "playbackRate"
                    template: true
                    tint: "white"
                    fillMode: Image.PreserveAspectFit
                    scale: 0.8
                }
                onClicked: root.vm.rateMenu.toggle()
            }
        }
    }
}
