import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The snippet file player's bar over the lower edge of the picture, on black at 30 %: the seek slider,
// then play/pause, the elapsed and the total time, and the expand button. A tap on the bar outside
// its controls hides it. Every control is a Tab stop with a focus ring and a name: Space, Enter and
// Return press a button, the arrow keys move the slider a step.
Rectangle {
    id: root

    required property HomeVideoPlayerCustomViewModel vm

    implicitHeight: column.implicitHeight + column.anchors.bottomMargin
    color: Qt.rgba(0, 0, 0, 0.3)

    MouseArea {
        objectName: "barTapArea"
        anchors.fill: parent
        onClicked: root.vm.tapPanel()
    }

    component BarButton: AbstractButton {
        id: button

        property string symbol
        property string accessibleName
        property int size: 24

        implicitWidth: size + 8
        implicitHeight: size + 8
        Accessible.name: button.accessibleName
        contentItem: AssetImage {
            name: button.symbol
            template: true
            tint: "white"
            fillMode: Image.PreserveAspectFit
        }
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        FocusRing {
            anchors.fill: button.contentItem
            anchors.margins: -4
            shown: button.visualFocus
            cornerRadius: 4
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.bottomMargin: 8
        spacing: 0

        CustomProgressBar {
            id: slider

            objectName: "barSlider"
            Layout.fillWidth: true
            implicitHeight: 20
            vm: root.vm
            Accessible.name: qsTrId("videoPosition")
            FocusRing {
                shown: slider.visualFocus
                cornerRadius: 4
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            RowLayout {
                spacing: 6

                BarButton {
                    objectName: "barPlayPauseButton"
                    symbol: root.vm.isplaying ? "snippetVideoPause" : "SnippetVideoPlay"
                    accessibleName: root.vm.isplaying ? qsTrId("audioPause") : qsTrId("audioPlay")
                    onClicked: root.vm.playPause()
                }
                Text {
                    objectName: "elapsedTimeLabel"
                    textFormat: Text.PlainText
                    text: root.vm.elapsedText
                    color: "white"
                    font: TextStyle.contentRegular16
                }
                // The "/" between the two times, drawn.
                Rectangle {
                    Layout.preferredWidth: 2
                    Layout.preferredHeight: 16
                    rotation: 20
                    antialiasing: true
                    color: "white"
                }
                Text {
                    objectName: "totalTimeLabel"
                    textFormat: Text.PlainText
                    text: root.vm.totalText
                    color: "white"
                    font: TextStyle.contentRegular16
                }
            }
            Item {
                Layout.fillWidth: true
            }
            BarButton {
                objectName: "expandButton"
                symbol: "videoExpand"
                size: 28
                //% "Play the video full screen"
                accessibleName: qsTrId("videoFullScreen")
                onClicked: root.vm.expand()
            }
        }
    }
}
