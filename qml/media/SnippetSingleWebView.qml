import QtQuick
import Velmora

// A snippet's HTML text in a transparent web view that does not scroll, light or dark as its model
// was made. After each finished load it writes the page's measured height to dynamicHeight.
FragmentWebView {
    required property SnippetWebViewViewModel viewModel
    property real dynamicHeight: 0

    // The model may go first when the screen is torn down.
    page: viewModel ? viewModel.htmlContent : ""
    heightScript: viewModel ? viewModel.contentHeightScript : ""
    worldScripts: viewModel ? viewModel.configureWebView() : []
    onHeightMeasured: height => dynamicHeight = height
}
