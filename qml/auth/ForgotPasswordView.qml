import QtQuick
import Velmora

// The password-reset page, opened over the sign-in screen: one e-mail field, the way back and "Send".
// The field always starts empty; the outcome comes as the root's alert. On the keyboard: the field has
// the focus at first, Tab goes field, "Send", the way back, and Enter in the field is "Send".
Rectangle {
    id: root

    property LoginViewState screenState

    color: Theme.base0

    Component.onCompleted: {
        if (screenState)
            screenState.forgotPasswordPageShown()
        emailField.entry.forceActiveFocus()
    }

    Column {
        x: 16
        y: 32
        width: parent.width - 32
        spacing: 8

        Keys.onReturnPressed: root.screenState.sendTapped()
        Keys.onEnterPressed: root.screenState.sendTapped()

        AssetImage {
            objectName: "logo"
            width: 140
            height: 40
            name: "loginLogo"
            fillMode: Image.PreserveAspectFit
        }
        ForgotAuthHeaderView {
            objectName: "header"
            type: "forgotPassword"
        }
        Item {
            width: 1
            height: 12
        }
        AuthTextField {
            id: emailField
            objectName: "emailField"
            type: "email"
            nextInTabOrder: sendButton
            previousInTabOrder: returnLink
            isInactive: false
            text: root.screenState ? root.screenState.forgotPasswordEmail : ""
            onEdited: (text) => root.screenState.forgotPasswordEmail = text
        }
        Item {
            id: returnLink
            objectName: "returnLink"
            width: parent.width
            height: returnTexts.implicitHeight + 5
            activeFocusOnTab: true
            KeyNavigation.tab: emailField.entry
            KeyNavigation.backtab: sendButton
            Accessible.role: Accessible.Link
            Accessible.name: returnTo.text + " " + returnTarget.text
            Accessible.focusable: true
            Accessible.onPressAction: root.screenState.returnTapped()
            Keys.onSpacePressed: root.screenState.returnTapped()
            Keys.onReturnPressed: root.screenState.returnTapped()
            Keys.onEnterPressed: root.screenState.returnTapped()

            Row {
                id: returnTexts
                anchors.right: parent.right
                y: 5
                spacing: 4

                Text {
                    id: returnTo
                    objectName: "returnTo"
                    textFormat: Text.PlainText
                    text: qsTrId("ReturnTo")
                    font: TextStyle.contentSemiBold16
                    color: Theme.neutrals700
                }
                Text {
                    id: returnTarget
                    objectName: "returnTarget"
                    textFormat: Text.PlainText
                    text: root.screenState ? qsTrId(root.screenState.returnLinkKey) : ""
                    font: TextStyle.contentSemiBold16
                    color: Theme.neutrals700
                }
            }
            MouseArea {
                anchors.fill: returnTexts
                anchors.margins: -6
                onClicked: root.screenState.returnTapped()
            }
            FocusRing {
                anchors.fill: returnTexts
                shown: returnLink.activeFocus
                cornerRadius: 2
            }
        }
        Item {
            width: 1
            height: 20
        }
        AuthButton {
            id: sendButton
            objectName: "sendButton"
            KeyNavigation.tab: returnLink
            KeyNavigation.backtab: emailField.entry
            width: parent.width
            title: QT_TRID_NOOP("Send")
            forgoroundColor: Theme.base0
            color: Theme.primary
            fontStyle: TextStyle.contentRegular16
            onAction: root.screenState.sendTapped()
        }
    }
}
