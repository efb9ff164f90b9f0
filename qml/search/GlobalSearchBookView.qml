import QtQuick
import Velmora

// A book hit of the global search: its name and description with the searched words in bold, the
// options button; a tap opens the book.
GlobalSearchHitFrame {
    kind: "book"
}
