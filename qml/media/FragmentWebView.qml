import QtQuick
import QtWebEngine
import Velmora

// A web view of one page built from server HTML, shared by the fragment views. The page's own scripts
// never run; the app's scripts (the copy block, the height measure) run in a world of their own.
// A tapped link never navigates it: it goes to the link policy. It loads only when its page changes,
// and reports the page's height after each finished load that yields a number. A wheel over it
// scrolls what holds it; Escape in it goes to the screen.
AppWebView {
    id: view

    // The complete page (a page model's htmlContent).
    property string page: ""
    property string heightScript: "document.body.offsetHeight"
    // Scripts run in the app's world at each load (a page model's configureWebView()).
    property var worldScripts: []
    // Until the first page's height is in, and from the start of each later load until its height
    // is in (the tour waits for it).
    property bool measuring: true
    // The page last handed to the engine.
    property string loadedPage: ""
    // From each reported height until the page has drawn itself at the view's own height: a view
    // sized by the height it reported shows its page only then (the tour waits for it too).
    property bool resizing: false
    property int sizeChecks: 0
    property bool sizeAsked: false
    // Set once every handler of the view's creation has run: a view that restyles its model as it is
    // made (AnnouncementSingleWebview) still loads once.
    property bool started: false
    // How far outside the view the focus ring runs; a view whose container clips sets it inside.
    property real focusRingGap: 3

    signal heightMeasured(real height)

    // Asks the page whether it has drawn two frames since its viewport took the view's height (in the
    // page's pixels); the resize is over then, at once for a hidden page (it draws nothing), or after
    // 250 asks (5 s).
    readonly property string sizeScript: `(function (expected) {
        if (document.visibilityState !== "visible")
            return true;
        var state = window.appResize || (window.appResize = {});
        if (Math.abs(window.innerHeight - expected) > 1) {
            state.height = -1;
            return false;
        }
        if (state.height !== expected) {
            state.height = expected;
            state.painted = false;
            requestAnimationFrame(function () {
                requestAnimationFrame(function () {
                    if (state.height === expected)
                        state.painted = true;
                });
            });
        }
        return state.painted;
    })`
    function checkSize() {
        if (view.sizeAsked)
            return
        view.sizeAsked = true
        const expected = Math.round(view.height / view.zoomFactor)
        view.runJavaScript(view.sizeScript + "(" + expected + ")", WebEngineScript.ApplicationWorld, function(painted) {
            view.sizeAsked = false
            ++view.sizeChecks
            if (painted !== false || view.sizeChecks >= 250)
                view.resizing = false
        })
    }

    function loadPage() {
        // An empty page: no model (any more).
        if (!started || page === "" || page === loadedPage)
            return
        loadedPage = page
        measuring = true
        loadHtml(page)
    }

    function installWorldScripts() {
        const scripts = []
        for (let i = 0; i < worldScripts.length; ++i) {
            const script = WebEngine.script()
            script.name = "app-" + i
            script.sourceCode = worldScripts[i]
            script.injectionPoint = WebEngineScript.DocumentReady
            script.worldId = WebEngineScript.ApplicationWorld
            scripts.push(script)
        }
        userScripts.collection = scripts
    }

    settings.javascriptEnabled: false
    settings.javascriptCanOpenWindows: false
    settings.javascriptCanAccessClipboard: false
    settings.localContentCanAccessRemoteUrls: false
    settings.showScrollBars: false
    settings.focusOnNavigationEnabled: false
    settings.autoLoadIconsForPage: false

    // The keyboard's mark while the page, or a link in it, has the keys: the page's own outline does
    // not always show inside the view, and a page without links shows none at all.
    FocusRing {
        objectName: "fragmentFocusRing"
        z: 1
        gap: view.focusRingGap
        shown: view.activeFocus
    }

    // The page never scrolls (it hides what overflows, and the view is sized from its height): a
    // wheel over it scrolls the screen instead. Escape is the screen's, as from anywhere on it.
    WebViewPassing {
        view: view
    }

    onPageChanged: loadPage()
    onWorldScriptsChanged: installWorldScripts()
    Component.onCompleted: {
        installWorldScripts()
        starter.start()
    }
    // The first load waits for the next turn of the event loop; a timer of the view's own goes with
    // it, so a view destroyed in the turn it was made (a pager's page passed over) never starts.
    Timer {
        id: starter
        interval: 0
        onTriggered: view.start()
    }

    function start() {
        started = true
        if (page === "")
            measuring = false
        loadPage()
    }

    onLoadingChanged: function(request) {
        if (request.status === WebEngineView.LoadStartedStatus)
            return
        if (request.status !== WebEngineView.LoadSucceededStatus) {
            measuring = false
            return
        }
        const measured = loadedPage
        runJavaScript(heightScript, WebEngineScript.ApplicationWorld, function(result) {
            // A later page's load measures for itself.
            if (measured !== view.loadedPage)
                return
            if (typeof result === "number" && isFinite(result) && result >= 0) {
                view.sizeChecks = 0
                view.resizing = true
                view.heightMeasured(result)
                view.checkSize()
            }
            view.measuring = false
        })
    }

    Timer {
        interval: 20
        repeat: true
        running: view.resizing
        onTriggered: view.checkSize()
    }

    onNavigationRequested: function(request) {
        if (request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation) {
            request.reject()
            WebLinkPolicy.openOutside(request.url)
            return
        }
        // The page itself (loaded as a data: address) and what it embeds over http(s).
        const address = request.url.toString()
        if (request.isMainFrame ? address.startsWith("data:") : WebLinkPolicy.isLoadable(request.url))
            request.accept()
        else
            request.reject()
    }
    onNewWindowRequested: function(request) {
        WebLinkPolicy.openOutside(request.requestedUrl)
    }
}
