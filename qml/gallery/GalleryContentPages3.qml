import QtQuick
import Velmora

// Content-unavailable pages, gallery page 3 of 4.
GalleryPage {
    title: "ErrorRestrictedBook · ErrorDeletedEvent · ErrorDeletedSnippet · ErrorDeletedLearningPath"

    Grid {
        columns: 2
        spacing: 6
        GalleryTile { label: "ErrorRestrictedBook"; ErrorRestrictedBook { anchors.fill: parent } }
        GalleryTile { label: "ErrorDeletedEvent"; ErrorDeletedEvent { anchors.fill: parent } }
        GalleryTile { label: "ErrorDeletedSnippet"; ErrorDeletedSnippet { anchors.fill: parent } }
        GalleryTile { label: "ErrorDeletedLearningPath"; ErrorDeletedLearningPath { anchors.fill: parent } }
    }
}
