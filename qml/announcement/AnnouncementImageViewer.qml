import QtQuick
import QtQuick.Layouts
import Velmora

// An announcement's picture on a page of its own: the top bar titled with the picture's file name and
// a back button, and the picture fitted and centred, from 1×: pinch or Ctrl+wheel zoom it (never below
// 1×), a double tap doubles it around the tapped point and a second one goes back, and a drag moves the
// zoomed picture, never further than its edges. Back (or Escape, from the cover) closes it.
Rectangle {
    id: root
    objectName: "announcementImageViewer"

    // A PreviewResult.
    property var material
    readonly property var texts: AnnouncementScreens.detailsTexts(root.material)
    readonly property alias zoomView: zoomView
    // Opens doubled about the centre (the tour's zoomed picture).
    property bool zoomedAtStart: false

    signal dismiss()

    implicitWidth: 390
    implicitHeight: 844
    color: Theme.base0

    LocalizationViewModel {
        id: localization
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        NavigationBar {
            objectName: "viewerBar"
            Layout.fillWidth: true
            localizationVm: localization
            title: root.texts.fileName
            showLeftButton: true
            showRightButton: false
            showLanguagePicker: false
            onLeftButton: root.dismiss()
        }
        ZoomablePicture {
            id: zoomView
            objectName: "zoomView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            image: picture.image
            imageSize: picture.imageSize
            hasImage: picture.hasImage
            // The announcement viewer's double tap doubles the picture.
            Component.onCompleted: zoomView.controller.doubleTapScale = 2
            onHeightChanged: {
                if (root.zoomedAtStart && zoomView.height > 0 && !zoomView.zoomed)
                    zoomView.controller.doubleTap(Qt.point(zoomView.width / 2, zoomView.height / 2))
            }

            SnippetPicture {
                id: picture
                source: root.texts.materialUrl
            }
            PicturePlaceholder {
                objectName: "picturePlaceholder"
                anchors.fill: parent
                visible: !picture.hasImage
            }
        }
    }
}
