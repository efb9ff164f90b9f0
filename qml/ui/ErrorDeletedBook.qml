import QtQuick
import Velmora

// A deleted book.
ContentUnavailableView {
    kind: ContentUnavailablePage.ErrorDeletedBook
}
