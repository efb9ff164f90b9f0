import QtQuick
import Velmora

// The single-sign-on buttons under the password form: Google, then Microsoft in the same make. The
// owner sets where Shift+Tab goes from the first and Tab from the last.
Column {
    id: root

    property Item previousInTabOrder: null
    property Item nextInTabOrder: null
    readonly property alias googleButton: google
    readonly property alias microsoftButton: microsoft

    signal googleClicked()
    signal microsoftClicked()

    width: parent ? parent.width : implicitWidth
    spacing: 10

    SocialSignInButton {
        id: google
        objectName: "googleButton"
        icon: "googleIcon"
        title: QT_TRID_NOOP("ContinueWithGoogle")
        KeyNavigation.backtab: root.previousInTabOrder
        KeyNavigation.tab: microsoft
        onClicked: root.googleClicked()
    }
    SocialSignInButton {
        id: microsoft
        objectName: "microsoftButton"
        icon: "microsoftIcon"
        title: QT_TRID_NOOP("ContinueWithMicrosoft")
        KeyNavigation.backtab: google
        KeyNavigation.tab: root.nextInTabOrder
        onClicked: root.microsoftClicked()
    }
}
