import QtQuick
import QtWebChannel
import QtWebEngine
import Velmora

// The web view of a page the app ships itself (a bundled page and its bridge): the page reaches only
// the page's channel object, registered as "page"; the page itself and frames inside it keep their
// navigations, while a navigation of the page elsewhere, or a new window, goes outside under the app's
// scheme rule. Each bundled page's view says how it loads the page and which world holds the channel.
AppWebView {
    id: root

    required property BundledPage page

    backgroundColor: "black"
    webChannel: channel
    settings.javascriptEnabled: true
    settings.playbackRequiresUserGesture: false
    settings.showScrollBars: false
    // Qt would hand other schemes (mailto, tel, custom) to the desktop by itself; they go through the
    // app's scheme rule instead.
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

    WebChannel {
        id: channel
        Component.onCompleted: channel.registerObject("page", root.page.channel)
    }

    // A view that goes (a card paged out of a list) first stops its page and lets go of the page's
    // channel object, before any object of the card is deleted: the bridge that owns that object is
    // made before the view and would be deleted first, and the channel would then announce the loss
    // to a page that may still be loading, through a view on its way down.
    Component.onDestruction: {
        root.stop()
        root.webChannel = null
        if (root.page !== null && root.page.channel !== null)
            channel.deregisterObject(root.page.channel)
    }

    onNavigationRequested: function(request) {
        if (root.page.navigationRequested(request.url, request.isMainFrame))
            request.accept()
        else
            request.reject()
    }
    onNewWindowRequested: function(request) { root.page.newWindowRequested(request.requestedUrl) }
}
