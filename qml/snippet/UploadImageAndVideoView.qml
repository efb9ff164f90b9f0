import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Velmora

// The composer's attachments (rules in ComposerForm), one of three: the pictures as a sideways strip
// (a tap previews, the badge removes, a drag or Ctrl+Left/Right reorders; the dashed add tile while
// fewer than eight, the over-limit message above eight), the video link's card with its delete, or the
// invitation with a photo tile and a video tile.
ColumnLayout {
    id: root

    property ComposerForm form: null
    property ImagePreviewOverlay preview: null

    spacing: 5

    // The pictures.
    ColumnLayout {
        objectName: "imageBlock"
        Layout.fillWidth: true
        visible: root.form !== null && root.form.attachment === "images"
        spacing: 5
        Text {
            textFormat: Text.PlainText
            //% "Images"
            text: qsTrId("Image")
            font: TextStyle.contentRegular16
            color: Theme.neutrals700
        }
        ListView {
            id: strip
            objectName: "imageStrip"
            Layout.fillWidth: true
            Layout.preferredHeight: 180
            orientation: ListView.Horizontal
            spacing: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.form ? root.form.images : null
            interactive: true
            moveDisplaced: Transition { NumberAnimation { properties: "x"; duration: 150 } }
            move: Transition { NumberAnimation { properties: "x"; duration: 150 } }
            delegate: Item {
                id: thumb
                required property var thumbnail
                required property var imageId
                required property int number
                required property int index
                objectName: "thumbnail"
                width: 160
                height: 160
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                //% "Picture %1 of %2"
                Accessible.name: qsTrId("composerImageNumber").arg(thumb.number).arg(strip.count)
                Keys.onPressed: (event) => {
                    if ((event.modifiers & Qt.ControlModifier)
                            && (event.key === Qt.Key_Left || event.key === Qt.Key_Right)) {
                        const to = root.form.moveImageBy(thumb.imageId, event.key === Qt.Key_Left ? -1 : 1)
                        if (to >= 0) {
                            strip.currentIndex = to
                            strip.positionViewAtIndex(to, ListView.Contain)
                            Qt.callLater(() => { if (strip.currentItem) strip.currentItem.forceActiveFocus() })
                        }
                        event.accepted = true
                    } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                               || event.key === Qt.Key_Space) {
                        root.preview.open(root.form.imageOf(thumb.imageId))
                        event.accepted = true
                    } else if (event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace) {
                        root.form.removeImage(thumb.imageId)
                        event.accepted = true
                    }
                }

                DropArea {
                    anchors.fill: parent
                    keys: ["composerImage"]
                    onEntered: root.form.dropEntered(thumb.imageId)
                }
                Rectangle {
                    id: tile
                    objectName: "tile"
                    width: 160
                    height: 160
                    radius: 6
                    color: Theme.neutralsBase0
                    Drag.active: dragger.active
                    Drag.keys: ["composerImage"]
                    Drag.hotSpot.x: width / 2
                    Drag.hotSpot.y: height / 2
                    z: dragger.active ? 2 : 0
                    PictureItem {
                        objectName: "picture"
                        anchors.fill: parent
                        anchors.margins: 5
                        fillMode: PictureItem.PreserveAspectFit
                        image: thumb.thumbnail
                    }
                    TapHandler {
                        onTapped: root.preview.open(root.form.imageOf(thumb.imageId))
                    }
                    DragHandler {
                        id: dragger
                        xAxis.enabled: true
                        yAxis.enabled: false
                        onActiveChanged: {
                            if (dragger.active) {
                                root.form.dragStarted(thumb.imageId)
                            } else {
                                tile.Drag.drop()
                                root.form.dropped()
                                tile.x = 0
                                tile.y = 0
                            }
                        }
                    }
                    Rectangle {
                        objectName: "removeBadge"
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.topMargin: 3
                        anchors.rightMargin: 3
                        width: 30
                        height: 30
                        radius: 3
                        color: Theme.base0
                        Accessible.role: Accessible.Button
                        //% "Remove picture %1"
                        Accessible.name: qsTrId("composerRemoveImage").arg(thumb.number)
                        AssetImage {
                            anchors.centerIn: parent
                            name: "close_red"
                            width: 15
                            height: 15
                        }
                        TapHandler {
                            onTapped: root.form.removeImage(thumb.imageId)
                        }
                    }
                }
                FocusRing { shown: thumb.activeFocus; cornerRadius: 6 }
            }
            footer: addTileFooter
        }
        // Over eight pictures: shown while the count is over, whatever its close did.
        Rectangle {
            objectName: "imageLimitMessage"
            Layout.fillWidth: true
            Layout.preferredHeight: limitRow.implicitHeight + 10
            visible: root.form !== null && root.form.overLimitShown
            radius: 5
            color: Theme.named("error100")
            RowLayout {
                id: limitRow
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.topMargin: 5
                anchors.bottomMargin: 5
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    //% "You can add up to 8 images"
                    text: qsTrId("validationImageUploadCount")
                    font: TextStyle.captionRegular
                    color: Theme.named("error")
                }
                Item {
                    id: limitClose
                    objectName: "imageLimitClose"
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTrId("close")
                    Keys.onReturnPressed: root.form.isImageCountExceded = false
                    Keys.onSpacePressed: root.form.isImageCountExceded = false
                    AssetImage { anchors.fill: parent; name: "close_Dark" }
                    TapHandler { onTapped: root.form.isImageCountExceded = false }
                    FocusRing { shown: limitClose.activeFocus; cornerRadius: 4 }
                }
            }
        }
    }

    // The video link's card.
    Rectangle {
        objectName: "videoCard"
        Layout.fillWidth: true
        Layout.preferredHeight: cardRow.implicitHeight + 20
        visible: root.form !== null && root.form.attachment === "video"
        radius: 8
        color: Theme.neutralsBase0
        border.width: 1
        border.color: Theme.neutrals200
        RowLayout {
            id: cardRow
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "videoTitle"
                    // No line for a link the server has no title for.
                    visible: text !== ""
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    text: root.form && root.form.addSnippetVm ? root.form.addSnippetVm.videoTitle : ""
                    font: TextStyle.captionRegular
                    color: Theme.neutralsBase1
                }
                Text {
                    objectName: "videoLink"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: root.form ? root.form.videoUrl : ""
                    font: TextStyle.captionRegular12
                    color: Theme.neutrals500
                }
            }
            Rectangle {
                id: deleteVideo
                objectName: "deleteVideo"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 5
                color: Theme.base0
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                //% "Remove the video link"
                Accessible.name: qsTrId("composerDeleteVideo")
                Keys.onReturnPressed: root.form.deleteVideo()
                Keys.onEnterPressed: root.form.deleteVideo()
                Keys.onSpacePressed: root.form.deleteVideo()
                AssetImage {
                    anchors.centerIn: parent
                    name: "delete_redIcon"
                    template: true
                    tint: Theme.named("priorityHigh")
                    width: 20
                    height: 20
                }
                TapHandler { onTapped: root.form.deleteVideo() }
                FocusRing { shown: deleteVideo.activeFocus; cornerRadius: 5 }
            }
        }
    }

    // Nothing attached: the two ways to attach.
    ColumnLayout {
        objectName: "invitationRow"
        Layout.fillWidth: true
        visible: root.form !== null && root.form.attachment === "invitation"
        spacing: 5
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            //% "Add images or a video"
            text: qsTrId("imageUpload")
            font: TextStyle.contentRegular16
            color: Theme.neutrals700
        }
        Flow {
            Layout.fillWidth: true
            spacing: 10
            InvitationTile {
                objectName: "photoTile"
                icon: "snippetImgUpload"
                //% "Upload photo"
                label: qsTrId("uploadPhoto")
                onPressed: root.form.pickImages()
            }
            InvitationTile {
                objectName: "videoTile"
                icon: "videoUpload"
                label: qsTrId("video")
                onPressed: root.form.videoUploadSheet = true
            }
        }
    }

    // One way to attach: its icon and label on a grey tile, a Tab stop that Enter or Space presses.
    component InvitationTile: Rectangle {
        id: tile
        property string icon
        property string label
        signal pressed()
        width: tileRow.implicitWidth + 20
        height: tileRow.implicitHeight + 20
        radius: 5
        color: Theme.neutrals100
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: tile.label
        Keys.onReturnPressed: tile.pressed()
        Keys.onEnterPressed: tile.pressed()
        Keys.onSpacePressed: tile.pressed()
        Row {
            id: tileRow
            anchors.centerIn: parent
            spacing: 5
            AssetImage {
                anchors.verticalCenter: parent.verticalCenter
                name: tile.icon
                template: true
                tint: Theme.primary
                width: 20
                height: 20
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: tile.label
                font: TextStyle.contentRegular16
                color: Theme.neutrals700
            }
        }
        TapHandler { onTapped: tile.pressed() }
        FocusRing { shown: tile.activeFocus; cornerRadius: 5 }
    }

    // The strip's end: the dashed add tile while there are fewer than eight pictures.
    Component {
        id: addTileFooter
        Item {
            width: addTile.visible ? addTile.width + 10 : 0
            height: 160
            Item {
                id: addTile
                objectName: "addImageTile"
                x: 10
                width: 160
                height: 160
                visible: root.form !== null && root.form.addTileShown
                activeFocusOnTab: visible
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("Addimages")
                Keys.onReturnPressed: root.form.pickImages()
                Keys.onEnterPressed: root.form.pickImages()
                Keys.onSpacePressed: root.form.pickImages()
                Shape {
                    anchors.fill: parent
                    anchors.margins: 5
                    ShapePath {
                        strokeColor: Theme.neutrals500
                        strokeWidth: 2
                        strokeStyle: ShapePath.DashLine
                        dashPattern: [3, 2]
                        fillColor: "transparent"
                        startX: 6; startY: 0
                        PathLine { x: 144; y: 0 }
                        PathArc { x: 150; y: 6; radiusX: 6; radiusY: 6 }
                        PathLine { x: 150; y: 144 }
                        PathArc { x: 144; y: 150; radiusX: 6; radiusY: 6 }
                        PathLine { x: 6; y: 150 }
                        PathArc { x: 0; y: 144; radiusX: 6; radiusY: 6 }
                        PathLine { x: 0; y: 6 }
                        PathArc { x: 6; y: 0; radiusX: 6; radiusY: 6 }
                    }
                }
                Column {
                    anchors.centerIn: parent
                    spacing: 6
                    AssetImage {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "add_image"
                        width: 36
                        height: 36
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, 130)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        //% "Add images"
                        text: qsTrId("Addimages")
                        font: TextStyle.captionRegular
                        color: Theme.neutrals700
                    }
                }
                TapHandler { onTapped: root.form.pickImages() }
                FocusRing { shown: addTile.activeFocus; cornerRadius: 6 }
            }
        }
    }
}
