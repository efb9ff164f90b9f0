import QtQuick
import QtQuick.Window
import Velmora

// The password sign-in: logo, header, the deactivated banner, e-mail and password, the way to the
// forgot-password page, the sign-in button, "or" and the single-sign-on buttons. Everything it does
// goes through LoginViewState to the sign-in view model; the page opens over it.
// On the keyboard: the e-mail field has the focus at first; Tab goes e-mail, password, the sign-in
// button, then the rest in reading order (the eye, the forgot-password link, Google, Microsoft); Enter
// anywhere in the form does what the sign-in button does.
Rectangle {
    id: root

    property AuthViewModel viewModel
    readonly property alias screenState: screenState

    color: Theme.base0

    LoginViewState {
        id: screenState
        viewModel: root.viewModel
    }

    Component.onCompleted: {
        screenState.appear(root.Window.height > 0 ? root.Window.height : Screen.height)
        emailField.entry.forceActiveFocus()
    }

    // Back from the forgot-password page: the form starts again at its first field.
    Connections {
        target: root.screenState
        function onIsForgotPasswordToggleChanged() {
            if (!root.screenState.isForgotPasswordToggle)
                emailField.entry.forceActiveFocus()
        }
    }

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        visible: !screenState.isForgotPasswordToggle
        contentWidth: width
        contentHeight: content.height + 32
        interactive: screenState.isScrollNeeded
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            objectName: "content"
            x: 16
            y: 32
            width: scroller.width - 32
            spacing: 8

            onHeightChanged: screenState.contentSizeChanged(height)
            // Enter in a field (the buttons and links take their own) is the sign-in button.
            Keys.onReturnPressed: screenState.loginTapped()
            Keys.onEnterPressed: screenState.loginTapped()

            AssetImage {
                objectName: "logo"
                width: 140
                height: 40
                name: "loginLogo"
                fillMode: Image.PreserveAspectFit
            }

            Column {
                width: parent.width
                spacing: 8

                AuthHeaderView {
                    objectName: "header"
                    type: "login"
                }
                Item {
                    width: parent.width
                    height: root.viewModel && root.viewModel.isInactive ? banner.height + 32 : 20

                    DeActivationView {
                        id: banner
                        objectName: "deactivatedBanner"
                        y: 16
                        visible: root.viewModel && root.viewModel.isInactive
                    }
                }
                Column {
                    width: parent.width
                    spacing: 10
                    bottomPadding: 5

                    AuthTextField {
                        id: emailField
                        objectName: "emailField"
                        type: "email"
                        nextInTabOrder: passwordField.entry
                        previousInTabOrder: socialLogin.microsoftButton
                        isInactive: root.viewModel ? root.viewModel.isInactive : false
                        text: screenState.email
                        onEdited: (text) => screenState.email = text
                    }
                    AuthTextField {
                        id: passwordField
                        objectName: "passwordField"
                        type: "password"
                        nextInTabOrder: loginButton
                        previousInTabOrder: emailField.entry
                        toggleNextInTabOrder: forgotPasswordLink
                        togglePreviousInTabOrder: loginButton
                        isInactive: root.viewModel ? root.viewModel.isInactive : false
                        text: screenState.password
                        onEdited: (text) => screenState.password = text
                    }
                }
                ForgotPasswordLink {
                    id: forgotPasswordLink
                    objectName: "forgotPasswordLink"
                    KeyNavigation.tab: socialLogin.googleButton
                    KeyNavigation.backtab: passwordField.toggle
                    shown: screenState.isForgotPasswordLinkShown
                    onClicked: screenState.forgotPasswordTapped()
                }
                Item {
                    width: 1
                    height: 10
                }
                AuthButton {
                    id: loginButton
                    objectName: "loginButton"
                    KeyNavigation.tab: passwordField.toggle
                    KeyNavigation.backtab: passwordField.entry
                    width: parent.width
                    title: QT_TRID_NOOP("Login")
                    forgoroundColor: Theme.base0
                    color: Theme.primary
                    fontStyle: TextStyle.contentRegular16
                    onAction: screenState.loginTapped()
                }
                Item {
                    width: parent.width
                    height: divider.implicitHeight + 20

                    DividerView {
                        id: divider
                        objectName: "divider"
                        y: 10
                    }
                }
                SocialLoginView {
                    id: socialLogin
                    objectName: "socialLogin"
                    previousInTabOrder: forgotPasswordLink
                    nextInTabOrder: emailField.entry
                    bottomPadding: 20
                    onGoogleClicked: screenState.googleTapped()
                    onMicrosoftClicked: screenState.microsoftTapped()
                }
            }
        }
    }

    Loader {
        objectName: "forgotPasswordPage"
        anchors.fill: parent
        active: screenState.isForgotPasswordToggle
        sourceComponent: ForgotPasswordView {
            screenState: root.screenState
        }
    }

    SignInErrorAlert {
        objectName: "errorAlert"
        anchors.fill: parent
        shown: root.viewModel ? root.viewModel.isLoginAlertPresented : false
        message: root.viewModel ? root.viewModel.loginErrorMessage : ""
        onDismissed: screenState.alertDismissed()
    }
}
