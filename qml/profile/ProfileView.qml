import QtQuick
import QtQuick.Controls
import Velmora

// The older profile screen: its top bar (configured by the selected tab), then by the load's state
// the header card, the credit badge (for a number other than 0), the tab strip of the edition and the
// sliding panes (information, achievements, settings); one alert of four kinds and the language list
// over everything. A failed load shows the error page, never the placeholder record. Closing is the
// owner's: the screen asks with displayUserPopUp(-1), navigate(false) and dismissRequested().
FocusScope {
    id: root
    objectName: "profileView"

    // The opener's view model, else the screen's own.
    property ProfileViewModel profileVM: own.profileVM
    property AchievementViewModel achievementsVM: own.achievementsVM
    property LocalizationViewModel localizationVM: own.localizationVM
    readonly property ProfileSignOut session: own.session
    // The tour shows prepared states without a load.
    property bool loadsOnAppearing: true
    property bool isEdit: false
    property bool showAlert: false
    // EditProfilePermissionAlert: allow, block, showLogoutAlert, showLogAlert.
    property int editProfilePermissionAlert: 0
    property bool seeInfo: true
    property bool issetting: true
    // The saved banner up from the start (the tour).
    property bool savedBannerAtStart: false
    // An AppType for the strip; this build's edition unless the tour shows another.
    property alias edition: strip.edition
    // The app's language when the screen was made, and the file-upload address (a setting).
    readonly property string language: OlderProfileScreens.currentLanguage()
    readonly property string url: OlderProfileScreens.uploadUrl()
    readonly property int selectedTab: root.profileVM.selectedUserProfileCategory
    readonly property var barConfiguration: OlderProfileScreens.bar(root.selectedTab, root.isEdit)
    readonly property real creditValue: OlderProfileScreens.creditBadge(root.profileVM.profileInfo)
    readonly property InfoView infoPane: info

    signal dismissRequested()
    signal displayUserPopUp(int value)
    signal navigate(bool value)

    implicitWidth: 390
    implicitHeight: 760

    QtObject {
        id: own
        property ProfileViewModel profileVM: ProfileViewModel {}
        property AchievementViewModel achievementsVM: AchievementViewModel {}
        property LocalizationViewModel localizationVM: LocalizationViewModel {}
        property ProfileSignOut session: ProfileSignOut {}
    }

    Component.onCompleted: {
        if (!root.loadsOnAppearing)
            return
        root.profileVM.getUserProfile()
        root.achievementsVM.getAllAchievementsList()
    }

    function close() {
        root.displayUserPopUp(-1)
        root.profileVM.navigate = false
        root.navigate(false)
        root.dismissRequested()
    }
    function leftAction() {
        if (root.barConfiguration.closesFromSettings) {
            root.issetting = true
            root.seeInfo = false
            root.isEdit = false
            root.close()
        } else if (root.isEdit) {
            root.isEdit = false
        } else {
            root.close()
        }
    }
    function rightAction() {
        if (!ProfileScreens.mayEdit()) {
            root.editProfilePermissionAlert = 1
            root.showAlert = true
            return
        }
        root.isEdit = !root.isEdit
        if (root.barConfiguration.editsAchievements)
            root.profileVM.selectedUserProfileCategory = 0
    }

    Connections {
        target: root.profileVM
        function onShowAlert(value) {
            root.editProfilePermissionAlert = 0
            root.showAlert = value
        }
        function onIsEdit(value) { root.isEdit = value }
    }

    Keys.onEscapePressed: {
        if (root.localizationVM.showList)
            root.localizationVM.showList = false
        else
            root.leftAction()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    NavigationBar {
        id: bar
        objectName: "olderProfileBar"
        width: parent.width
        localizationVm: root.localizationVM
        title: root.barConfiguration.title
        showLeftButton: root.barConfiguration.showLeftButton
        showRightButton: root.barConfiguration.showRightButton
        showLanguagePicker: root.barConfiguration.showLanguagePicker
        onLeftButton: root.leftAction()
        onRightButton: root.rightAction()
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        readonly property string page: OlderProfileScreens.page(root.profileVM.viewState)

        Rectangle {
            objectName: "olderProfileLoading"
            anchors.fill: parent
            visible: body.page === "loading"
            color: Theme.named("backgroundNew")
            LoadingAnimationView {
                anchors.centerIn: parent
            }
        }
        ErrorView {
            objectName: "olderProfileError"
            anchors.fill: parent
            visible: body.page === "failure"
            heading: root.profileVM.failureHeading !== "" ? root.profileVM.failureHeading
                                                          : qsTrId("somethingWentWrong")
            onAction: root.profileVM.getUserProfile()
        }
        ErrorMessageView {
            objectName: "olderProfileEmpty"
            anchors.fill: parent
            visible: body.page === "noData"
        }

        Column {
            id: profileColumn
            objectName: "olderProfileColumn"
            anchors.fill: parent
            visible: body.page === "profile"

            BasicDetail {
                width: parent.width
                detail: OlderProfileScreens.basicDetail(root.profileVM.profileInfo)
            }
            Item {
                width: parent.width
                height: credit.visible ? credit.implicitHeight + 8 : 0
                ProfileLearningCreditView {
                    id: credit
                    x: 16
                    visible: root.creditValue !== 0
                    creditValue: root.creditValue
                }
            }
            CommonCategorySelector {
                objectName: "olderProfileTabs"
                width: parent.width
                height: strip.categories.count > 0 ? 44 : 0
                visible: strip.categories.count > 0
                bgColor: Theme.base0
                categories: strip.categories
                onSelected: index => root.profileVM.selectedUserProfileCategory = strip.tabAt(index)
                OlderProfileTabs {
                    id: strip
                    editing: root.isEdit
                    selected: root.profileVM.selectedUserProfileCategory
                }
            }
            Item {
                id: panes
                objectName: "olderProfilePanes"
                width: parent.width
                height: profileColumn.height - y
                clip: true

                Column {
                    objectName: "informationPane"
                    width: panes.width
                    height: panes.height
                    x: OlderProfileScreens.offset(0, root.selectedTab) * panes.width
                    // Shown while in view or sliding (a pane at rest beside the area is out of sight).
                    visible: Math.abs(x) < panes.width
                             && (root.seeInfo || root.selectedTab === 0 || (root.selectedTab === 1 && root.isEdit))
                    Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
                    InfoView {
                        id: info
                        width: parent.width
                        height: parent.height - (version.visible ? version.height : 0)
                        profileVM: root.profileVM
                        isEdit: root.isEdit
                        showingToast: root.savedBannerAtStart
                        onCancelRequested: root.isEdit = false
                    }
                    VersionView {
                        id: version
                        width: parent.width
                        visible: !root.isEdit
                        onLongPressed: {
                            root.showAlert = !root.showAlert
                            root.editProfilePermissionAlert = 3
                        }
                    }
                }
                Loader {
                    objectName: "achievementsPane"
                    width: panes.width
                    height: panes.height
                    x: OlderProfileScreens.offset(1, root.selectedTab) * panes.width
                    active: root.selectedTab === 1 && !root.isEdit
                    visible: active
                    sourceComponent: AllAchievementsView {
                        achievementsVM: root.achievementsVM
                        localizationVm: root.localizationVM
                        onDismissRequested: root.profileVM.selectedUserProfileCategory = 0
                    }
                }
                Settings {
                    objectName: "settingsPane"
                    width: panes.width
                    height: panes.height
                    x: OlderProfileScreens.offset(2, root.selectedTab) * panes.width
                    visible: Math.abs(x) < panes.width && root.issetting
                    Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
                    onLogoutTapped: {
                        root.showAlert = !root.showAlert
                        root.editProfilePermissionAlert = 2
                    }
                }
                Rectangle {
                    objectName: "olderProfileUpdating"
                    anchors.fill: parent
                    visible: root.profileVM.isLoading
                    color: Theme.named("viewBackground")
                    opacity: 0.8
                    LoadingAnimationView {
                        anchors.centerIn: parent
                    }
                }
            }
        }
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

    Loader {
        objectName: "olderProfileLanguages"
        width: root.width
        height: root.height
        active: root.localizationVM.showList
        sourceComponent: LanguageListingMainView {
            hostViewModel: root.localizationVM
        }
    }
}
