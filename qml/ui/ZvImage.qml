import QtQuick
import Velmora

// A picture through the kit loader: `source` as text or address, the placeholder picture (by asset
// name) while there is none.
Item {
    id: root

    property string source
    property bool alwaysFetch: false
    property string placeholderName
    readonly property alias loader: loader

    signal completed()

    ZvImageSource {
        id: loader
        source: root.source
        alwaysFetch: root.alwaysFetch
        onCompleted: root.completed()
    }
    property bool shown: false
    Component.onCompleted: {
        shown = true
        loader.load()
    }
    onSourceChanged: if (shown) loader.load()

    AssetImage {
        anchors.fill: parent
        name: root.placeholderName
        visible: !loader.hasImage
    }
    PictureItem {
        objectName: "picture"
        anchors.fill: parent
        image: loader.image
        visible: loader.hasImage
    }
}
