import QtQuick
import QtTest
import QtWebEngine
import Velmora

// The fragment web views on QtWebEngine, offscreen: heights, loads, scripts and links.
TestCase {
    id: testCase
    name: "FragmentWebViews"
    when: windowShown
    visible: true
    width: 360
    height: 640

    readonly property string tallBlock: "<div style=\"height:300px\">tall</div>"

    Component { id: modelComponent; WebViewViewModel {} }
    Component { id: snippetModelComponent; SnippetWebViewViewModel {} }
    Component { id: heightsComponent; FragmentHeights {} }
    Component { id: singleComponent; SingleWebview { width: 320; height: 200 } }
    Component { id: announcementComponent; AnnouncementSingleWebview { width: 320; height: 200 } }
    Component { id: snippetComponent; SnippetSingleWebView { width: 320; height: 200 } }
    Component { id: multipleComponent; MultipleWebview { width: 320; height: 50 } }
    Component { id: spyComponent; SignalSpy {} }

    function init() {
        StoredDefaults.remove("preventCopyPaste")
        BrowserDouble.clear()
    }

    // Runs a script in the app's own world and waits for its answer.
    function evaluate(view, script) {
        let answer = undefined
        let answered = false
        view.runJavaScript(script, WebEngineScript.ApplicationWorld, result => {
            answer = result
            answered = true
        })
        tryVerify(() => answered, 10000, "no answer to " + script)
        return answer
    }

    function singleView(fragment) {
        const model = createTemporaryObject(modelComponent, testCase, { fragment: fragment })
        const view = createTemporaryObject(singleComponent, testCase, { viewModel: model })
        tryVerify(() => !view.measuring, 20000)
        return view
    }

    function test_eachViewReportsItsHeight_data() {
        return [
            { tag: "SingleWebview", kind: "single" },
            { tag: "AnnouncementSingleWebview", kind: "announcement" },
            { tag: "SnippetSingleWebView", kind: "snippet" },
        ]
    }
    function test_eachViewReportsItsHeight(data) {
        let view
        if (data.kind === "snippet") {
            const model = createTemporaryObject(snippetModelComponent, testCase, { fragment: tallBlock })
            view = createTemporaryObject(snippetComponent, testCase, { viewModel: model })
        } else {
            const model = createTemporaryObject(modelComponent, testCase, { fragment: tallBlock })
            view = createTemporaryObject(data.kind === "single" ? singleComponent : announcementComponent,
                                         testCase, { viewModel: model })
        }
        tryCompare(view, "dynamicHeight", 300, 20000)
        verify(!view.measuring)
    }

    function test_theAnnouncementPageIsLatoAt18Pixels() {
        const model = createTemporaryObject(modelComponent, testCase, { fragment: "<p>news</p>" })
        const view = createTemporaryObject(announcementComponent, testCase, { viewModel: model })
        tryVerify(() => !view.measuring, 20000)
        compare(evaluate(view, "getComputedStyle(document.body).fontSize"), "18px")
        verify(evaluate(view, "getComputedStyle(document.body).fontFamily").indexOf("Lato") >= 0)
    }

    function test_multipleStoresItsHeightUnderItsTagAndLoadsOncePerContent() {
        const heights = createTemporaryObject(heightsComponent, testCase)
        const first = createTemporaryObject(modelComponent, testCase, { fragment: tallBlock })
        const second = createTemporaryObject(modelComponent, testCase,
                                             { fragment: "<div style=\"height:120px\"></div>" })
        const a = createTemporaryObject(multipleComponent, testCase,
                                        { viewModel: first, dynamicHeightDict: heights, tag: "a" })
        const loads = createTemporaryObject(spyComponent, testCase, { target: a, signalName: "loadingChanged" })
        const b = createTemporaryObject(multipleComponent, testCase,
                                        { viewModel: second, dynamicHeightDict: heights, tag: "b" })
        tryVerify(() => heights.contains("a") && heights.contains("b"), 20000)
        compare(heights.height("a"), 300)
        compare(heights.height("b"), 120)
        // It does not size itself.
        compare(a.height, 50)
        compare(b.height, 50)
        compare(loads.count, 2) // started, finished

        // The same content again, or a change that leaves the page as it was: no new load.
        first.fragment = tallBlock
        first.darkMode = false
        wait(0)
        compare(loads.count, 2)

        // New content: one load, and the new height under the same tag.
        first.fragment = "<div style=\"height:80px\"></div>"
        tryVerify(() => heights.height("a") === 80, 20000)
        tryVerify(() => !a.measuring)
        compare(loads.count, 4)
        compare(heights.height("b"), 120)
    }

    // A view sized by the height it reported (as the materials list sizes its texts): once it has
    // stopped resizing the page is laid out at that height and drawn there, so a frame later the
    // view shows the page, not an empty strip.
    function test_aViewSizedByItsHeightIsDrawnAtThatHeight() {
        const heights = createTemporaryObject(heightsComponent, testCase)
        const model = createTemporaryObject(modelComponent, testCase,
                                            { fragment: "<div style=\"height:200px;background:#000\"></div>" })
        const view = createTemporaryObject(multipleComponent, testCase,
                                           { viewModel: model, dynamicHeightDict: heights, tag: "a", height: 1 })
        const measured = createTemporaryObject(spyComponent, testCase, { target: view, signalName: "heightMeasured" })
        view.heightMeasured.connect(height => view.height = height)
        // Checked as soon as the height is in, as the tour does.
        measured.wait(20000)
        tryVerify(() => !view.resizing, 5000)
        waitForRendering(view)
        verify(Qt.colorEqual(grabImage(view).pixel(view.width / 2, view.height / 2), "black"))
        compare(view.height, heights.height("a"))
        compare(evaluate(view, "window.innerHeight"), Math.round(view.height))
    }

    function test_aScriptInServerHtmlDoesNotRun() {
        const view = singleView("<div id=\"box\" style=\"height:40px\"></div>"
                                + "<script>document.getElementById('box').style.height = '500px';"
                                + "document.title = 'ran';</script>"
                                + "<div style=\"height:10px;overflow:hidden\">"
                                + "<img src=\"x\" onerror=\"document.title = 'ran too'\"></div>")
        compare(view.dynamicHeight, 50)
        compare(evaluate(view, "document.getElementById('box').offsetHeight"), 40)
        compare(evaluate(view, "document.title"), "")
    }

    function test_theCopyBlockFollowsTheStoredSwitch_data() {
        return [
            { tag: "on", prevent: true, selection: "none" },
            { tag: "off", prevent: false, selection: "auto" },
        ]
    }
    function test_theCopyBlockFollowsTheStoredSwitch(data) {
        StoredDefaults.setBool("preventCopyPaste", data.prevent)
        const view = singleView("<p id=\"text\">words</p><a id=\"link\" href=\"https://example.org/\">a link</a>")
        // The app's world runs its scripts while the page's own scripts are off.
        compare(evaluate(view, "getComputedStyle(document.getElementById('text')).webkitUserSelect"),
                data.selection)
        compare(evaluate(view, "getComputedStyle(document.getElementById('link')).webkitUserSelect"), "auto")
    }

    function test_aTappedLinkFollowsTheLinkPolicy_data() {
        return [
            { tag: "http", href: "http://127.0.0.1:9/page?a=1", opened: ["http://127.0.0.1:9/page?a=1"] },
            { tag: "https", href: "https://127.0.0.1:9/other", opened: ["https://127.0.0.1:9/other"] },
            { tag: "mailto", href: "mailto:learner@example.org", opened: ["mailto:learner@example.org"] },
            { tag: "new window", href: "https://127.0.0.1:9/blank", target: "_blank",
              opened: ["https://127.0.0.1:9/blank"] },
            { tag: "javascript", href: "javascript:document.title='ran'", opened: [] },
            { tag: "file", href: "file:///etc/hostname", opened: [] },
            { tag: "custom scheme", href: "velmora://open", opened: [] },
        ]
    }
    function test_aTappedLinkFollowsTheLinkPolicy(data) {
        const target = data.target ? " target=\"" + data.target + "\"" : ""
        const view = singleView("<a href=\"" + data.href + "\"" + target
                                + " style=\"display:block;height:100px\">tap</a>"
                                + "<a href=\"https://127.0.0.1:9/after\""
                                + " style=\"display:block;height:100px\">after</a>")
        const page = view.url.toString()
        mouseClick(view, 40, 50)
        // A second, allowed link shows that the first tap has been dealt with.
        mouseClick(view, 40, 150)
        tryVerify(() => BrowserDouble.opened.length === data.opened.length + 1, 10000,
                  JSON.stringify(BrowserDouble.opened))
        // The desktop hands mailto to the opener asynchronously, so the order may differ.
        compare(BrowserDouble.opened.slice().sort(), data.opened.concat(["https://127.0.0.1:9/after"]).sort())
        // The view stays on its page.
        compare(view.url.toString(), page)
        compare(evaluate(view, "document.title"), "")
        verify(!view.loading)
    }
}
