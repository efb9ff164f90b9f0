import QtQuick
import QtQuick.Controls
import Velmora

// An announcement's picture: a shimmering 16:9 placeholder until it has loaded once (it stays when the
// picture cannot load), then the picture at most 185 high. Each showing logs "CPICVIEW". A tap, or
// Enter on the focused picture, opens it full screen (AnnouncementImageViewer); Escape there closes it.
FocusScope {
    id: root
    objectName: "announcementImage"

    // A PreviewResult.
    property var material
    property bool showShimmer: true
    readonly property var texts: AnnouncementScreens.detailsTexts(root.material)
    readonly property alias viewer: viewerPopup

    signal viewerClosed()

    implicitWidth: 358
    implicitHeight: root.showShimmer ? width * 9 / 16 : Math.min(185, picture.paintedHeightFor(width))
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    //% "Opens the picture"
    Accessible.name: qsTrId("opensThePicture")

    function openViewer() {
        viewerPopup.open()
    }

    Component.onCompleted: AnnouncementScreens.pictureShown()
    Keys.onReturnPressed: root.openViewer()
    Keys.onEnterPressed: root.openViewer()
    Keys.onSpacePressed: root.openViewer()

    ImageShimmer {
        objectName: "imageShimmer"
        anchors.fill: parent
        visible: root.showShimmer
        radius: 5
    }
    WebPicture {
        id: picture
        objectName: "announcementPicture"
        anchors.fill: parent
        source: root.texts.materialUrl
        fillMode: PictureItem.PreserveAspectCrop
        cornerRadius: 5
        visible: picture.picture.loaded
        function paintedHeightFor(w) {
            const size = picture.picture.imageSize
            return size && size.width > 0 ? w * size.height / size.width : 185
        }
        // The shimmer goes at the first successful load and never comes back.
        readonly property bool loaded: picture.picture.loaded
        onLoadedChanged: if (picture.loaded) root.showShimmer = false
        Component.onCompleted: if (picture.loaded) root.showShimmer = false
    }
    FocusRing { shown: root.activeFocus; cornerRadius: 5 }
    MouseArea {
        anchors.fill: parent
        onClicked: root.openViewer()
    }

    Popup {
        id: viewerPopup
        objectName: "imageViewerCover"
        focus: true
        CoverKeys { popup: viewerPopup }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        onClosed: root.viewerClosed()
        Loader {
            id: viewerScreen
            anchors.fill: parent
            active: viewerPopup.visible
            source: "AnnouncementImageViewer.qml"
            onLoaded: viewerScreen.item.material = root.material
        }
        Connections {
            target: viewerScreen.item
            ignoreUnknownSignals: true
            function onDismiss() { viewerPopup.close() }
        }
    }
}
