import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The profile's cards over what the last load brought: the identity card, the credits, the rank card
// (with both an organisation and a group), the recent badges (with at least one), sign-out and the
// version line, whose long press of 2 seconds asks for the log alert. While the last load failed only
// the error screen shows, whose retry loads again.
Item {
    id: root
    objectName: "profileMainView"

    required property ProfileViewmodel profileViewmodel
    // The profile shown (a ProfileInfo): the loaded one or the placeholder.
    property var profileInfo
    // The lifetime rank of the last load (a LeaderBoardRankModel), or null.
    property var leaderBoardRankModel
    property bool detailsExpandedAtStart: false
    // The badge card asks for every achievement when it shows (not in the tour's prepared states).
    property bool loads: true
    readonly property var identity: ProfileScreens.identity(root.profileInfo)
    readonly property bool showsRankCard: ProfileScreens.showsRankCard(root.leaderBoardRankModel)
    readonly property bool showsBadgeCard: ProfileScreens.showsBadgeCard(root.profileViewmodel)

    // A card asks for the alert of a kind (EditProfilePermissionAlert), or for a screen on the
    // profile's stack.
    signal alertRequested(int kind)
    signal pushRequested(int kind, var args)

    ErrorView {
        objectName: "profileError"
        anchors.fill: parent
        visible: root.profileViewmodel.isApiFailed
        color: Theme.named("backgroundNew")
        heading: root.profileViewmodel.failureHeading !== "" ? root.profileViewmodel.failureHeading
                                                             : qsTrId("somethingWentWrong")
        onAction: root.profileViewmodel.fetchProfileAllData()
    }

    Flickable {
        id: scroll
        objectName: "profileCards"
        anchors.fill: parent
        visible: !root.profileViewmodel.isApiFailed
        contentHeight: column.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOff }

        Column {
            id: column
            x: 16
            y: 16
            width: scroll.width - 32
            spacing: 16

            UserProfileCardView {
                width: parent.width
                identity: root.identity
                isProfileInfoExpanded: root.detailsExpandedAtStart
                onEditTapped: {
                    if (ProfileScreens.mayEdit())
                        root.pushRequested(ScreenKinds.ScreenKind.editProfile,
                                           ProfileScreens.editProfile(root.profileViewmodel, root.profileInfo))
                    else
                        root.alertRequested(1)
                }
            }
            LearningCreditCard {
                width: parent.width
                creditScore: root.identity.creditScore
            }
            Loader {
                objectName: "rankCard"
                width: parent.width
                active: root.showsRankCard
                visible: active
                sourceComponent: LeaderBoardCardView {
                    rows: ProfileScreens.rankRows(root.leaderBoardRankModel)
                    onRowTapped: fromParentGroup => root.pushRequested(ScreenKinds.ScreenKind.leaderBoard,
                        AchievementsScreens.leaderBoard(root.profileViewmodel, root.leaderBoardRankModel,
                                                        fromParentGroup))
                }
            }
            Loader {
                objectName: "badgeCard"
                width: parent.width
                active: root.showsBadgeCard
                visible: active
                sourceComponent: RecentAchievementCardView {
                    loadsOnShow: root.loads
                    rows: ProfileScreens.badgeRows(root.profileViewmodel)
                    onViewAllTapped: vm => root.pushRequested(ScreenKinds.ScreenKind.allAchievements,
                                                              AchievementsScreens.allAchievements(vm))
                }
            }
            LogoutCardView {
                width: parent.width
                onLogoutTapped: root.alertRequested(2)
            }
            VersionView {
                width: parent.width
                onLongPressed: root.alertRequested(3)
            }
        }
    }
}
