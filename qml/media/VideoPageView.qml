import QtQuick
import QtWebEngine
import Velmora

// The web view of a bundled video page and its bridge: the page gets its arguments once it has loaded,
// and keeps its navigations inside (the embedded player is a frame).
BundledPageView {
    id: root

    required property VimeoPageBridge bridge
    // Until the page has drawn its player's first frame (the tour waits for it).
    property bool measuring: true

    page: root.bridge.page
    // The bundled page plays an address of the network.
    settings.localContentCanAccessRemoteUrls: true

    // The channel lives in the app's own world: the video service's script, in the page's world,
    // cannot reach it.
    webChannelWorld: WebEngineScript.ApplicationWorld

    Component.onCompleted: {
        const script = WebEngine.script()
        script.name = "videoPage"
        script.sourceCode = root.bridge.pageScript()
        script.injectionPoint = WebEngineScript.DocumentReady
        script.worldId = WebEngineScript.ApplicationWorld
        script.runsOnSubFrames = false
        root.userScripts.insert(script)
        // The page loads once its script is in place.
        root.url = root.page.pageUrl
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
}
