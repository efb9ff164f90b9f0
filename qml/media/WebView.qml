import QtQuick
import Velmora

// The plain web view: one address, its scripts on, media that plays without a tap (and inside the
// page, which is all a desktop page does). No header of ours goes with the load. It loads when the
// address changes, with the 60 s watchdog, and reports whether a page is loading.
Item {
    id: root

    property string url
    // The caller's loading flag: starts as the caller gives it, then follows the page's load.
    property bool isLoading: false
    readonly property alias load: pageLoad
    readonly property alias webView: view

    // The flag the caller lent was written.
    signal isLoadingWritten(bool value)

    WebPageLoad {
        id: pageLoad
        url: root.url
        onIsLoadingChanged: {
            root.isLoading = pageLoad.isLoading
            root.isLoadingWritten(pageLoad.isLoading)
        }
    }

    PageWebEngineView {
        id: view
        objectName: "webView"
        anchors.fill: parent
        load: pageLoad
    }
}
