import QtQuick
import Velmora

// A deleted snippet.
ContentUnavailableView {
    kind: ContentUnavailablePage.ErrorDeletedSnippet
}
