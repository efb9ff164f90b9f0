import QtQuick
import Velmora

// The HTML text of a text material in a MultipleWebview, on a model of its own. It does not size
// itself: its page's measured height goes into the list's heights under its tag.
Item {
    id: root

    property string htmlContent
    required property FragmentHeights dynamicHeightDict
    required property string tag
    // The text material (unused: the HTML comes as htmlContent).
    property var material

    WebViewViewModel {
        id: model
        fragment: root.htmlContent
    }
    // The web engine lays out no page in a view of no height: the view is at least one pixel high
    // while the row stays 0 until the height arrives.
    clip: true
    MultipleWebview {
        objectName: "textWebView"
        width: parent.width
        height: Math.max(1, root.height)
        viewModel: model
        dynamicHeightDict: root.dynamicHeightDict
        tag: root.tag
        // The page clips: the ring runs just inside the view.
        focusRingGap: -2
    }
}
