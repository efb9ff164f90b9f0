import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "ActionButtons"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: hostComponent
        Rectangle {
            width: 300
            height: 200
            color: "white"
        }
    }
    Component { id: authButton; AuthButton { title: "signIn" } }
    Component { id: cancelButton; Base0CancelButton { title: "cancel" } }
    Component { id: retryButton; RetryButton { title: "refresh" } }
    Component { id: discardButton; DiscardButton { title: "discard"; color: "#ff0000"; foregroundClr: "#ff0000" } }
    Component { id: feedbackButton; FeedBackButton { title: "backToHome"; foregroundColor: "#ffffff" } }
    Component { id: todoButton; TodoCompleteButton { title: "Completed"; foregroundClr: "#ffffff" } }
    Component { id: lastVisited; LastVisitedDiscardButton { title: "Dismiss"; color: "#0000ff"; foregroundClr: "#0000ff" } }
    Component { id: spyComponent; SignalSpy { signalName: "action" } }

    function make(component, properties) {
        const host = createTemporaryObject(hostComponent, testCase)
        return component.createObject(host, properties || {})
    }

    function title(button) { return findChild(button, "title") }

    function test_fixedHeightAndTaps_data() {
        return [
            { tag: "AuthButton", component: authButton },
            { tag: "Base0CancelButton", component: cancelButton },
            { tag: "RetryButton", component: retryButton },
            { tag: "DiscardButton", component: discardButton },
            { tag: "FeedBackButton", component: feedbackButton },
            { tag: "TodoCompleteButton", component: todoButton },
        ]
    }

    function test_fixedHeightAndTaps(data) {
        const button = make(data.component)
        compare(button.height, 54)
        compare(button.width, 300)
        const spy = createTemporaryObject(spyComponent, testCase, { target: button })
        mouseClick(button)
        compare(spy.count, 1)
        mouseClick(button)
        compare(spy.count, 2)
        const longButton = make(data.component, { title: "A very long title that would need several lines to be read" })
        compare(longButton.height, 54)
    }

    function test_lastVisitedFillsItsParent() {
        const button = make(lastVisited, { width: 300, height: 120 })
        compare(button.height, 120)
        const spy = createTemporaryObject(spyComponent, testCase, { target: button })
        mouseClick(button)
        compare(spy.count, 1)
        // Bold system font at 16 points, not the Lato type scale.
        compare(title(button).font.pixelSize, 16)
        compare(title(button).font.bold, true)
        verify(title(button).font.family !== "Lato")
        const image = ItemGrabber.grab(button)
        verify(ItemGrabber.pixel(image, 150, 0).b > 0.5)
    }

    function test_onlyAuthAndCancelLookUpTheirTitle() {
        compare(title(make(authButton, { title: "refresh" })).text, qsTrId("refresh"))
        compare(title(make(cancelButton, { title: "refresh" })).text, qsTrId("refresh"))
        compare(title(make(retryButton, { title: "refresh" })).text, "refresh")
        compare(title(make(discardButton, { title: "refresh" })).text, "refresh")
        compare(title(make(feedbackButton, { title: "refresh" })).text, "refresh")
    }

    function test_todoCompleteButtonText() {
        compare(title(make(todoButton)).text, "Completed ")
        compare(title(make(todoButton, { completedOnDate: "12 Mar 2024" })).text, "Completed 12 Mar 2024")
        compare(title(make(todoButton)).font.weight, Font.Medium)
        const button = make(todoButton)
        verify(findChild(button, "icon").x > title(button).x)
        compare(findChild(button, "icon").width, 20)
    }

    function test_retryIconSitsRightOfTheTitle() {
        const button = make(retryButton)
        const icon = findChild(button, "icon")
        verify(icon.x > title(button).x + title(button).width)
        compare(icon.width, 13)
        compare(icon.height, 13)
        verify(icon.template)
    }

    function test_colours() {
        const auth = make(authButton)
        const image = ItemGrabber.grab(auth)
        verify(Qt.colorEqual(ItemGrabber.pixel(image, 4, 27), Theme.primary))
        verify(Qt.colorEqual(title(auth).color, Theme.base0))
        const custom = make(authButton, { color: "#ff0000", forgoroundColor: "#00ff00" })
        verify(Qt.colorEqual(ItemGrabber.pixel(ItemGrabber.grab(custom), 4, 27), "#ff0000"))
        verify(Qt.colorEqual(title(custom).color, "#00ff00"))

        const cancel = make(cancelButton)
        verify(Qt.colorEqual(ItemGrabber.pixel(ItemGrabber.grab(cancel), 4, 27), Theme.base0))
        verify(Qt.colorEqual(title(cancel).color, Theme.neutrals700))

        // The discard button shows what lies behind it inside its outline.
        const discard = make(discardButton)
        const discardImage = ItemGrabber.grab(discard.parent)
        verify(Qt.colorEqual(ItemGrabber.pixel(discardImage, 10, 27), "white"))
        verify(ItemGrabber.pixel(discardImage, 0, 27).r > 0.9)
        verify(ItemGrabber.pixel(discardImage, 0, 27).g < 0.2)

        // The feedback button's shadow lies around the fill, outside its edge.
        const feedback = make(feedbackButton)
        feedback.y = 20
        const feedbackImage = ItemGrabber.grab(feedback.parent)
        verify(Qt.colorEqual(ItemGrabber.pixel(feedbackImage, 150, 21), Theme.primary))
        const shadow = ItemGrabber.pixel(feedbackImage, 150, 19)
        verify(shadow.r < 0.95 && !Qt.colorEqual(shadow, Theme.primary), "shadow " + shadow)
        verify(Qt.colorEqual(ItemGrabber.pixel(feedbackImage, 150, 10), "white"))

        const todo = make(todoButton)
        verify(Qt.colorEqual(ItemGrabber.pixel(ItemGrabber.grab(todo), 4, 27), "#8E8E93"))
    }
}
