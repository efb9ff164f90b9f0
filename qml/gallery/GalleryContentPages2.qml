import QtQuick
import Velmora

// Content-unavailable pages, gallery page 2 of 4.
GalleryPage {
    title: "ILTCourseNotAvailable · ILTCourseNotAvailable · ErrorRestrictedLearningPath · ErrorRestrictedCourse"

    Grid {
        columns: 2
        spacing: 6
        GalleryTile { label: "ILTCourseNotAvailable"; ILTCourseNotAvailable { anchors.fill: parent; title: qsTrId("iltcourseCompleted"); isCompleted: true } }
        GalleryTile { label: "ILTCourseNotAvailable"; ILTCourseNotAvailable { anchors.fill: parent; title: qsTrId("deleteMsg"); isCompleted: false } }
        GalleryTile { label: "ErrorRestrictedLearningPath"; ErrorRestrictedLearningPath { anchors.fill: parent } }
        GalleryTile { label: "ErrorRestrictedCourse"; ErrorRestrictedCourse { anchors.fill: parent } }
    }
}
