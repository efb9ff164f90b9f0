import QtQuick
import Velmora

// One attached picture shown large over the composer: a dimmed backdrop and a card with the picture
// fitted inside, or "No image selected" without one. The backdrop, the close button and Escape close
// it (ImagePreviewOverlay.close: the flag, then the picture).
Item {
    id: root

    // The preview's state, lent by the composer.
    property ImagePreviewOverlay overlay: null
    readonly property bool shown: root.overlay !== null && root.overlay.isImagePreview

    anchors.fill: parent
    visible: root.shown
    onVisibleChanged: if (root.visible) closeButton.forceActiveFocus()
    Keys.onEscapePressed: root.overlay.close()

    Rectangle {
        objectName: "backdrop"
        anchors.fill: parent
        color: "black"
        opacity: 0.4
        MouseArea {
            anchors.fill: parent
            onClicked: root.overlay.close()
        }
    }

    Rectangle {
        id: card
        objectName: "card"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        height: panel.height + 10
        radius: 6
        color: Theme.base0
        // Taps on the card are not the backdrop's.
        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            id: panel
            objectName: "panel"
            x: 5
            y: 5
            width: card.width - 10
            readonly property bool hasImage: root.overlay !== null && root.overlay.hasImage
            readonly property real fittedHeight: hasImage && root.overlay.imageWidth > 0
                                                 ? width * root.overlay.imageHeight / root.overlay.imageWidth : 160
            height: Math.min(500, fittedHeight)
            radius: 6
            color: Theme.neutralsBase0
            clip: true

            PictureItem {
                id: picture
                objectName: "picture"
                anchors.fill: parent
                visible: panel.hasImage
                fillMode: PictureItem.PreserveAspectFit
                Binding on image {
                    when: root.overlay !== null
                    value: root.overlay.previewImage
                }
            }
            Text {
                objectName: "noImage"
                textFormat: Text.PlainText
                visible: !panel.hasImage
                anchors.centerIn: parent
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("noImageSelected")
                font: TextStyle.contentRegular16
                color: "gray"
            }

            Rectangle {
                id: closeButton
                objectName: "closeButton"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: 6
                anchors.rightMargin: 6
                width: 30
                height: 30
                radius: 15
                color: Theme.neutrals200
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("closePreview")
                Accessible.onPressAction: root.overlay.close()
                Keys.onReturnPressed: root.overlay.close()
                Keys.onEnterPressed: root.overlay.close()
                Keys.onSpacePressed: root.overlay.close()
                AssetImage {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    name: "learningPathLockClose"
                    template: true
                    tint: Theme.neutralsBase1
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.overlay.close()
                }
                FocusRing {
                    shown: closeButton.activeFocus
                    cornerRadius: 15
                }
            }
        }
    }
}
