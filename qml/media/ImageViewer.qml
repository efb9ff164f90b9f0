import QtQuick
import QtQuick.Layouts
import Velmora

// The full-screen page of a picture material: the top bar titled with the material's name (else its
// file's name), and the picture, zoomable from the opening zoom (pinch, Ctrl+wheel, double tap) and
// movable while zoomed. The back button asks the presenting screen to close the page (`dismiss`).
Rectangle {
    id: root

    // A Material or its JSON object.
    property alias material: model.material
    // The zoom the picture opens at.
    property alias openingScale: model.scale
    readonly property alias viewModel: model
    readonly property alias zoomView: zoomView

    signal dismiss()

    implicitWidth: 390
    implicitHeight: 844
    color: Theme.base0

    ImageViewerModel {
        id: model
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        UniversalNavigationBar {
            objectName: "navigationBar"
            Layout.fillWidth: true
            title: model.title
            onDismiss: root.dismiss()
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.preferredHeight: 1
            color: Theme.neutrals100
        }
        ZoomablePicture {
            id: zoomView
            objectName: "zoomView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            image: picture.image
            imageSize: picture.imageSize
            hasImage: picture.hasImage

            SnippetPicture {
                id: picture
                source: model.imageUrl
            }
            PicturePlaceholder {
                objectName: "picturePlaceholder"
                anchors.fill: parent
                visible: picture.failed
                onRetry: picture.retry()
            }
            // No address: nothing to load or retry.
            AssetImage {
                objectName: "brokenImage"
                anchors.centerIn: parent
                width: 48
                height: 48
                name: "brokenImage"
                visible: !model.hasImageUrl
            }
            // The opening zoom needs the page's size; it is applied once, around the centre.
            onWidthChanged: d.applyOpeningZoom()
            onHeightChanged: d.applyOpeningZoom()
        }
    }

    QtObject {
        id: d
        property bool applied: false

        function applyOpeningZoom() {
            if (applied || zoomView.width <= 0 || zoomView.height <= 0)
                return
            applied = true
            zoomView.controller.zoomTo(model.scale, Qt.point(zoomView.width / 2, zoomView.height / 2))
        }
    }
    Component.onCompleted: d.applyOpeningZoom()
}
