import QtQuick
import QtWebChannel
import QtWebEngine
import Velmora

// The bundled YouTube page in a web view, loaded with its https base URL so that the embed has an
// origin. The page reaches only the bridge's channel object; the embed's frame keeps its navigations,
// while a navigation of the page itself elsewhere, or a new window, goes outside.
AppWebView {
    id: root

    required property YTPageBridge bridge

    backgroundColor: "black"
    webChannel: channel
    settings.javascriptEnabled: true
    settings.localContentCanAccessRemoteUrls: false
    settings.playbackRequiresUserGesture: false
    settings.showScrollBars: false
    // Qt would hand other schemes (mailto, tel, custom) to the desktop by itself; they go through the
    // app's scheme rule instead.
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

    WebChannel {
        id: channel
        Component.onCompleted: channel.registerObject("page", root.bridge.channel)
    }

    Component.onCompleted: {
        // The channel's script, in the page's own world before the page's script runs.
        const script = WebEngine.script()
        script.name = "qwebchannel"
        script.sourceUrl = "qrc:///qtwebchannel/qwebchannel.js"
        script.injectionPoint = WebEngineScript.DocumentCreation
        script.worldId = WebEngineScript.MainWorld
        root.userScripts.insert(script)
        root.loadHtml(root.bridge.pageHtml, root.bridge.pageUrl)
    }

    onLoadingChanged: function(request) {
        // A page that failed to load never connects: the bridge's watchdog ends it.
        if (request.status !== WebEngineView.LoadStartedStatus)
            root.bridge.pageLoaded()
    }
    onNavigationRequested: function(request) {
        if (root.bridge.navigationRequested(request.url, request.isMainFrame))
            request.accept()
        else
            request.reject()
    }
    onNewWindowRequested: function(request) { root.bridge.newWindowRequested(request.requestedUrl) }
}
