import QtQuick
import QtWebEngine
import Velmora

// The bundled document editor page on a file: once the page has loaded, its createEditor shows the
// file's name and offers it to be opened outside (a link that the app's link rule opens). The page
// opens no windows.
AppWebView {
    id: root

    // The file to open: its address as text.
    property string urlString: ""

    implicitWidth: 390
    implicitHeight: 844
    settings.javascriptCanOpenWindows: false
    url: DocumentEditorPage.addressFor(root.urlString)

    onLoadingChanged: function(request) {
        if (request.status === WebEngineView.LoadSucceededStatus)
            root.runJavaScript("createEditor(" + JSON.stringify(DocumentEditorPage.editorArgument()) + ")")
    }
    onNavigationRequested: function(request) {
        if (request.url.toString().startsWith(DocumentEditorPage.pageUrl().toString()))
            return
        request.action = WebEngineNavigationRequest.IgnoreRequest
        WebLinkPolicy.openOutside(request.url)
    }
    onNewWindowRequested: function(request) {
        WebLinkPolicy.openOutside(request.requestedUrl)
    }
}
