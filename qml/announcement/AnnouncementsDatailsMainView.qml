import QtQuick
import Velmora

// The screen of one announcement (registry kind `announcementsDatailsMain`), opened by its id from a
// list card, the home card, a push or a link. Each showing asks for the announcement again (keeping
// what is on screen until the reply); it shows the loading animation, the announcement, the failure
// page whose refresh loads again, the empty page ("noAnnouncementFound"), or the deleted page (every
// status code, and an id that names none) with its way to the list. Escape is back.
FocusScope {
    id: root
    objectName: "announcementsDatailsMain"

    property double announcementId: 0
    // The screen's own view model; tests and the tour hand one in.
    property AnnouncementPreviewViewModel detailsVm: ownModel
    property bool loadsOnAppearing: true
    readonly property alias content: content

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 844

    AnnouncementPreviewViewModel {
        id: ownModel
    }

    function appear() {
        if (root.loadsOnAppearing)
            root.detailsVm.getPreview(root.announcementId)
    }
    function goBack() {
        AnnouncementScreens.goBack()
        root.dismissRequested()
    }

    Component.onCompleted: root.appear()
    Keys.onEscapePressed: root.goBack()

    property int shownContent: -1

    function showContent() {
        const shown = root.detailsVm.content
        if (shown === root.shownContent && shown !== AnnouncementPreviewViewModel.Content.details)
            return
        root.shownContent = shown
        switch (shown) {
        case AnnouncementPreviewViewModel.Content.details:
            if (content.item && content.item.objectName === "announcementDetails") {
                content.item.previewData = root.detailsVm.detailsData
                return
            }
            content.setSource("AnnouncementsDetailsView.qml", { previewData: root.detailsVm.detailsData })
            break
        case AnnouncementPreviewViewModel.Content.failure:
            content.setSource("ErrorView.qml", { objectName: "announcementFailure",
                                                 heading: root.detailsVm.failureHeading })
            break
        case AnnouncementPreviewViewModel.Content.empty:
            content.setSource("EmptyDataErrorView.qml", { objectName: "announcementEmpty",
                                                         heading: qsTrId("noAnnouncementFound") })
            break
        case AnnouncementPreviewViewModel.Content.deleted:
            content.setSource("ErrorDeletedAnnouncement.qml", { objectName: "announcementDeleted" })
            break
        default:
            content.setSource("LoadingAnimationView.qml", { objectName: "announcementLoading" })
            break
        }
        if (content.item)
            content.item.forceActiveFocus()
    }

    Connections {
        target: root.detailsVm
        function onViewStateChanged() { root.showContent() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0

        Loader {
            id: content
            objectName: "announcementContent"
            anchors.fill: parent
            focus: true
            Component.onCompleted: root.showContent()
        }
        Connections {
            target: content.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.goBack() }
            function onDismiss() { root.goBack() }
            function onAction() { root.detailsVm.retry(root.announcementId) }
            function onImageViewerClosed() { root.appear() }
        }
        // The failure and empty pages have no way back of their own.
        CourseBackButton {
            objectName: "announcementBackButton"
            visible: root.detailsVm.content === AnnouncementPreviewViewModel.Content.failure
                     || root.detailsVm.content === AnnouncementPreviewViewModel.Content.empty
            onTapped: root.goBack()
        }
    }
}
