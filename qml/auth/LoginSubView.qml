import QtQuick
import Velmora

// The form of the partner's sign-in: the e-mail step, then the code step with its countdown and
// resend. Its state and every action live in LoginSubViewState. On the keyboard: each step starts with
// the focus in its field; Tab goes field, main button, then the resend and edit buttons of the code
// step; Enter anywhere in the form does what the main button does.
Column {
    id: root

    property AuthViewModel viewModel
    // A clock for the countdown; none: the system clock.
    property Clock clock: null
    // A form state made elsewhere (a tour step shows the code step with it); none: the form's own.
    property LoginSubViewState formState: null
    readonly property LoginSubViewState form: formState ? formState : ownForm

    spacing: 20

    Keys.onReturnPressed: root.form.mainButtonTapped()
    Keys.onEnterPressed: root.form.mainButtonTapped()

    // The field of the step on screen takes the keys.
    function focusStep() {
        if (root.form.isOtpSentSuccessfully)
            otpView.field.forceActiveFocus()
        else
            emailEntry.forceActiveFocus()
    }
    Component.onCompleted: focusStep()
    Connections {
        target: root.form
        function onIsOtpSentSuccessfullyChanged() { root.focusStep() }
    }

    LoginSubViewState {
        id: ownForm
        viewModel: root.viewModel
        clock: root.clock
    }

    Column {
        objectName: "heading"
        width: parent.width
        spacing: 5

        Text {
            objectName: "title"
            textFormat: Text.PlainText
            width: parent.width
            text: qsTrId(root.form.titleKey)
            font: TextStyle.heading3
            color: Theme.neutralsBase1
            wrapMode: Text.WordWrap
        }
        Row {
            objectName: "sentTo"
            visible: root.form.isOtpSentSuccessfully
            spacing: 5

            Text {
                objectName: "sentToEmail"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: root.form.email
                font: TextStyle.contentRegular16
                color: Theme.neutralsBase1
            }
            AssetImage {
                id: editButton
                objectName: "editButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                name: "editTodo"
                fillMode: Image.PreserveAspectFit
                activeFocusOnTab: true
                KeyNavigation.tab: otpView.field
                KeyNavigation.backtab: resendButton
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("changeEmail")
                Accessible.focusable: true
                Accessible.onPressAction: root.form.editTapped()
                Keys.onSpacePressed: root.form.editTapped()
                Keys.onReturnPressed: root.form.editTapped()
                Keys.onEnterPressed: root.form.editTapped()

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    onClicked: root.form.editTapped()
                }
                FocusRing {
                    shown: editButton.activeFocus
                    cornerRadius: 4
                }
            }
        }
        Text {
            objectName: "message"
            textFormat: Text.PlainText
            width: parent.width
            text: qsTrId(root.form.messageKey)
            font: TextStyle.contentRegular16
            color: Theme.neutrals700
            wrapMode: Text.WordWrap
        }
    }

    DeActivationView {
        objectName: "deactivatedBanner"
        visible: root.viewModel ? root.viewModel.isInactive : false
    }

    Column {
        objectName: "emailStep"
        visible: !root.form.isOtpSentSuccessfully
        width: parent.width
        spacing: 5

        Text {
            textFormat: Text.PlainText
            text: qsTrId("email")
            font: TextStyle.contentRegular16
            color: Theme.neutrals700
        }
        Rectangle {
            objectName: "emailBox"
            width: parent.width
            height: 45
            radius: 10
            color: Theme.neutralsBase0
            border.width: 1
            border.color: root.viewModel && root.viewModel.isInactive ? Theme.error : Theme.neutrals100

            TextInput {
                id: emailEntry
                objectName: "emailEntry"
                anchors.fill: parent
                leftPadding: 10
                rightPadding: 10
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                text: root.form.email
                font: TextStyle.contentRegular16
                color: SignInRules.fieldUsesMutedTextColor("email") ? Theme.neutrals500 : Theme.neutralsBase1
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                selectByMouse: true
                activeFocusOnTab: true
                KeyNavigation.tab: mainButton
                KeyNavigation.backtab: mainButton
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTrId("email")
                onTextEdited: root.form.email = text

                Text {
                    objectName: "emailPlaceholder"
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    leftPadding: 10
                    verticalAlignment: Text.AlignVCenter
                    visible: emailEntry.text === ""
                    text: qsTrId("emailFieldPlaceholder")
                    font: TextStyle.contentRegular16
                    color: Theme.neutrals500
                }
            }
            FocusRing {
                shown: emailEntry.activeFocus
                cornerRadius: 10
            }
        }
    }

    Column {
        objectName: "codeStep"
        visible: root.form.isOtpSentSuccessfully
        width: parent.width
        spacing: 20

    Keys.onReturnPressed: root.form.mainButtonTapped()
    Keys.onEnterPressed: root.form.mainButtonTapped()

    // The field of the step on screen takes the keys.
    function focusStep() {
        if (root.form.isOtpSentSuccessfully)
            otpView.field.forceActiveFocus()
        else
            emailEntry.forceActiveFocus()
    }
    Component.onCompleted: focusStep()
    Connections {
        target: root.form
        function onIsOtpSentSuccessfullyChanged() { root.focusStep() }
    }

        Column {
            width: parent.width
            spacing: 5

            Text {
                textFormat: Text.PlainText
                text: qsTrId("emailCode")
                font: TextStyle.contentRegular16
                color: Theme.neutrals700
            }
            OTPView {
                id: otpView
                objectName: "otpView"
                nextInTabOrder: mainButton
                previousInTabOrder: editButton
                width: parent.width
                otp: root.form.otp
                maxDigits: root.form.requiredOtpLength
                showsError: root.viewModel ? root.viewModel.isInvalidOTP : false
                onOtpEdited: (otp) => root.form.otp = otp
            }
        }
        Item {
            objectName: "countdownRow"
            width: parent.width
            height: countdown.implicitHeight
            visible: root.form.timerRunning
            opacity: visible ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutQuad } }

            Row {
                id: countdown
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5

                Text {
                    textFormat: Text.PlainText
                    text: qsTrId("tryAgainCode")
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                }
                Text {
                    objectName: "seconds"
                    textFormat: Text.PlainText
                    text: root.form.countdownText
                    font: TextStyle.contentRegular16
                    color: Theme.primary
                }
            }
        }
        Item {
            objectName: "resendRow"
            width: parent.width
            height: resend.implicitHeight
            visible: !root.form.timerRunning

            Row {
                id: resend
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5

                Text {
                    textFormat: Text.PlainText
                    text: qsTrId("resendCodeMessage")
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                }
                Text {
                    id: resendButton
                    objectName: "resendButton"
                    textFormat: Text.PlainText
                    text: qsTrId("resendCode")
                    font: TextStyle.contentRegular16
                    color: Theme.primary
                    activeFocusOnTab: true
                    KeyNavigation.tab: editButton
                    KeyNavigation.backtab: mainButton
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.focusable: true
                    Accessible.onPressAction: root.form.resendTapped()
                    Keys.onSpacePressed: root.form.resendTapped()
                    Keys.onReturnPressed: root.form.resendTapped()
                    Keys.onEnterPressed: root.form.resendTapped()

                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -8
                        onClicked: root.form.resendTapped()
                    }
                    FocusRing {
                        shown: resendButton.activeFocus
                        cornerRadius: 2
                    }
                }
            }
        }
    }

    AuthButton {
        id: mainButton
        objectName: "mainButton"
        KeyNavigation.tab: root.form.isOtpSentSuccessfully ? resendButton : emailEntry
        KeyNavigation.backtab: root.form.isOtpSentSuccessfully ? otpView.field : emailEntry
        width: parent.width
        title: root.form.mainButtonTitleKey
        forgoroundColor: Theme.neutralsBase0
        color: root.form.isMainButtonDimmed ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.5)
                                       : Theme.primary
        fontStyle: TextStyle.buttonMedium
        onAction: root.form.mainButtonTapped()
    }
}
