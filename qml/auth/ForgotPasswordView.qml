import QtQuick
import Velmora

// The password-reset page, opened over the sign-in screen: one e-mail field, the way back and "Send".
// The field always starts empty; the outcome comes as the root's alert.
Rectangle {
    id: root

    property LoginViewState screenState

    color: Theme.base0

    Component.onCompleted: if (screenState) screenState.forgotPasswordPageShown()

    Column {
        x: 16
        y: 32
        width: parent.width - 32
        spacing: 8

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
            objectName: "emailField"
            type: "email"
            isInactive: false
            text: root.screenState ? root.screenState.forgotPasswordEmail : ""
            onEdited: (text) => root.screenState.forgotPasswordEmail = text
        }
        Item {
            objectName: "returnLink"
            width: parent.width
            height: returnTexts.implicitHeight + 5

            Row {
                id: returnTexts
                anchors.right: parent.right
                y: 5
                spacing: 4

                Text {
                    objectName: "returnTo"
                    text: qsTrId("ReturnTo")
                    font: TextStyle.contentSemiBold16
                    color: Theme.neutrals700
                }
                Text {
                    objectName: "returnTarget"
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
        }
        Item {
            width: 1
            height: 20
        }
        AuthButton {
            objectName: "sendButton"
            width: parent.width
            title: QT_TRID_NOOP("Send")
            forgoroundColor: Theme.base0
            color: Theme.primary
            fontStyle: TextStyle.contentRegular16
            onAction: root.screenState.sendTapped()
        }
    }
}
