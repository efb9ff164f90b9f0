pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The achievements tab of an enrolled course: one card per badge or certificate the course detail
// carries, in its order, or the empty state. A certificate card opens the certificate in the document
// viewer; its share button offers Instagram and LinkedIn (LinkedIn signs in first when no token is
// stored). The tab loads nothing itself.
FocusScope {
    id: root
    objectName: "achievementsView"

    required property CourseDetailViewModel viewModel
    required property DocumentViewModel docVM

    // The tour's scenes: the sharing panel aimed at card `shareAtStart`, or a share's result, shown
    // at once.
    property int shareAtStart: -1
    property bool resultAtStart: false

    implicitWidth: 390
    implicitHeight: 600

    Component.onCompleted: {
        if (root.shareAtStart >= 0)
            root.share(root.shareAtStart)
        if (root.resultAtStart) {
            // The result of a share (DocumentAlert.shareCompleted).
            sharingLayer.sharing.currentAlert = 1
            sharingLayer.sharing.showAlert = true
        }
    }

    CourseAchievementsModel {
        id: achievements
        viewModel: root.viewModel
    }

    function open(index: int) {
        sharingLayer.certificate = achievements.certificateAt(index)
        achievements.openCard(index, root.docVM)
    }
    function share(index: int) {
        if (!achievements.aimShare(index, root.docVM))
            return
        sharingLayer.certificate = achievements.certificateAt(index)
        sharingLayer.openSharing()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.named("backgroundNew")
    }

    ListView {
        id: cards
        objectName: "achievementCards"
        anchors.fill: parent
        visible: achievements.hasAchievements
        topMargin: 6
        bottomMargin: 16
        spacing: 16
        clip: true
        keyNavigationEnabled: false
        model: achievements.cards
        ScrollBar.vertical: ScrollBar {}
        delegate: AchievementItemView {
            required property int index
            required property var model
            objectName: "achievementCard" + index
            title: model.title
            subjectLabel: model.subjectLabel
            subjectName: model.subjectName
            hasSubject: model.hasSubject
            earnedDay: model.onDate
            isCertificate: model.isCertificate
            canOpen: model.canOpen
            imageUrl: model.imageUrl
            x: 16
            width: cards.width - 32
            onOpened: root.open(index)
            onShareTapped: root.share(index)
            onActiveFocusChanged: if (activeFocus) cards.positionViewAtIndex(index, ListView.Contain)
        }
    }

    NoAchievementsView {
        anchors.fill: parent
        visible: !achievements.hasAchievements
    }

    CertificateSharing {
        id: sharingLayer
        docVM: root.docVM
        visible: achievements.hasAchievements
    }
}
