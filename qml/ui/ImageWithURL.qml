import QtQuick
import Velmora

// A picture by its address on the one remote picture view, stretched to the frame it is given: empty
// until the picture is there, and the retry placeholder when it cannot be had (an address that is no
// web address cannot). For a new address the picture shown before stays until the new one is there;
// a failure clears it. Drawn without smoothing.
Item {
    id: root

    property string address
    // Stretched unless a screen wants the picture fitted or cropped to its frame.
    property alias fillMode: view.fillMode
    readonly property alias picture: view.picture
    // What it loads, as the screens name it.
    readonly property QtObject loader: QtObject {
        readonly property string address: root.address
    }

    clip: true

    WebPicture {
        id: view
        anchors.fill: parent
        source: root.address
        retryable: true
        picture.unfetchableFails: true
        picture.failureClears: true
    }
}
