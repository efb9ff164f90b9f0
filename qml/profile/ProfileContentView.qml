import QtQuick
import QtQuick.Controls
import Velmora

// The learner's profile: its top bar over the loading animation or the cards, in a navigation stack
// of its own (the leaderboard, every achievement and the editor go on it), the screen's one alert and
// the language list sliding in from the bottom. It loads each time it appears and after every update.
FocusScope {
    id: root
    objectName: "profileContentView"

    // The screen's own view models, made with it.
    property ProfileViewmodel profileViewmodel: own.profileViewmodel
    property LocalizationViewModel localizationVM: own.localizationVM
    readonly property ProfileSignOut session: own.session
    // The tour shows prepared states without a load.
    property bool loadsOnAppearing: true
    // The identity card's details open from the start (the tour).
    property bool detailsExpandedAtStart: false
    // The language list open from the start (the tour).
    property bool languagesAtStart: false
    // Which alert shows while showAlert is set (EditProfilePermissionAlert).
    property int editProfilePermissionAlert: 0
    property bool showAlert: false

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 760

    QtObject {
        id: own
        property ProfileViewmodel profileViewmodel: ProfileViewmodel {}
        property LocalizationViewModel localizationVM: LocalizationViewModel {}
        property ProfileSignOut session: ProfileSignOut {}
    }

    function appeared() {
        if (root.loadsOnAppearing)
            root.profileViewmodel.fetchProfileAllData()
    }
    Component.onCompleted: {
        if (root.languagesAtStart)
            root.localizationVM.showList = true
        appeared()
    }

    Connections {
        target: root.profileViewmodel
        function onShowAlert(value) {
            root.editProfilePermissionAlert = 0
            root.showAlert = value
        }
        function onIsReloadProfile() { root.profileViewmodel.fetchProfileAllData() }
    }

    Keys.onEscapePressed: event => {
        if (root.localizationVM.showList)
            root.localizationVM.showList = false
        else if (stack.depth > 1)
            stack.pop()
        else
            root.dismissRequested()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.named("backgroundNew")
    }

    StackView {
        id: stack
        objectName: "profileStack"
        anchors.fill: parent
        initialItem: Item {
            id: page
            ProfileNavigationBar {
                id: bar
                objectName: "profileBar"
                width: parent.width
                localizationVm: root.localizationVM
                text: "profile"
                onLeftButton: root.dismissRequested()
            }
            Item {
                anchors.top: bar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom

                LoadingAnimationView {
                    objectName: "profileLoading"
                    anchors.centerIn: parent
                    visible: root.profileViewmodel.isLoading
                }
                Loader {
                    id: main
                    objectName: "profileMain"
                    anchors.fill: parent
                    // Built afresh after every load: the cards' copies, the details folded.
                    active: !root.profileViewmodel.isLoading
                    sourceComponent: ProfileMainView {
                        profileViewmodel: root.profileViewmodel
                        profileInfo: root.profileViewmodel.shownProfile
                        leaderBoardRankModel: root.profileViewmodel.leaderBoardRank
                        detailsExpandedAtStart: root.detailsExpandedAtStart
                        loads: root.loadsOnAppearing
                        onAlertRequested: kind => {
                            root.editProfilePermissionAlert = kind
                            root.showAlert = !root.showAlert
                        }
                        onPushRequested: (kind, args) => root.push(kind, args)
                    }
                }
            }
        }
    }

    // A screen of the profile's stack; it comes off when it asks to.
    function push(kind: int, args: var) {
        const screen = stack.push(Qt.resolvedUrl("ScreenLoader.qml"), {
            kind: kind,
            arguments: args
        })
        screen.dismissRequested.connect(() => {
            if (stack.currentItem === screen)
                stack.pop()
        })
    }

    ProfileAlert {
        id: alert
        shown: root.showAlert
        kind: root.editProfilePermissionAlert
        onConfirmed: {
            if (alert.content.signsOut)
                root.session.signOut()
        }
        onDismissed: root.showAlert = false
    }

    // The language list covers everything, the loading animation included; it slides in from the
    // bottom and asks for the languages when it opens.
    Loader {
        objectName: "profileLanguages"
        width: root.width
        height: root.height
        active: root.localizationVM.showList
        sourceComponent: LanguageListingMainView {
            hostViewModel: root.localizationVM
            NumberAnimation on y {
                running: !root.languagesAtStart
                from: root.height
                to: 0
                duration: 250
                easing.type: Easing.OutBack
                easing.overshoot: 0.6
            }
        }
    }
}
