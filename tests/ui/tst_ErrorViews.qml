import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "ErrorViews"
    when: windowShown
    visible: true
    width: 390
    height: 700

    Component { id: errorView; ErrorView { width: 390; height: 700 } }
    Component { id: messageView; ErrorMessageView { width: 390; height: 400 } }
    Component { id: emptyView; EmptyDataErrorView { width: 390; height: 600; heading: "No snippets yet" } }
    Component { id: emptyFeed; EmptyHomeFeedErrorView { width: 390; height: 600 } }
    Component { id: archived; ArchievedCourse { width: 390; height: 400 } }
    Component { id: spyComponent; SignalSpy { signalName: "action" } }

    function child(item, name) { return findChild(item, name) }

    function test_errorViewDefaults() {
        const view = createTemporaryObject(errorView, testCase)
        compare(child(view, "heading").text, qsTrId("somethingWentWrong"))
        compare(child(view, "message").text, qsTrId("retyLater"))
        const button = child(view, "retryButton")
        compare(button.title, qsTrId("refresh"))
        compare(button.height, 54)
        const picture = child(view, "picture")
        compare(picture.width, 80)
        compare(picture.height, 80)
        verify(picture.template)
        // Heading above message above the button, the picture on top.
        verify(picture.mapToItem(view, 0, 0).y < child(view, "heading").mapToItem(view, 0, 0).y)
        verify(child(view, "message").mapToItem(view, 0, 0).y < button.mapToItem(view, 0, 0).y)
        compare(child(view, "heading").font.pixelSize, 20)
        compare(child(view, "heading").font.bold, true)
        verify(Qt.colorEqual(child(view, "heading").color, Theme.neutrals700))
        verify(Qt.colorEqual(view.color, Theme.base0))
        // The button sits at the bottom, inside the 16-point padding.
        compare(button.mapToItem(view, 0, 0).y + button.height, view.height - 16)
        compare(button.width, view.width - 32)
        // A tap with no action given does nothing (and fails nothing).
        mouseClick(button)
    }

    function test_retryRunsTheActionOncePerTap() {
        const view = createTemporaryObject(errorView, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, { target: view })
        mouseClick(child(view, "retryButton"))
        compare(spy.count, 1)
        mouseClick(child(view, "retryButton"))
        compare(spy.count, 2)
    }

    function test_theErrorIsNeverShown() {
        const quiet = createTemporaryObject(errorView, testCase)
        const noNetwork = createTemporaryObject(errorView, testCase, { error: { kind: "noInternetConnection" } })
        const server = createTemporaryObject(errorView, testCase, { error: { kind: "serverError", status: 500 } })
        for (const view of [noNetwork, server]) {
            compare(child(view, "heading").text, child(quiet, "heading").text)
            compare(child(view, "message").text, child(quiet, "message").text)
        }
    }

    function test_aLongMessageWrapsAndTheRestKeepsItsSize() {
        const view = createTemporaryObject(errorView, testCase, {
            message: "The server could not be reached. Check the connection, then try again in a few minutes, "
                     + "or ask your administrator whether the platform is down for maintenance."
        })
        const message = child(view, "message")
        verify(message.lineCount > 1)
        compare(message.horizontalAlignment, Text.AlignHCenter)
        verify(message.width <= view.width - 32)
        compare(child(view, "picture").height, 80)
        compare(child(view, "retryButton").height, 54)
    }

    function test_messageView() {
        const view = createTemporaryObject(messageView, testCase)
        const message = child(view, "message")
        compare(message.text, qsTrId("noCoursesFound"))
        compare(message.horizontalAlignment, Text.AlignHCenter)
        verify(Qt.colorEqual(message.color, Theme.neutrals700))
        // Centred in the space it is given.
        fuzzyCompare(message.y + message.height / 2, view.height / 2, 1)
        const given = createTemporaryObject(messageView, testCase, { message: "Nothing here" })
        compare(child(given, "message").text, "Nothing here")
        compare(child(createTemporaryObject(archived, testCase), "message").text, qsTrId("noCoursesFound"))
    }

    function test_emptyDataView() {
        const view = createTemporaryObject(emptyView, testCase)
        compare(child(view, "heading").text, "No snippets yet")
        compare(child(view, "heading").font.pixelSize, 16)
        const picture = child(view, "picture")
        compare(picture.width, 250)
        compare(picture.height, 200)
        compare(picture.fillMode, Image.PreserveAspectFit)
        verify(Qt.colorEqual(view.color, Theme.base0))
        const feed = createTemporaryObject(emptyFeed, testCase)
        compare(child(feed, "heading").text, qsTrId("noFeeds"))
        compare(child(feed, "heading").font.pixelSize, 20)
    }

    function test_theIllustrationKeepsItsProportions() {
        const narrow = createTemporaryObject(emptyView, testCase, { width: 200 })
        const image = ItemGrabber.grab(child(narrow, "picture"))
        compare(ItemGrabber.width(image), 250)
        // 250 by 200 fills its frame exactly; the floor shadow reaches the bottom area, not the corners.
        verify(Qt.colorEqual(ItemGrabber.pixel(image, 2, 2), "transparent") || ItemGrabber.pixel(image, 2, 2).a === 0)
    }
}
