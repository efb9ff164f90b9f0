import QtQuick
import Velmora

// An archived book.
ContentUnavailableView {
    kind: ContentUnavailablePage.ErrorArchievedBook
}
