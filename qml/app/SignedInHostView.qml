import QtQuick
import QtQuick.Controls
import Velmora

// The signed-in host: the selected tab's screen above the tab bar, the link landing in their place
// while a link is pending, and the screen of the first pending target pushed over them. Which screen
// each of these is comes from the screen registry; the rules (which tab, which target, when to push)
// are the host's (SignedInHost). It runs the host's appearance each time it comes back on top.
Rectangle {
    id: root
    objectName: "signedInHost"

    property SignedInHost host
    // The tour shows the host without its start-up calls.
    property bool runsStartUp: true
    // The link holder's path: while it is not empty the link landing replaces the tab area.
    readonly property bool linkPending: host !== null && host.linkNavigation !== null
                                        && host.linkNavigation.path !== ""
    readonly property alias stack: stack
    // A panel, page or sheet of the host lies over the tabs: they are out of the keyboard's reach.
    readonly property bool tabsCovered: {
        const panels = hostPanelsLoader.item as HostPanelsLayer
        return panels !== null && panels.coversTabs
    }

    color: Theme.neutralsBase0

    Component.onCompleted: {
        if (host && runsStartUp)
            host.appeared()
        if (host)
            host.laidOut()
    }

    // A pushed screen; its origin is "target" (a pending target's screen) or "opened" (asked for
    // through a navigation interface). The host's environment is lent to it: it takes what its kind
    // declares.
    // It takes the keys as it is pushed, wherever they were (a tap on a card that takes no keys leaves
    // them outside the stack, where the screen's focus alone never reaches them), and hands them back
    // to what had them once it is removed, if that can still take them.
    Component {
        id: pushedScreen
        ScreenLoader {
            id: pushed
            property Item keysBefore: null
            StackView.onRemoved: {
                const item = pushed.keysBefore
                if (item && item.visible && item.enabled)
                    item.forceActiveFocus(Qt.OtherFocusReason)
            }
        }
    }

    function pushScreen(kind: int, identifier: string, args: var, origin: string) {
        const before = root.Window.activeFocusItem
        const screen = stack.push(pushedScreen, { kind: kind, identifier: identifier, arguments: args,
                                                  lent: root.host ? root.host.environment : ({}), origin: origin,
                                                  keysBefore: before })
                           as ScreenLoader
        screen.dismissRequested.connect(function() { root.popScreen(screen) })
        screen.forceActiveFocus(Qt.OtherFocusReason)
    }

    function popScreen(screen: ScreenLoader) {
        if (stack.currentItem !== screen)
            return
        stack.pop()
        if (screen.origin === "target")
            host.targetScreenDismissed()
        else if (screen.origin === "resume")
            host.lastCourseVM.playerClosed()
        else
            host.openedScreenClosed()
    }

    // The share composer is opening: the resume page stays hidden meanwhile.
    readonly property bool composerOpening: {
        const shareExtension = host ? host.environment.shareExtension : null
        return shareExtension ? shareExtension.addSnippetSheetToggle : false
    }

    // The resume page found the item visited last: the player opens on it, once; it closes with the page.
    Connections {
        target: root.host ? root.host.lastCourseVM : null
        function onShowContainerViewChanged() {
            const lastCourseVM = root.host.lastCourseVM
            const top = stack.currentItem as ScreenLoader
            const panels = hostPanelsLoader.item as HostPanelsLayer
            if (lastCourseVM.showContainerView && panels && panels.resumePageShown) {
                root.pushScreen(ScreenKinds.ScreenKind.container, "",
                                PlayerScreens.container(lastCourseVM.playerStart()), "resume")
            } else if (!lastCourseVM.showContainerView && top && top.origin === "resume") {
                stack.pop()
            }
        }
    }

    // A link handed over comes to the top: each screen pushed over the landing is asked to close, as
    // its own back would (its owner pops it and does what its closing does); one nobody closes is
    // popped.
    function raiseLanding() {
        for (let left = stack.depth; stack.depth > 1 && left > 0; --left) {
            const top = stack.currentItem
            const pushed = top as ScreenLoader
            if (pushed)
                pushed.dismissRequested()
            if (stack.currentItem === top)
                stack.pop()
        }
    }

    Connections {
        target: root.host
        function onLandingRaiseRequested() { root.raiseLanding() }
        function onTargetPushRequested(kind: int, identifier: string, args: var) {
            root.pushScreen(kind, identifier, args, "target")
        }
        function onTargetPopRequested() {
            const top = stack.currentItem as ScreenLoader
            if (top && top.origin === "target")
                stack.pop()
        }
        function onOpenScreenRequested(kind: int) { root.pushScreen(kind, "", {}, "opened") }
    }

    StackView {
        id: stack
        objectName: "hostStack"
        anchors.fill: parent
        initialItem: mainLayer

        property bool covered: false
        // The host appears again each time a pushed screen pops and it is back on top.
        onDepthChanged: {
            if (depth > 1) {
                covered = true
            } else if (covered) {
                covered = false
                if (root.host && root.runsStartUp)
                    root.host.appeared()
            }
        }
    }

    Item {
        id: mainLayer

        // A tap on the host that no control takes closes the sort, report and option panels.
        MouseArea {
            objectName: "hostTapArea"
            anchors.fill: parent
            enabled: root.host !== null
            onClicked: root.host.panels.tapOnHost()
        }

        // The link landing, in place of the tab area and the tab bar.
        ScreenLoader {
            objectName: "linkLayer"
            anchors.fill: parent
            visible: root.linkPending
            enabled: !root.tabsCovered
            kind: root.linkPending ? ScreenKinds.ScreenKind.linkLanding : -1
            identifier: root.linkPending ? root.host.linkNavigation.path : ""
            lent: root.host ? root.host.environment : ({})
            canGoBack: false
        }

        // The tab area: the selected tab's screen, 32 down, above the tab bar; guarded against
        // captures on the home tab when the server asks for it.
        HideWithScreenshot {
            objectName: "protectedContent"
            anchors.fill: parent
            visible: !root.linkPending
            enabled: !root.tabsCovered
            protect: root.host !== null && root.host.protectsTabArea
            isAlertNeeded: true

            // Sized by the host, not by the guard, whose size follows its content.
            Item {
                objectName: "tabArea"
                width: root.width
                height: root.height

                ScreenLoader {
                    id: tabScreen
                    objectName: "tabScreen"
                    x: 0
                    y: 32
                    width: parent.width
                    height: tabBarArea.y - y
                    // None while a link lands: what a tab had open over the window (a course, a
                    // player, a viewer) goes with it, so the linked screen is the one on top and the
                    // only one that takes the learner's taps and keys.
                    kind: !root.host ? ScreenKinds.ScreenKind.homeMain
                                     : root.linkPending ? -1 : root.host.tabScreenKind
                    // The host's environment is lent: each tab screen takes what its kind declares.
                    lent: root.host ? root.host.environment : ({})
                    canGoBack: false
                }

                // Until the selected tab's screen joins the app, the learner sees who is signed in
                // and can sign out.
                Column {
                    objectName: "signedInLearner"
                    visible: !tabScreen.registered
                    anchors.bottom: tabBarArea.top
                    anchors.bottomMargin: 24
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 48
                    spacing: 12

                    Text {
                        objectName: "userName"
                        textFormat: Text.PlainText
                        width: parent.width
                        // An account may lack a name or an e-mail: no blank row for it.
                        visible: text !== ""
                        text: root.host ? root.host.userName : ""
                        font: TextStyle.heading3
                        color: Theme.neutrals1000
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "email"
                        textFormat: Text.PlainText
                        width: parent.width
                        visible: text !== ""
                        text: root.host ? root.host.email : ""
                        font: TextStyle.contentRegular16
                        color: Theme.neutrals700
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                    PrimaryButton {
                        objectName: "logoutButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        //% "Sign out"
                        title: qsTrId("logout")
                        onAction: root.host.authViewModel.StandaloneLogout()
                    }
                }

                // The bottom tab bar; its alert flag is the host's.
                Item {
                    id: tabBarArea
                    objectName: "tabBarArea"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: childrenRect.height

                    MainTabBarView {
                        width: parent.width
                        visible: root.host !== null
                        viewModel: root.host ? root.host.mainViewModel : null
                        showAlert: root.host ? root.host.state.showAlert : false
                        onShowAlertChanged: if (root.host) root.host.state.showAlert = showAlert
                    }
                }
            }
        }

        // The panels, sheets, result toasts and alert the tab screens open through the host's state.
        Loader {
            id: hostPanelsLoader
            objectName: "hostPanelsLoader"
            anchors.fill: parent
            active: root.host !== null
            sourceComponent: HostPanelsLayer {
                host: root.host
                tabsShown: !root.linkPending
                composerOpening: root.composerOpening
                onProfileRequested: root.pushScreen(ScreenKinds.ScreenKind.profileContent, "",
                                                    ProfileScreens.profileContent(), "opened")
            }
        }
    }
}
