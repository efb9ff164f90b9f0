import QtQuick
import Velmora

// The single-sign-on buttons under the password form: Google, then Microsoft in the same make.
Column {
    id: root

    signal googleClicked()
    signal microsoftClicked()

    width: parent ? parent.width : implicitWidth
    spacing: 10

    SocialSignInButton {
        objectName: "googleButton"
        icon: "googleIcon"
        title: QT_TRID_NOOP("ContinueWithGoogle")
        onClicked: root.googleClicked()
    }
    SocialSignInButton {
        objectName: "microsoftButton"
        icon: "microsoftIcon"
        title: QT_TRID_NOOP("ContinueWithMicrosoft")
        onClicked: root.microsoftClicked()
    }
}
