pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The records of one kind that the all-achievements screen asked for: every certificate, or the
// records of one badge. It follows the list call's state (loading, failure with retry, empty, the
// rows); a certificate with a document opens in the document viewer and can be shared. The back
// button (or Escape) lowers the view model's navigation flag, which closes the page.
FocusScope {
    id: root
    objectName: "certificateListView"

    required property AchievementViewModel achievementsVM
    required property DocumentViewModel docVM
    property LocalizationViewModel localizationVm: LocalizationViewModel {}

    implicitWidth: 390
    implicitHeight: 700

    function back() {
        root.achievementsVM.navigate = false
    }
    function open(index: int) {
        sharingLayer.certificate = root.achievementsVM.certificateAt(index)
        root.achievementsVM.openCertificate(index, root.docVM)
    }
    function share(index: int) {
        if (!root.achievementsVM.aimShare(index, root.docVM))
            return
        sharingLayer.certificate = root.achievementsVM.certificateAt(index)
        sharingLayer.openSharing()
    }

    Keys.onEscapePressed: root.back()

    Rectangle {
        anchors.fill: parent
        color: Theme.named("backgroundNew")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        NavigationBar {
            objectName: "certificateListBar"
            Layout.fillWidth: true
            localizationVm: root.localizationVm
            title: root.achievementsVM.title
            onLeftButton: root.back()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: rows
                objectName: "certificateRows"
                anchors.fill: parent
                visible: root.achievementsVM.listContent === AchievementViewModel.Content.loaded
                topMargin: 16
                bottomMargin: 16
                spacing: 16
                clip: true
                keyNavigationEnabled: false
                model: root.achievementsVM.certificates
                ScrollBar.vertical: ScrollBar {}
                delegate: CertificateItemView {
                    required property int index
            required property var model
                                                    objectName: "certificateRow" + index
            title: model.title
            earnedLine: model.earnedLine
            opens: model.opens
            imageUrl: model.imageUrl
                    x: 16
                    width: rows.width - 32
                    onOpened: root.open(index)
                    onShareTapped: root.share(index)
                    onActiveFocusChanged: if (activeFocus) rows.positionViewAtIndex(index, ListView.Contain)
                }
            }

            LoadingAnimationView {
                objectName: "listLoading"
                anchors.fill: parent
                visible: root.achievementsVM.listContent === AchievementViewModel.Content.loading
            }

            ErrorView {
                objectName: "listFailure"
                anchors.fill: parent
                visible: root.achievementsVM.listContent === AchievementViewModel.Content.failure
                heading: root.achievementsVM.listFailureHeading
                onAction: root.achievementsVM.retryList()
            }

            ErrorMessageView {
                objectName: "listEmpty"
                anchors.fill: parent
                visible: root.achievementsVM.listContent === AchievementViewModel.Content.empty
            }

            CertificateSharing {
                id: sharingLayer
                docVM: root.docVM
            }
        }
    }
}
