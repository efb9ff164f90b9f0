import QtQuick
import Velmora

// The description under a white attachment row: its HTML at its measured height, which it also
// writes into the row's height model.
SingleWebview {
    id: root

    property string html: ""
    property WebSubViewModel heights: null

    width: parent ? parent.width : 0
    height: Math.max(0, dynamicHeight)
    objectName: "attachmentDescription"
    viewModel: WebViewViewModel {
        fragment: root.html
    }
    onDynamicHeightChanged: if (heights) heights.descSubHeight = dynamicHeight
}
