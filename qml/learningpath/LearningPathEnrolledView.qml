import QtQuick
import QtQuick.Layouts
import Velmora

// The page of a path the learner has joined: the bar with the path's name and back, the tab strip
// (learn, about, my achievements; its own tab model, so each new page opens on learn) and the three
// tabs, all alive, the selected one in view and the others a page width to either side. A tap on a
// locked item shows the lock message; right after a self-enrolment the page toasts it. Back (the
// bar's button or Escape) follows the path pages' back rule and asks to close. When a screen it
// opened (an item's, the certificate viewer) closes, it says so (`screenClosed`): its host is on top
// again.
FocusScope {
    id: root
    objectName: "learningPathEnrolledView"

    required property LearningPathPreviewDetailViewModel learningPathPreviewDetailVm
    property DocumentViewModel docVM: DocumentViewModel {}
    property var learningPathPreviewData
    property bool lockTapped: false
    property bool fromTodo: false
    property bool showToast: false
    property var lent: ({})
    readonly property var shown: LearningPathRules.page(root.learningPathPreviewData)
    readonly property LearningPathCategorySelecterModel tabs: tabModel

    signal dismissRequested()
    signal screenClosed()

    implicitWidth: 390
    implicitHeight: 844
    focus: true
    Keys.onEscapePressed: root.goBack()

    function goBack() {
        root.learningPathPreviewDetailVm.goBackKeepingLeave()
        root.dismissRequested()
    }

    Component.onCompleted: {
        if (root.learningPathPreviewDetailVm.selfEnrolled)
            root.showToast = true
    }

    LearningPathCategorySelecterModel {
        id: tabModel
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "header"
            Layout.fillWidth: true
            Layout.preferredHeight: header.implicitHeight
            color: Theme.base0
            z: 1
            ColumnLayout {
                id: header
                width: parent.width
                spacing: 0
                LearningPathNavigationBar {
                    objectName: "topBar"
                    Layout.fillWidth: true
                    title: root.shown.name
                    showLeftButton: true
                    showRightButton: false
                    onLeftButton: root.goBack()
                }
                LearningPathCategorySelecter {
                    objectName: "tabStrip"
                    Layout.fillWidth: true
                    selecter: tabModel
                    bgColor: Theme.viewBackground
                }
            }
        }

        Item {
            id: content
            objectName: "tabContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            LearningPathLearnItemsView {
                objectName: "learnTab"
                width: content.width
                height: content.height
                x: content.width * LearningPathRules.offsetMultiplier(0, tabModel.selectedIndex)
                visible: x === 0
                learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
                learningPathPreviewData: root.learningPathPreviewData
                lent: root.lent
                onLockToggled: root.lockTapped = !root.lockTapped
                onScreenClosed: root.screenClosed()
                Behavior on x { NumberAnimation { duration: 200 } }
            }
            LearningPathAboutView {
                objectName: "aboutTab"
                width: content.width
                height: content.height
                x: content.width * LearningPathRules.offsetMultiplier(1, tabModel.selectedIndex)
                visible: x === 0
                learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
                learningPathPreviewData: root.learningPathPreviewData
                Behavior on x { NumberAnimation { duration: 200 } }
            }
            LearningPathAchievementView {
                objectName: "achievementsTab"
                width: content.width
                height: content.height
                x: content.width * LearningPathRules.offsetMultiplier(2, tabModel.selectedIndex)
                visible: x === 0
                docVM: root.docVM
                learningPathPreviewData: root.learningPathPreviewData
                onScreenClosed: root.screenClosed()
                Behavior on x { NumberAnimation { duration: 200 } }
            }

            // Shown while the flag is up; its close mark clears the flag, and the flag raised again opens it.
            LockMessage {
                id: lockMessage
                objectName: "lockMessage"
                visible: root.lockTapped
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.bottomMargin: 80
                text: qsTrId("learingPathLockMessage")
                backgroundColor: Theme.named("base1")
                onLockTappedChanged: if (!lockTapped) root.lockTapped = false
            }
            Binding {
                target: lockMessage
                property: "lockTapped"
                value: root.lockTapped
            }
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        anchors.bottomMargin: 96
        spacing: 8
        ToastAlert {
            objectName: "enrollToast"
            width: parent.width
            isPresented: root.showToast
            //% "You have joined this learning path."
            text: qsTrId("learningPathEnrollMessage")
            kind: "success"
            duration: 2000
            onDismissed: {
                root.learningPathPreviewDetailVm.selfEnrolled = false
                root.showToast = false
            }
        }
        ToastAlert {
            objectName: "actionFailureToast"
            width: parent.width
            isPresented: root.learningPathPreviewDetailVm.showActionFailure
            text: root.learningPathPreviewDetailVm.actionFailureMessage
            kind: "failure"
            duration: 3000
            onDismissed: root.learningPathPreviewDetailVm.showActionFailure = false
        }
    }

    LoadingAnimationView {
        objectName: "enrolledLoading"
        anchors.fill: parent
        visible: root.learningPathPreviewDetailVm.isLoading && root.fromTodo
    }
}
