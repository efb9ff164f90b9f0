import QtQuick
import QtQuick.Layouts
import Velmora

// The partner's standalone sign-in: the logo, then the e-mail code form midway down the screen, with
// the error alert and the new-code banner over it.
Rectangle {
    id: root

    property AuthViewModel viewModel
    property Clock clock: null
    property LoginSubViewState formState: null
    readonly property LoginSubViewState form: subView.form

    color: Theme.base0

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Item {
            objectName: "logoRow"
            Layout.fillWidth: true
            Layout.preferredHeight: 35 + 28

            AssetImage {
                objectName: "logo"
                y: 28
                width: 140
                height: 35
                name: "loginLogo"
                fillMode: Image.PreserveAspectFit
            }
        }
        Item {
            Layout.fillHeight: true
        }
        LoginSubView {
            id: subView
            objectName: "loginSubView"
            Layout.fillWidth: true
            viewModel: root.viewModel
            clock: root.clock
            formState: root.formState
        }
        Item {
            Layout.fillHeight: true
        }
    }

    SignInErrorAlert {
        objectName: "errorAlert"
        anchors.fill: parent
        shown: root.viewModel ? root.viewModel.isLoginAlertPresented : false
        message: root.viewModel ? root.viewModel.loginErrorMessage : ""
        onDismissed: root.viewModel.isLoginAlertPresented = false
    }

    NewCodeToast {
        objectName: "newCodeToast"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        shown: root.viewModel ? root.viewModel.isOtpResentSuccessfully : false
        text: root.form.toastText
        onDismissed: root.viewModel.isOtpResentSuccessfully = false
    }
}
