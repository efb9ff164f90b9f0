import QtQuick
import Velmora

// A deleted event.
ContentUnavailableView {
    kind: ContentUnavailablePage.ErrorDeletedEvent
}
