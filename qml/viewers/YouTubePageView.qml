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

    Component.onCompleted: {
        // The channel's script, in the page's own world before the page's script runs.
        const script = WebEngine.script()
        script.name = "qwebchannel"
        script.sourceUrl = "qrc:///qtwebchannel/qwebchannel.js"
        script.injectionPoint = WebEngineScript.DocumentCreation
        script.worldId = WebEngineScript.MainWorld
        root.userScripts.insert(script)
        root.loadHtml(root.bridge.pageHtml, root.page.pageUrl)
    }

    onLoadingChanged: function(request) {
        // A page that failed to load never connects: the bridge's watchdog ends it.
        if (request.status !== WebEngineView.LoadStartedStatus)
            root.bridge.pageLoaded()
    }
}
