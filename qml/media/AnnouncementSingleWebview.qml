import QtQuick
import Velmora

// An announcement's body: the page in Lato at 18 px, in the appearance's text colour. After each
// finished load it writes the page's measured height to dynamicHeight.
FragmentWebView {
    required property WebViewViewModel viewModel
    property real dynamicHeight: 0

    // The model may go first when the screen is torn down.
    page: viewModel ? viewModel.htmlContent : ""
    heightScript: viewModel ? viewModel.contentHeightScript : ""
    worldScripts: viewModel ? viewModel.configureWebView() : []
    onHeightMeasured: height => dynamicHeight = height
    Component.onCompleted: viewModel.pageStyle = WebViewViewModel.Announcement
}
