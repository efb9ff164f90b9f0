import QtQuick
import Velmora

// The landing of a pending link, in place of the host's tabs: the registered screen of the content the
// link names, opened for the link's id, or that content's deleted page when the link came from another
// platform's web site. The rules are the landing's (LinkLanding); a link that names nothing is dropped
// there and the host shows its tabs again.
Item {
    id: root
    objectName: "linkLanding"

    required property UniversalLinkNavigation universalLinkNavigation
    required property HostState hostState
    required property CourseDetailViewModel courseViewModel
    required property MainViewModel mainViewModel

    readonly property alias landing: landing

    LinkLanding {
        id: landing
        linkNavigation: root.universalLinkNavigation
        hostState: root.hostState
        courseViewModel: root.courseViewModel
        mainViewModel: root.mainViewModel
    }

    ScreenLoader {
        id: destination
        objectName: "landingDestination"
        anchors.fill: parent
        visible: landing.unavailablePage < 0
        // The landing has no way back of its own; a screen that is not there yet gives the tabs back.
        onDismissRequested: root.universalLinkNavigation.clear()
    }

    // A landing opens its screen once, with its own arguments: the loader is handed the landing's
    // arguments and id before its kind, which opens the screen. Bound one by one, a kind that changed
    // before its arguments opened the screen with the last link's arguments first (a book screen asked
    // the server for book 0). Another link of the same kind opens the screen afresh for its own id.
    function land() {
        destination.arguments = landing.arguments
        destination.identifier = landing.identifier
        const kind = landing.unavailablePage < 0 ? landing.kind : -1
        if (destination.kind !== kind)
            destination.kind = kind
        else
            destination.reload()
    }
    Connections {
        target: landing
        function onLandingChanged() { root.land() }
    }
    Component.onCompleted: land()

    Loader {
        objectName: "landingUnavailable"
        anchors.fill: parent
        active: landing.unavailablePage >= 0
        sourceComponent: ContentUnavailableView {
            kind: landing.unavailablePage
            onDismiss: root.universalLinkNavigation.clear()
        }
    }
}
