import QtQuick
import Velmora

// An image material in place: a 16:9 shimmering placeholder until the picture has loaded once, then
// the picture at the full width with its own proportions (an animated picture plays). A picture that
// cannot be had shows the broken-picture sign. A tap anywhere pushes the full-screen viewer at scale
// 1, loaded or not. It logs "CPICVIEW" each time it comes on screen, also on coming back.
Item {
    id: root

    // A Material, or its JSON object.
    property var material
    property bool shouldnavigateToiamgeViewer: false
    readonly property alias picture: picture
    readonly property bool showShimmer: picture.showShimmer

    implicitWidth: 358
    implicitHeight: width > 0 ? width * picture.aspectRatio : 358 * picture.aspectRatio

    MaterialCardModel {
        id: card
        kind: MaterialCardModel.Kind.image
        material: root.material
    }
    MaterialPicture {
        id: picture
        url: card.url
    }
    Component.onCompleted: {
        card.appeared()
        picture.load()
    }

    ViewerPush {
        shown: root.shouldnavigateToiamgeViewer
        onShownChanged: root.shouldnavigateToiamgeViewer = shown
        page: Qt.resolvedUrl("ImageViewer.qml")
        pageProperties: ({ objectName: "imageViewer", material: root.material, openingScale: 1 })
        onReturned: card.appeared()
    }

    ImageShimmer {
        objectName: "imageShimmer"
        anchors.fill: parent
        visible: picture.showShimmer && !picture.failed
    }
    AssetImage {
        objectName: "brokenImage"
        anchors.centerIn: parent
        width: 48
        height: 48
        visible: picture.failed
        name: "brokenImage"
        fillMode: Image.PreserveAspectFit
    }
    PictureItem {
        objectName: "materialPicture"
        anchors.fill: parent
        image: picture.image
        fillMode: PictureItem.PreserveAspectFit
        visible: !picture.showShimmer
    }
    TapHandler {
        objectName: "imageTap"
        onTapped: root.shouldnavigateToiamgeViewer = true
    }
    KeyboardTap {
        objectName: "imageKeys"
        accessibleName: card.name
        onActivated: root.shouldnavigateToiamgeViewer = true
    }
}
