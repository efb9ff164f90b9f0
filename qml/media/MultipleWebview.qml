import QtQuick
import Velmora

// One of several fragments on a screen. It does not size itself: after each finished load it stores
// the page's measured height under its tag in the screen's FragmentHeights, which sizes the views.
// It loads once per content.
FragmentWebView {
    required property WebViewViewModel viewModel
    required property FragmentHeights dynamicHeightDict
    required property string tag

    // The model may go first when the screen is torn down.
    page: viewModel ? viewModel.htmlContent : ""
    heightScript: viewModel ? viewModel.contentHeightScript : ""
    worldScripts: viewModel ? viewModel.configureWebView() : []
    onHeightMeasured: height => dynamicHeightDict.setHeight(tag, height)
}
