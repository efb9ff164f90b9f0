import QtQuick
import Velmora

// A picture by the kit's rules on the one remote picture view: `source` as text or address, the
// placeholder picture (by asset name) while there is none. A picture held in memory shows during
// load() itself; `alwaysFetch` then fetches it again from the server, and a failed refresh keeps it.
// Any other failure shows the placeholder again. `completed` follows every result.
Item {
    id: root

    property string source
    property bool alwaysFetch: false
    property string placeholderName
    readonly property alias loader: view.picture

    signal completed()

    WebPicture {
        id: view
        anchors.fill: parent
        source: root.source
        placeholderName: root.placeholderName
        picture.cachedAtOnce: true
        picture.failureClears: true
        picture.unfetchableFails: true
        picture.alwaysFetch: root.alwaysFetch
    }
    Connections {
        target: view.picture
        function onCompleted() { root.completed() }
    }
}
