import QtQuick
import Velmora

// A learning-path hit of the global search: its name and description with the searched words in bold, the
// options button; a tap opens the path.
GlobalSearchHitFrame {
    kind: "learningPath"
}
