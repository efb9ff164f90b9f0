import QtQuick
import Velmora

// The options sheet of one of the learner's own to-dos.
GalleryPage {
    title: "TodoMoreView"

    GallerySheetHost {
        TodoMoreView {
            showTodoMoreOption: FlagBinding { value: true }
        }
    }
}
