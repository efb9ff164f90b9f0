import QtQuick
import QtWebEngine
import Velmora

// The base of every web view of the app: the app's one profile, no context menu, and certificate
// errors decided by WebTrust alone (the system's trust plus the process's extra authority).
WebEngineView {
    profile: WebProfile.profile as WebEngineProfile
    backgroundColor: "transparent"
    settings.errorPageEnabled: false
    settings.pluginsEnabled: false
    settings.navigateOnDropEnabled: false
    settings.touchIconsEnabled: false
    settings.localContentCanAccessFileUrls: false

    onContextMenuRequested: function(request) {
        request.accepted = true
    }
    onCertificateError: function(error) {
        error.defer()
        WebTrust.decide(error)
    }
}
