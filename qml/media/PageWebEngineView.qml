import QtQuick
import QtWebEngine
import Velmora

// The web engine view of a page shown by address with its scripts on (the plain web view, the SCORM
// page, the landscape page). Its load decides what loads and when, stops a load that hangs, and
// sends navigations to another origin and every new window outside; the view only does as it says.
// As every web view of the app, it has the app's profile and its certificate errors go to WebTrust.
AppWebView {
    id: root

    required property WebPageLoad load
    // From the first load asked until that page has drawn a frame (the tour waits for it).
    property bool measuring: root.load.loadCount > 0

    // The page keeps its own scripts; no channel object of the app is offered to it.
    settings.javascriptEnabled: true
    settings.javascriptCanOpenWindows: true
    settings.localContentCanAccessRemoteUrls: false
    settings.playbackRequiresUserGesture: false
    settings.showScrollBars: false
    // Qt would hand other schemes (mailto, tel, custom) to the desktop by itself; they go through the
    // app's scheme rule instead.
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

    Connections {
        target: root.load
        // The same address again is a retry: the view loads it anew.
        function onLoadRequested(address) {
            if (String(root.url) === String(address))
                root.reload()
            else
                root.url = address
        }
        function onStopRequested() { root.stop() }
    }
    // A page whose address was set before the view was made.
    Component.onCompleted: {
        if (root.load.loadCount > 0)
            root.url = root.load.pageUrl
    }

    onLoadingChanged: function(request) {
        if (request.status === WebEngineView.LoadStartedStatus) {
            root.load.loadStarted()
            return
        }
        // An error status fails the load as much as no connection does; a stopped load did not fail.
        root.load.loadEnded(request.status !== WebEngineView.LoadFailedStatus)
        // A page that failed draws nothing of its own: its failure shows over it instead.
        if (root.load.failed)
            root.measuring = false
        else if (root.measuring)
            DrawnPage.ask(root, WebEngineScript.ApplicationWorld)
    }
    onJavaScriptConsoleMessage: function(level, message) {
        if (DrawnPage.isAnswer(message))
            root.measuring = false
    }
    onNavigationRequested: function(request) {
        const redirect = request.navigationType === WebEngineNavigationRequest.RedirectNavigation
        if (root.load.navigationRequested(request.url, request.isMainFrame, redirect) === WebPageLoad.AcceptRequest)
            request.accept()
        else
            request.reject()
    }
    // Never a window of ours: the request goes outside under the scheme rule and nothing opens here.
    onNewWindowRequested: function(request) { root.load.newWindowRequested(request.requestedUrl) }
}
