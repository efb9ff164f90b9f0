import QtQuick
import Velmora

// The error and empty-state screens.
GalleryPage {
    title: "ErrorView · ErrorMessageView · EmptyDataErrorView"

    Grid {
        columns: 2
        spacing: 6
        GalleryTile { label: "ErrorView"; ErrorView { anchors.fill: parent } }
        GalleryTile { label: "ErrorMessageView"; ErrorMessageView { anchors.fill: parent } }
        GalleryTile { label: "EmptyDataErrorView"; EmptyDataErrorView { anchors.fill: parent; heading: qsTrId("noCoursesFound") } }
        GalleryTile { label: "EmptyHomeFeedErrorView · ArchievedCourse"
            Column {
                anchors.fill: parent
                EmptyHomeFeedErrorView { width: parent.width; height: parent.height / 2 }
                ArchievedCourse { width: parent.width; height: parent.height / 2 }
            }
        }
    }
}
