import QtQuick
import QtWebEngine
import Velmora

// The bundled YouTube page in a web view, loaded with its https base URL so that the embed has an
// origin; the embed's frame keeps its navigations.
BundledPageView {
    id: root

    required property YTPageBridge bridge

    page: root.bridge.page
    settings.localContentCanAccessRemoteUrls: false

    // The channel lives in the app's own world: YouTube's script, in the page's world, cannot reach it.
    webChannelWorld: WebEngineScript.ApplicationWorld

    Component.onCompleted: {
        const script = WebEngine.script()
        script.name = "youTubePage"
        script.sourceCode = root.bridge.pageScript()
        script.injectionPoint = WebEngineScript.DocumentReady
        script.worldId = WebEngineScript.ApplicationWorld
        script.runsOnSubFrames = false
        root.userScripts.insert(script)
        root.loadHtml(root.bridge.pageHtml, root.page.pageUrl)
    }

    // The bridge outlives this view: a view made later for the same player loads the page anew.
    Component.onDestruction: root.bridge.pageGone()

    onLoadingChanged: function(request) {
        // A page that failed to load never connects: the bridge's watchdog ends it.
        if (request.status !== WebEngineView.LoadStartedStatus)
            root.bridge.pageLoaded()
    }
}
