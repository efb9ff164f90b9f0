pragma Singleton
import QtQuick
import Velmora

// What the path hosts put in their content loader for a view model's content: the loading animation,
// the failure page, one of the three status pages, or the path's page in its enrolled or un-enrolled
// form with the given properties.
QtObject {
    function show(loader: Loader, state: int, noConnection: bool, enrolled: bool, properties: var) {
        switch (state) {
        case LearningPathPreviewDetailViewModel.Content.page:
            loader.setSource(enrolled ? "LearningPathEnrolledView.qml" : "LearningPathDetailPage.qml", properties)
            break
        case LearningPathPreviewDetailViewModel.Content.failure:
            loader.setSource("ErrorView.qml", noConnection
                             ? { objectName: "pathFailure", heading: qsTrId("noNetwork"), message: "" }
                             : { objectName: "pathFailure" })
            break
        case LearningPathPreviewDetailViewModel.Content.archived:
            loader.setSource("ErrorArchievedLearningPath.qml", { objectName: "pathArchived" })
            break
        case LearningPathPreviewDetailViewModel.Content.restricted:
            loader.setSource("ErrorRestrictedLearningPath.qml", { objectName: "pathRestricted" })
            break
        case LearningPathPreviewDetailViewModel.Content.deleted:
            loader.setSource("ErrorDeletedLearningPath.qml", { objectName: "pathDeleted" })
            break
        default:
            loader.setSource("LoadingAnimationView.qml", { objectName: "pathLoading" })
            break
        }
        const shown = loader.item as Item
        if (shown)
            shown.forceActiveFocus()
    }
}
