import QtQuick
import Velmora

// The account card laid over the current screen: the accounts the partner handed over, one row each,
// and in the signed-in forms the signed-in user with a way to the profile. A tap on a row signs in to
// that account. The creator shows the card while its popup index is not -1 and follows
// `displayUserPopUp`, which the card sets to -1 to close itself. The card takes the keys when it
// shows: Tab walks its controls, Escape closes it where it has a cross.
Item {
    id: root

    focus: true
    Component.onCompleted: root.forceActiveFocus()
    Keys.onEscapePressed: if (rules.showsClose) rules.close()
    // While the card itself has the keys, Tab goes to its first control.
    Keys.onTabPressed: root.nextItemInFocusChain(true)?.forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: root.nextItemInFocusChain(false)?.forceActiveFocus(Qt.BacktabFocusReason)

    // A ProfileType: 0 loginUser, 1 switchUser, 2 loggedInUser.
    property int profiletype: 0
    property int displayUserPopUp: -1
    property AuthViewModel authViewModel
    // The handed-over accounts; the shared list unless given.
    property KeychainViewModel keychain
    // Given by the creator; the card reads the shared list instead.
    property var users: []
    property var baseURLS: []
    property string seletedToken
    property string selectedUrl
    readonly property alias rules: rules

    // The profile screen is opened by its owner when the card asks for it.
    signal profileRequested()

    SwitchAccountViewModel {
        id: rules
        profiletype: root.profiletype
        authViewModel: root.authViewModel
        keychain: root.keychain
        displayUserPopUp: root.displayUserPopUp
        onDisplayUserPopUpChanged: root.displayUserPopUp = displayUserPopUp
        onNavigateChanged: if (navigate) root.profileRequested()
    }

    Rectangle {
        objectName: "dimming"
        anchors.fill: parent
        color: "black"
        opacity: 0.5
    }
    // Taps on the dimmed area neither close the card nor reach the screen below.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        objectName: "card"
        // Out of the keyboard's reach while the alert lies over it.
        enabled: !rules.showAlert
        anchors.centerIn: parent
        width: Math.min(300, root.width - 32)
        height: content.implicitHeight + 30
        radius: 10
        color: Theme.base0

        Column {
            id: content
            x: 15
            y: 15
            width: parent.width - 30
            spacing: 15

            Item {
                width: parent.width
                height: Math.max(title.implicitHeight, 15)

                Text {
                    id: title
                    objectName: "title"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: rules.title
                    font: TextStyle.heading3
                    color: Theme.neutralsBase1
                }
                TopBarButton {
                    objectName: "close"
                    visible: rules.showsClose
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 15
                    height: 15
                    accessibleName: qsTrId("close")
                    onTapped: rules.close()

                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: "\u2715"
                        font.pixelSize: 15
                        color: Theme.neutralsBase1
                    }
                    // A larger target for a finger than the cross itself.
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -10
                        onClicked: rules.close()
                    }
                }
            }

            Column {
                objectName: "userBlock"
                visible: rules.showsUserBlock
                width: parent.width
                spacing: 10

                Rectangle {
                    width: parent.width
                    height: 1
                    color: "lightgray"
                }
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 60
                    height: 60

                    AssetImage {
                        objectName: "avatar"
                        anchors.fill: parent
                        name: "avatar.jpg"
                        fillMode: Image.PreserveAspectCrop
                        visible: !picture.loaded
                    }
                    Image {
                        id: picture
                        readonly property bool loaded: status === Image.Ready
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop
                        source: rules.userImage
                        visible: loaded
                    }
                }
                Text {
                    objectName: "userEmail"
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: rules.userEmail
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                }
                TopBarButton {
                    objectName: "viewProfile"
                    visible: rules.loadedForProfile
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: viewProfileText.implicitWidth + 32
                    height: viewProfileText.implicitHeight + 12
                    accessibleName: viewProfileText.text
                    onTapped: rules.viewProfile()

                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: Theme.primary

                        Text {
                            id: viewProfileText
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: qsTrId("viewProfile")
                            font: TextStyle.contentRegular16
                            color: Theme.base0
                        }
                    }
                }
                Item {
                    objectName: "profileLoading"
                    visible: !rules.loadedForProfile
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 60
                    height: 20
                    clip: true

                    Loader {
                        anchors.fill: parent
                        active: parent.visible
                        sourceComponent: QuorvexLoginAnimationView {
                            animationWidth: 60
                            animationHeight: 20
                            loadingText: ""
                        }
                    }
                }
                Text {
                    objectName: "switchTitle"
                    textFormat: Text.PlainText
                    visible: rules.showsSwitchTitle
                    text: qsTrId("switchAccount")
                    font: TextStyle.heading3
                    color: Theme.neutralsBase1
                }
            }

            Column {
                objectName: "accounts"
                visible: rules.showsAccountList
                width: parent.width

                Repeater {
                    model: rules.rows

                    Item {
                        id: account
                        objectName: "accountRow"
                        required property var modelData
                        required property int index
                        width: parent.width
                        height: modelData.shown ? row.implicitHeight : 0

                        // A tap, or Space, Enter and Return while the row has the keys: sign in to it.
                        function choose() { rules.selectAccount(account.index) }

                        // A Tab stop while shown.
                        activeFocusOnTab: account.modelData.shown
                        Accessible.role: Accessible.Button
                        Accessible.name: account.modelData.email
                        Accessible.focusable: account.modelData.shown
                        Accessible.onPressAction: account.choose()
                        Keys.onSpacePressed: account.choose()
                        Keys.onReturnPressed: account.choose()
                        Keys.onEnterPressed: account.choose()

                        Column {
                            id: row
                            visible: account.modelData.shown
                            width: parent.width
                            spacing: 0

                            Rectangle {
                                width: parent.width
                                height: 1
                                color: "lightgray"
                            }
                            Text {
                                objectName: "accountEmail"
                                textFormat: Text.PlainText
                                width: parent.width
                                topPadding: 10
                                bottomPadding: 10
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideMiddle
                                text: account.modelData.email
                                font: TextStyle.contentRegular16
                                color: Theme.neutrals700
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: account.choose()
                        }
                        FocusRing {
                            shown: account.activeFocus
                            gap: 0
                            cornerRadius: 4
                        }
                    }
                }
            }
        }
    }

    Loader {
        objectName: "loadingOverlay"
        anchors.fill: parent
        active: rules.showsLoadingOverlay
        sourceComponent: QuorvexLoginAnimationView {}
    }

    // The shared no-permission alert.
    Item {
        objectName: "noPermissionAlert"
        anchors.fill: parent
        visible: rules.showAlert
        // The alert's one answer takes the keys while it shows.
        onVisibleChanged: if (visible) alertOk.forceActiveFocus(Qt.PopupFocusReason)
        Keys.onEscapePressed: rules.showAlert = false

        MouseArea {
            anchors.fill: parent
        }
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(270, root.width - 40)
            height: alertColumn.implicitHeight + 32
            radius: 14
            color: Theme.base0

            Column {
                id: alertColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12

                Text {
                    objectName: "noPermissionMessage"
                    textFormat: Text.PlainText
                    width: parent.width
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    text: rules.noPermissionMessage
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                }
                PlainButton {
                    id: alertOk
                    objectName: "alertOk"
                    anchors.horizontalCenter: parent.horizontalCenter
                    title: qsTrId("okayy")
                    onAction: rules.showAlert = false
                }
            }
        }
    }
}
