import QtQuick
import QtWebChannel
import QtWebEngine
import Velmora

// The web view of a bundled video page and its bridge: the page reaches only the bridge's channel
// object, gets its arguments once it has loaded, and keeps its navigations inside (the embedded player
// is a frame); a navigation of the page itself elsewhere, or a new window, goes outside.
AppWebView {
    id: root

    required property VimeoPageBridge bridge
    // Until the page has drawn its player's first frame (the tour waits for it).
    property bool measuring: true

    backgroundColor: "black"
    webChannel: channel
    settings.javascriptEnabled: true
    // The bundled page plays an address of the network.
    settings.localContentCanAccessRemoteUrls: true
    settings.playbackRequiresUserGesture: false
    settings.showScrollBars: false
    // Qt would hand other schemes (mailto, tel, custom) to the desktop by itself; they go through the
    // app's scheme rule instead.
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

    // The channel lives in the app's own world: the video service's script, in the page's world,
    // cannot reach it.
    webChannelWorld: WebEngineScript.ApplicationWorld

    WebChannel {
        id: channel
        Component.onCompleted: channel.registerObject("page", root.bridge.channel)
    }

    Component.onCompleted: {
        const script = WebEngine.script()
        script.name = "videoPage"
        script.sourceCode = root.bridge.pageScript()
        script.injectionPoint = WebEngineScript.DocumentReady
        script.worldId = WebEngineScript.ApplicationWorld
        script.runsOnSubFrames = false
        root.userScripts.insert(script)
        // The page loads once its script is in place.
        root.url = root.bridge.pageUrl
    }

    onLoadingChanged: function(request) {
        if (request.status === WebEngineView.LoadSucceededStatus)
            root.bridge.pageLoaded()
        if (request.status !== WebEngineView.LoadStartedStatus && root.measuring)
            DrawnPage.askWhenMediaReady(root, WebEngineScript.ApplicationWorld)
    }
    onJavaScriptConsoleMessage: function(level, message) {
        if (DrawnPage.isAnswer(message))
            root.measuring = false
    }
    onNavigationRequested: function(request) {
        if (root.bridge.navigationRequested(request.url, request.isMainFrame))
            request.accept()
        else
            request.reject()
    }
    onNewWindowRequested: function(request) { root.bridge.newWindowRequested(request.requestedUrl) }
}
