import QtQuick
import Velmora

// The landscape web page (slides): a top bar with a back control over one web view of the address,
// which says while it loads, and when it cannot load offers to try again. While it is on screen the
// app's orientation answer is landscape; the window keeps its size.
Item {
    id: root

    property string urlString
    readonly property alias controller: pageController
    readonly property alias webView: view

    // The back control: the owner pops the page.
    signal dismissRequested()

    LandscapeWebViewController {
        id: pageController
        urlString: root.urlString
    }

    // On screen: shown, in a window, and visible there.
    readonly property bool onScreen: root.visible && root.Window.window !== null && root.Window.window.visible
    onOnScreenChanged: {
        if (root.onScreen)
            pageController.viewDidAppear()
        else
            pageController.viewWillDisappear()
    }
    Component.onCompleted: {
        if (root.onScreen)
            pageController.viewDidAppear()
    }
    Component.onDestruction: pageController.viewWillDisappear()

    Rectangle {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 56
        color: Theme.base0
        visible: !pageController.navigationBarHidden

        TopBarBackButton {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            onTapped: root.dismissRequested()
        }
    }

    PageWebEngineView {
        id: view
        objectName: "landscapeWebView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: topBar.visible ? topBar.bottom : parent.top
        anchors.bottom: parent.bottom
        load: pageController.load
    }
    // Loading, a failure with its retry, and what the page sent outside: a page never stays blank
    // without a word.
    WebPageStatus {
        objectName: "landscapePageStatus"
        anchors.fill: view
        load: pageController.load
    }
}
