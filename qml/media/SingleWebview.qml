import QtQuick
import Velmora

// One server HTML fragment in a transparent web view that does not scroll. After each finished load
// it writes the page's measured height to dynamicHeight; the screen sizes the view from it.
FragmentWebView {
    required property WebViewViewModel viewModel
    // The page's height in pixels; unchanged until a load yields a number.
    property real dynamicHeight: 0

    // The model may go first when the screen is torn down.
    page: viewModel ? viewModel.htmlContent : ""
    heightScript: viewModel ? viewModel.contentHeightScript : ""
    worldScripts: viewModel ? viewModel.configureWebView() : []
    onHeightMeasured: height => dynamicHeight = height
}
