import QtQuick
import Velmora

// A course hit of the global search: its name and description with the searched words in bold, the
// options button; a tap opens the course entry (a hit without an id its not-found page).
GlobalSearchHitFrame {
    kind: "course"
}
