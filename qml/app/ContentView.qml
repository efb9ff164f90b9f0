import QtQuick
import Velmora
import VelmoraFirstFrame

// The one root of the window: the splash with the version, then the signed-out screens or the
// signed-in host as the root's view model says, the toasts about courses that cannot be opened over
// the content, the session alert over everything, the notice that the session ends with the app
// when no secure storage keeps it, and the notice that the local store was set aside or left for a
// newer version at start-up.
//
// Nothing here names the signed-out screens or the signed-in host as types: they and the modules they
// import (Qt Quick Controls among them) would load with the root. They are reached by address instead,
// and the scene delegate loads them in the background while the splash shows.
Item {
    id: root
    objectName: "contentView"

    property ContentViewModel model

    anchors.fill: parent

    Component.onCompleted: if (model) model.appeared()

    // The window's colour follows the theme once the app's module is loaded (the window itself is
    // built before it is).
    Binding {
        target: root.Window.window
        property: "color"
        value: Theme.neutralsBase0
        when: root.Window.window !== null
    }

    Splash {
        id: splash
        objectName: "BrantholmSplash"
        anchors.fill: parent
        versionText: root.model ? root.model.versionText : ""
        startColor: Theme.loginStart
        endColor: Theme.loginEnd
    }

    SplashDescription {
        splash: splash
    }

    Loader {
        id: content
        objectName: "content"
        anchors.fill: parent
        readonly property int shown: root.model ? root.model.content : ContentViewModel.Splash
        sourceComponent: shown === ContentViewModel.SignedIn ? signedInComponent
                       : shown === ContentViewModel.SignedOut ? signedOutComponent : null
    }

    Component {
        id: signedInComponent
        Loader {
            objectName: "signedIn"
            Component.onCompleted: setSource("qrc:/Velmora/SignedInHostView.qml",
                                             { host: root.model.signedInHost })
        }
    }

    Component {
        id: signedOutComponent
        Loader {
            objectName: "signedOut"
            // The screens have their view model from the start: they ask it for an account as they appear.
            Component.onCompleted: setSource("qrc:/Velmora/" + root.model.signedOutScreen + ".qml",
                                             { viewModel: root.model.authViewModel })
        }
    }

    // Over whichever content is shown, under the notices and the session alert.
    ArchiveToasts {
        objectName: "archiveToasts"
        anchors.fill: parent
        z: 4
    }

    // The one-time notices, stacked at the bottom when more than one is up.
    Column {
        objectName: "notices"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 8
        z: 5

        Rectangle {
            objectName: "secretsNotice"
            visible: root.model !== null && root.model.secretsNoticeShown
            width: parent.width
            height: noticeColumn.implicitHeight + 24
            radius: 8
            color: Theme.neutrals900

            Column {
                id: noticeColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 12
                spacing: 8

                Text {
                    objectName: "secretsNoticeText"
                    textFormat: Text.PlainText
                    width: parent.width
                    text: root.model ? root.model.secretsNoticeText : ""
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase0
                    wrapMode: Text.Wrap
                }
                PlainButton {
                    objectName: "secretsNoticeButton"
                    anchors.right: parent.right
                    title: qsTrId("okayy")
                    onAction: root.model.dismissSecretsNotice()
                }
            }
        }

        Rectangle {
            objectName: "storeNotice"
            visible: root.model !== null && root.model.storeNoticeShown
            width: parent.width
            height: storeNoticeColumn.implicitHeight + 24
            radius: 8
            color: Theme.neutrals900
            Accessible.role: Accessible.AlertMessage
            Accessible.name: root.model ? root.model.storeNoticeText : ""

            Column {
                id: storeNoticeColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 12
                spacing: 8

                Text {
                    objectName: "storeNoticeText"
                    textFormat: Text.PlainText
                    width: parent.width
                    text: root.model ? root.model.storeNoticeText : ""
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase0
                    wrapMode: Text.Wrap
                }
                PlainButton {
                    objectName: "storeNoticeButton"
                    anchors.right: parent.right
                    title: qsTrId("okayy")
                    onAction: root.model.dismissStoreNotice()
                }
            }
        }
    }

    Rectangle {
        id: sessionAlert
        objectName: "sessionAlert"
        visible: root.model !== null && root.model.alertShown
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.4)
        z: 10

        // While shown the alert has the keyboard, as a desktop dialog does: Enter, Return, Escape and
        // Space answer its one button, no key reaches the screen behind, and the focus goes back
        // where it was when it closes.
        property Item focusBefore: null
        onVisibleChanged: {
            if (sessionAlert.visible) {
                if (sessionAlert.Window.activeFocusItem !== sessionAlert)
                    sessionAlert.focusBefore = sessionAlert.Window.activeFocusItem
                sessionAlert.forceActiveFocus()
            } else if (sessionAlert.focusBefore) {
                sessionAlert.focusBefore.forceActiveFocus()
                sessionAlert.focusBefore = null
            }
        }
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Escape
                    || event.key === Qt.Key_Space)
                root.model.confirmAlert()
            event.accepted = true
        }
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.model ? root.model.alertTitle : ""
        Accessible.description: root.model ? root.model.alertMessage : ""

        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 64, 320)
            height: alertColumn.implicitHeight + 32
            radius: 14
            color: Theme.neutralsBase0

            Column {
                id: alertColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 16
                spacing: 12

                Text {
                    objectName: "alertTitle"
                    textFormat: Text.PlainText
                    width: parent.width
                    visible: text.length > 0
                    text: root.model ? root.model.alertTitle : ""
                    font: TextStyle.contentBold18
                    color: Theme.neutrals1000
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "alertMessage"
                    textFormat: Text.PlainText
                    width: parent.width
                    text: root.model ? root.model.alertMessage : ""
                    font: TextStyle.contentRegular16
                    color: Theme.neutrals800
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                PrimaryButton {
                    objectName: "alertButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    title: root.model ? root.model.alertButtonTitle : ""
                    onAction: root.model.confirmAlert()
                }
            }
        }
    }
}
