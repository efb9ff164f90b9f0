import QtQuick
import Velmora

// The sign-in entry for a launch from the partner program: when it comes on screen, and each time the
// app returns to the foreground, it reloads the handed-over accounts and signs in with the chosen one,
// or shows the account card for the learner to pick one.
Item {
    id: root

    property AuthViewModel viewModel
    // The handed-over accounts; the shared list unless given.
    property KeychainViewModel keychain
    readonly property alias rules: rules
    // Whether the screen runs the account choice when it comes on screen.
    property bool choosesOnAppear: true

    QuorvexLoginViewModel {
        id: rules
        viewModel: root.viewModel
        keychain: root.keychain
    }

    Component.onCompleted: if (choosesOnAppear) rules.appear()

    // Coming back from the background; a mere change of window focus is not that.
    property int lastState: Application.state
    Connections {
        target: Application
        function onStateChanged() {
            const state = Application.state
            const wasAway = root.lastState === Qt.ApplicationHidden || root.lastState === Qt.ApplicationSuspended
            root.lastState = state
            if (state === Qt.ApplicationActive && wasAway)
                rules.enterForeground()
        }
    }

    Loader {
        objectName: "accountCard"
        anchors.fill: parent
        active: rules.displayItem !== -1
        sourceComponent: SwitchAccountView {
            profiletype: 0
            authViewModel: root.viewModel
            keychain: root.keychain
            users: (root.rules.keychain as KeychainViewModel).emails
            baseURLS: (root.rules.keychain as KeychainViewModel).baseUrls
            displayUserPopUp: root.rules.displayItem
            onDisplayUserPopUpChanged: root.rules.displayItem = displayUserPopUp
        }
    }
}
