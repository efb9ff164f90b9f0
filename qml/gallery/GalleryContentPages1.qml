import QtQuick
import Velmora

// Content-unavailable pages, gallery page 1 of 4.
GalleryPage {
    title: "ErrorArchievedCourse · ErrorArchievedLearningPath · ErrorArchievedBook · ErrorDeletedCourse"

    Grid {
        columns: 2
        spacing: 6
        GalleryTile { label: "ErrorArchievedCourse"; ErrorArchievedCourse { anchors.fill: parent } }
        GalleryTile { label: "ErrorArchievedLearningPath"; ErrorArchievedLearningPath { anchors.fill: parent } }
        GalleryTile { label: "ErrorArchievedBook"; ErrorArchievedBook { anchors.fill: parent } }
        GalleryTile { label: "ErrorDeletedCourse"; ErrorDeletedCourse { anchors.fill: parent } }
    }
}
