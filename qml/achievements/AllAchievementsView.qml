pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// Everything the learner has earned: the certificate summary's tile first, then one tile per badge
// kind, in the server's order. It follows the achievements call's state (loading, failure with retry,
// empty, the tiles); a tile asks for its records and pushes the certificate list, which a new
// document view model serves. The profile card that opens it may hand in its own view model;
// without one the screen makes its own and loads.
FocusScope {
    id: root
    objectName: "allAchievementsView"

    property AchievementViewModel achievementsVM: null
    // The opener's view model, else the screen's own.
    readonly property AchievementViewModel vm: root.achievementsVM !== null ? root.achievementsVM : own.model
    property LocalizationViewModel localizationVm: LocalizationViewModel {}

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 700

    QtObject {
        id: own
        property AchievementViewModel model: AchievementViewModel {}
    }
    Component.onCompleted: {
        if (root.achievementsVM === null)
            own.model.getAllAchievementsList()
        if (root.vm.navigate)
            root.showList()
    }

    // Escape goes back from the list first, then closes the screen.
    Keys.onEscapePressed: {
        if (root.vm.navigate)
            root.vm.navigate = false
        else
            root.dismissRequested()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.named("backgroundNew")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: !root.vm.navigate

        ProfileNavigationBar {
            objectName: "allAchievementsBar"
            Layout.fillWidth: true
            localizationVm: root.localizationVm
            text: "achievements"
            isShowLocalizationButton: false
            onLeftButton: root.dismissRequested()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: tiles
                objectName: "achievementTiles"
                anchors.fill: parent
                visible: root.vm.content === AchievementViewModel.Content.loaded
                topMargin: 6
                bottomMargin: 16
                spacing: 10
                clip: true
                keyNavigationEnabled: false
                model: root.vm.tiles
                ScrollBar.vertical: ScrollBar {}
                delegate: AllAchievementItemView {
                    required property int index
            required property var model
                                                            objectName: "achievementTile" + index
            name: model.name
            earnedLine: model.earnedLine
            imageUrl: model.imageUrl
            count: model.count
            isCertificate: model.isCertificate
                    x: 16
                    width: tiles.width - 32
                    onTapped: root.vm.tapTile(index)
                    onActiveFocusChanged: if (activeFocus) tiles.positionViewAtIndex(index, ListView.Contain)
                }
            }

            LoadingAnimationView {
                objectName: "achievementsLoading"
                anchors.fill: parent
                visible: root.vm.content === AchievementViewModel.Content.loading
            }

            ErrorView {
                objectName: "achievementsFailure"
                anchors.fill: parent
                visible: root.vm.content === AchievementViewModel.Content.failure
                heading: root.vm.failureHeading
                onAction: root.vm.getAllAchievementsList()
            }

            NoAchievementsView {
                anchors.fill: parent
                visible: root.vm.content === AchievementViewModel.Content.empty
            }
        }
    }

    // The records of the tapped tile, with a document view model of their own; built only while shown.
    Loader {
        id: list
        objectName: "certificateList"
        anchors.fill: parent
        focus: item !== null
        onLoaded: (list.item as Item)?.forceActiveFocus()
    }
    Component {
        id: listDocVM
        DocumentViewModel {}
    }
    function showList() {
        if (root.vm.navigate) {
            list.setSource(Qt.resolvedUrl("CertificateListView.qml"),
                           { achievementsVM: root.vm, docVM: listDocVM.createObject(list),
                             localizationVm: root.localizationVm })
        } else {
            list.source = ""
            tiles.forceActiveFocus()
        }
    }
    Connections {
        target: root.vm
        function onNavigateChanged() { root.showList() }
    }
}
