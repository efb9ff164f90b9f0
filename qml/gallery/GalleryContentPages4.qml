import QtQuick
import Velmora

// Content-unavailable pages, gallery page 4 of 4.
GalleryPage {
    title: "ErrorDeletedBook · ErrorDeletedAnnouncement"

    Grid {
        columns: 2
        spacing: 6
        GalleryTile { label: "ErrorDeletedBook"; ErrorDeletedBook { anchors.fill: parent } }
        GalleryTile { label: "ErrorDeletedAnnouncement"; ErrorDeletedAnnouncement { anchors.fill: parent } }
    }
}
