import QtQuick
import Velmora

// The options sheet of a content item, opened through the app-wide flag. (The assign row shows for
// users whose permissions allow assigning to-dos.)
GalleryPage {
    title: "CopyLinkView"

    QtObject {
        id: mainViewModel
        property bool showOptions: true
    }

    GallerySheetHost {
        CopyLinkView {
            viewModel: mainViewModel
            showOptions: FlagBinding {}
        }
    }
}
