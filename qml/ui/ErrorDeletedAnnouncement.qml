import QtQuick
import Velmora

// A deleted announcement; its link opens the announcement list.
ContentUnavailableView {
    kind: ContentUnavailablePage.ErrorDeletedAnnouncement
}
