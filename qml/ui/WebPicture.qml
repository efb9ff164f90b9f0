import QtQuick
import Velmora

// The one view of a remote picture, which every screen's picture by address stands on: the picture
// through the picture road (memory, disk, then the server), the placeholder picture (by asset name)
// until it has loaded or when it cannot be, and, where a screen wants it, the retry placeholder after
// a failure. `sourceSize` bounds the picture kept for drawing.
Item {
    id: root

    property url source
    // The signed-in user's picture instead of `source`.
    property bool storedUserPicture: false
    property string placeholderName
    property int placeholderFillMode: Image.Stretch
    property alias fillMode: shown.fillMode
    property alias cornerRadius: shown.cornerRadius
    property alias sourceSize: picture.sourceSize
    // A failure shows the retry placeholder instead of the placeholder picture.
    property bool retryable: false
    readonly property alias picture: picture

    RemotePicture {
        id: picture
        url: root.source
        storedUserPicture: root.storedUserPicture
    }
    // Loaded once built, and again for every later address.
    onSourceChanged: if (d.built) picture.load()
    Component.onCompleted: {
        d.built = true
        picture.load()
    }
    QtObject {
        id: d
        property bool built: false
    }

    AssetImage {
        objectName: "placeholder"
        anchors.fill: parent
        name: root.placeholderName
        fillMode: root.placeholderFillMode
        visible: !picture.loaded && !(root.retryable && picture.failed)
    }
    PictureItem {
        id: shown
        objectName: "picture"
        anchors.fill: parent
        image: picture.image
        visible: picture.loaded
    }
    // Made only when it shows: a list of pictures would otherwise build one for every row.
    Loader {
        id: retryPlaceholder
        anchors.fill: parent
        active: root.retryable && picture.failed && !picture.loaded
        sourceComponent: PicturePlaceholder {
            objectName: "picturePlaceholder"
        }
    }
    Connections {
        target: retryPlaceholder.item as PicturePlaceholder
        function onRetry() { picture.retry() }
    }
}
