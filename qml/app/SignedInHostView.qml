import QtQuick
import QtQuick.Controls
import Velmora

// The signed-in host: runs its start-up duties when it comes on screen and shows who is signed in.
// The tabs and their screens take their places here as they join the app.
Rectangle {
    id: root
    objectName: "signedInHost"

    property SignedInHost host
    // The tour shows the host without its start-up calls.
    property bool runsStartUp: true

    color: Theme.neutralsBase0

    Component.onCompleted: if (host && runsStartUp) host.appeared()

    HideWithScreenshot {
        objectName: "protectedContent"
        anchors.fill: parent
        // Guarded on the home tab when the server asks for it.
        protect: root.host !== null && root.host.preventScreenshotScreenrecord
                 && root.host.mainViewModel.selectedMainTabBarItem === 0
        isAlertNeeded: true

        // Sized by the host, not by the guard, whose size follows its content.
        Item {
            width: root.width
            height: root.height

        Column {
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 12

            Text {
                objectName: "userName"
                width: parent.width
                text: root.host ? root.host.userName : ""
                font: TextStyle.heading3
                color: Theme.neutrals1000
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "email"
                width: parent.width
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
        }
    }
}
