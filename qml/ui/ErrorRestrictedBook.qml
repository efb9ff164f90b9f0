import QtQuick
import Velmora

// A book restricted to other learners.
ContentUnavailableView {
    kind: ContentUnavailablePage.ErrorRestrictedBook
}
