import QtQuick
import Velmora

// The fragment web views with server HTML, light or dark, each as tall as its measured page: a
// single page with a table and a link, two pages sized from their shared heights, a snippet and an
// announcement.
Rectangle {
    id: preview

    property bool dark: false
    property bool complete: false
    readonly property color textColor: ColorCatalogue.color("neutralsBase1", dark)
    readonly property string sampleFragment: "<h3>Safety&nbsp;briefing</h3>"
        + "<p>Read the <b>three steps</b> before the practical session, and ask your trainer at "
        + "<a href=\"https://example.org/help\">the help desk</a> when something is unclear.</p>"
        + "<table border=\"1\"><tr><th>Step</th><th>What to check</th><th>Who signs</th></tr>"
        + "<tr><td>1</td><td>Protective equipment is complete</td><td>Learner</td></tr>"
        + "<tr><td>2</td><td>The work area is clear</td><td>Trainer</td></tr></table>"
        + "<pre>Keep this page open.</pre>"

    color: ColorCatalogue.color(dark ? "neutrals100" : "neutralsBase0", dark)

    WebViewViewModel {
        id: singleModel
        fragment: preview.sampleFragment
        darkMode: preview.dark
        textColor: preview.textColor
    }
    WebViewViewModel {
        id: firstOfTwo
        fragment: "<p>The first of two notes: <i>fragments on one screen</i> keep their own heights.</p>"
        darkMode: preview.dark
        textColor: preview.textColor
    }
    WebViewViewModel {
        id: secondOfTwo
        fragment: "<ul><li>The second note</li><li>has a list</li><li>of three items</li></ul>"
        darkMode: preview.dark
        textColor: preview.textColor
    }
    WebViewViewModel {
        id: announcementModel
        fragment: "<p>The library opens at <b>9:00</b> on Monday.</p>"
        darkMode: preview.dark
        textColor: preview.textColor
    }
    SnippetWebViewViewModel {
        id: snippetModel
        fragment: "<p>A snippet with <a href=\"https://example.org/more\">a link</a>.</p>"
        isdarkMode: preview.dark
        textColor: preview.textColor
    }
    FragmentHeights { id: heights }
    Component.onCompleted: complete = true

    Column {
        x: 16
        y: 16
        width: preview.width - 32
        spacing: 12

        SingleWebview {
            id: single
            width: parent.width
            height: Math.max(1, dynamicHeight)
            viewModel: singleModel
        }
        MultipleWebview {
            width: parent.width
            height: Math.max(1, heights.heights[tag] ?? 0)
            viewModel: firstOfTwo
            dynamicHeightDict: heights
            tag: "first"
        }
        MultipleWebview {
            width: parent.width
            height: Math.max(1, heights.heights[tag] ?? 0)
            viewModel: secondOfTwo
            dynamicHeightDict: heights
            tag: "second"
        }
        SnippetSingleWebView {
            width: parent.width
            height: Math.max(1, dynamicHeight)
            // Given its model once the preview's own properties are set: a snippet keeps the
            // appearance it is first shown in, and bindings are not evaluated in the order written.
            viewModel: preview.complete ? snippetModel : null
        }
        AnnouncementSingleWebview {
            width: parent.width
            height: Math.max(1, dynamicHeight)
            viewModel: announcementModel
        }
    }
}
