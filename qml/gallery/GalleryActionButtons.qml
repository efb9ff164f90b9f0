import QtQuick
import Velmora

// The action buttons, each 54 points high.
GalleryPage {
    title: "AuthButton · RetryButton · …"

    Column {
        width: parent.width
        spacing: 10
        AuthButton { title: QT_TRID_NOOP("selectLanguage") }
        Base0CancelButton { title: QT_TRID_NOOP("backToHome") }
        RetryButton { title: qsTrId("refresh") }
        DiscardButton { title: qsTrId("backToHome"); color: Theme.error; foregroundClr: Theme.error }
        FeedBackButton { title: qsTrId("backToHome") }
        TodoCompleteButton { title: qsTrId("refresh"); completedOnDate: "12/03/2024" }
        Item {
            width: parent.width
            height: 54
            LastVisitedDiscardButton { anchors.fill: parent; title: qsTrId("browseCourses") }
        }
    }
}
