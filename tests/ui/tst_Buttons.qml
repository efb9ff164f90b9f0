import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "Buttons"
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
    Component { id: primaryButton; PrimaryButton { title: "Continue" } }
    Component { id: primaryButtonTest; PrimaryButtonTest { title: "Retake" } }
    Component { id: primaryButtonForTest; PrimaryButtonForTest { title: "Start test" } }
    Component { id: base0Button; Base0Button { title: "Share" } }
    Component { id: borderButton; BorderButton { title: "Download" } }
    Component { id: primaryBorderButton; PrimaryBorderButton { title: "View certificate" } }
    Component { id: plainButton; PlainButton { title: "Later" } }
    Component { id: flatLink; FlatLinkStyle { Rectangle { width: 60; height: 40; color: "blue" } } }
    Component { id: spyComponent; SignalSpy { signalName: "action" } }

    function make(component, properties) {
        const host = createTemporaryObject(hostComponent, testCase)
        const button = component.createObject(host, properties || {})
        return button
    }

    function spyOn(button) {
        return createTemporaryObject(spyComponent, testCase, { target: button })
    }

    function title(button) { return findChild(button, "title") }

    function colourAt(item, x, y) { return ItemGrabber.pixel(ItemGrabber.grab(item), x, y) }

    function test_tapsAndDimming_data() {
        return [
            { tag: "PrimaryButton", component: primaryButton, disabled: false, mark: false, opacity: 1, taps: 1 },
            { tag: "PrimaryButton disabled", component: primaryButton, disabled: true, mark: false, opacity: 0.5, taps: 0 },
            { tag: "PrimaryButton marked", component: primaryButton, disabled: false, mark: true, opacity: 1, taps: 0 },
            { tag: "PrimaryButtonForTest disabled", component: primaryButtonForTest, disabled: true, mark: false,
              opacity: 0.7, taps: 0 },
            { tag: "PrimaryButtonForTest marked", component: primaryButtonForTest, disabled: false, mark: true,
              opacity: 1, taps: 0 },
            { tag: "PrimaryButtonForTest", component: primaryButtonForTest, disabled: false, mark: false,
              opacity: 1, taps: 1 },
            { tag: "PrimaryButtonTest disabled", component: primaryButtonTest, disabled: true, opacity: 0.5, taps: 0 },
            { tag: "PrimaryButtonTest", component: primaryButtonTest, disabled: false, opacity: 1, taps: 1 },
            { tag: "Base0Button disabled", component: base0Button, disabled: true, opacity: 0.5, taps: 0 },
            { tag: "Base0Button", component: base0Button, disabled: false, opacity: 1, taps: 1 },
            { tag: "BorderButton marked", component: borderButton, mark: true, opacity: 1, taps: 0 },
            { tag: "BorderButton", component: borderButton, mark: false, opacity: 1, taps: 1 },
            { tag: "PrimaryBorderButton", component: primaryBorderButton, opacity: 1, taps: 1 },
            { tag: "PlainButton", component: plainButton, opacity: 1, taps: 1 },
        ]
    }

    function test_tapsAndDimming(data) {
        const properties = {}
        if (data.disabled !== undefined)
            properties.disabled = data.disabled
        if (data.mark !== undefined)
            properties.disabledMark = data.mark
        const button = make(data.component, properties)
        const spy = spyOn(button)
        compare(button.opacity, data.opacity)
        mouseClick(button)
        compare(spy.count, data.taps)
        if (data.taps > 0) {
            mouseClick(button)
            compare(spy.count, 2)
        }
    }

    // Each button is a Tab stop while it takes taps, named by its title, with its ring while it has the
    // keys; Space, Return and Enter press it. A disabled or marked one is passed over by Tab.
    function test_keyboard_data() {
        return [
            { tag: "PrimaryButton", component: primaryButton, name: "Continue", stops: true },
            { tag: "PrimaryButton disabled", component: primaryButton, properties: { disabled: true }, stops: false },
            { tag: "PrimaryButton marked", component: primaryButton, properties: { disabledMark: true },
              stops: false },
            { tag: "PrimaryButtonForTest", component: primaryButtonForTest, name: "Start test", stops: true },
            { tag: "PrimaryButtonForTest disabled", component: primaryButtonForTest, properties: { disabled: true },
              stops: false },
            { tag: "PrimaryButtonTest", component: primaryButtonTest, name: "Retake", stops: true },
            { tag: "Base0Button", component: base0Button, name: "Share", stops: true },
            { tag: "BorderButton", component: borderButton, name: "Download", stops: true },
            { tag: "BorderButton marked", component: borderButton, properties: { disabledMark: true }, stops: false },
            { tag: "PrimaryBorderButton", component: primaryBorderButton, name: "View certificate", stops: true },
        ]
    }

    function test_keyboard(data) {
        const button = make(data.component, data.properties)
        const spy = spyOn(button)
        testCase.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        let focused = testCase.Window.activeFocusItem
        let within = false
        for (let at = focused; at; at = at.parent)
            within = within || at === button
        compare(within, data.stops)
        if (!data.stops) {
            keyClick(Qt.Key_Space)
            compare(spy.count, 0)
            return
        }
        compare(focused.Accessible.name, data.name)
        verify(findChild(focused, "focusRing").visible)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(spy.count, 3)
        testCase.forceActiveFocus()
        verify(!findChild(focused, "focusRing").visible)
    }

    // A filled button's ring stands clear of its outline: outward from the edge, the button's colour,
    // then the light page, then the ring, then the page again.
    function test_theRingStandsClearOfAFilledButton() {
        const button = make(primaryButton, { x: 40, y: 40 })
        testCase.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        tryVerify(function() { return button.activeFocus })
        waitForRendering(button)
        const image = ItemGrabber.grab(button.parent)
        const y = button.y + button.height / 2
        let seen = ""
        for (let x = button.x + 2; x >= button.x - 12; --x) {
            const colour = ItemGrabber.pixel(image, x, y)
            const kind = colour.r > 0.8 && colour.g > 0.8 && colour.b > 0.8 ? "light" : "dark"
            if (!seen.endsWith(kind))
                seen += (seen ? " " : "") + kind
        }
        compare(seen, "dark light dark light")
    }

    function test_aFlatLinkIsTappableWithoutAPressedLook() {
        const link = make(flatLink)
        let taps = 0
        link.clicked.connect(() => ++taps)
        compare(link.width, 60)
        compare(link.height, 40)
        mousePress(link)
        compare(findChild(link, "buttonFrame").scale, 1)
        compare(findChild(link, "buttonLabel").scale, 1)
        mouseRelease(link)
        compare(taps, 1)
    }

    function test_filledButtonsShrinkWhole_outlinedOnlyTheirLabel_data() {
        return [
            { tag: "PrimaryButton", component: primaryButton, frame: 0.95, label: 1 },
            { tag: "PrimaryButtonTest", component: primaryButtonTest, frame: 0.95, label: 1 },
            { tag: "Base0Button", component: base0Button, frame: 0.95, label: 1 },
            { tag: "BorderButton", component: borderButton, frame: 1, label: 0.98 },
            { tag: "PrimaryBorderButton", component: primaryBorderButton, frame: 1, label: 0.98 },
        ]
    }

    function test_filledButtonsShrinkWhole_outlinedOnlyTheirLabel(data) {
        const button = make(data.component)
        const frame = findChild(button, "buttonFrame")
        const label = findChild(button, "buttonLabel")
        mousePress(button)
        compare(frame.scale, data.frame)
        compare(label.scale, data.label)
        mouseRelease(button)
        compare(frame.scale, 1)
        compare(label.scale, 1)
    }

    function test_sizesAndWidths() {
        // PrimaryButton: title plus 20 and 15 points of padding, never the parent's width.
        const primary = make(primaryButton)
        const text = title(primary)
        compare(primary.width, text.implicitWidth + 40)
        compare(primary.height, text.height + 30)
        verify(primary.width < 300)
        // PrimaryButtonForTest: 43.5 points of padding and a 20-point margin all round.
        const forTest = make(primaryButtonForTest)
        compare(forTest.width, title(forTest).implicitWidth + 87 + 40)
        compare(forTest.height, title(forTest).height + 30 + 40)
        const style = findChild(forTest, "style")
        compare(style.x, 20)
        compare(style.y, 20)
        // The full-width buttons take the width their parent offers.
        compare(make(primaryButtonTest).width, 300)
        compare(make(base0Button).width, 300)
        compare(make(primaryBorderButton).width, 300)
        compare(make(primaryButtonTest).height, title(make(primaryButtonTest)).height + 40)
    }

    function test_smallButtonDrawsLikeANormalOne() {
        const normal = make(primaryButton)
        const small = make(primaryButton, { smallButton: true })
        compare(small.width, normal.width)
        compare(small.height, normal.height)
        verify(Qt.colorEqual(colourAt(small, 4, small.height / 2), colourAt(normal, 4, normal.height / 2)))
    }

    function test_longTitles() {
        const longTitle = "A title much longer than any button could ever show on one line of a phone screen"
        // Wraps inside a PrimaryButton, each line centred.
        const primary = make(primaryButton, { title: longTitle, width: 200 })
        const text = title(primary)
        verify(text.lineCount > 1)
        compare(text.horizontalAlignment, Text.AlignHCenter)
        compare(primary.height, text.height + 30)
        // Leading lines in the full-width test button.
        const forResult = make(primaryButtonTest, { title: longTitle })
        verify(title(forResult).lineCount > 1)
        compare(title(forResult).horizontalAlignment, Text.AlignLeft)
        // Never wrapped in the outlined and plain buttons.
        for (const component of [borderButton, primaryBorderButton, plainButton]) {
            const button = make(component, { title: longTitle })
            compare(title(button).lineCount, 1, button.title)
            verify(title(button).width > 300, "" + title(button).width)
        }
    }

    function test_borderButtonIcon() {
        const plain = make(borderButton)
        verify(!findChild(plain, "icon").visible)
        compare(plain.width, title(plain).implicitWidth + 40)
        const withIcon = make(borderButton, { image: "forward_arrow-bold" })
        verify(findChild(withIcon, "icon").visible)
        compare(withIcon.width, title(withIcon).implicitWidth + 10 + 20 + 40)
        const icon = findChild(withIcon, "icon")
        verify(icon.x > title(withIcon).x)
        // PrimaryBorderButton puts its icon first.
        const bordered = make(primaryBorderButton, { image: "checkCompleted" })
        verify(findChild(bordered, "icon").x < title(bordered).x)
        compare(findChild(bordered, "icon").width, 24)
    }

    function test_colours() {
        const primary = make(primaryButton)
        verify(Qt.colorEqual(colourAt(primary, 5, primary.height / 2), Theme.primary))
        verify(Qt.colorEqual(title(primary).color, Theme.neutralsBase0))
        const custom = make(primaryButton, { bgColor: "#ff0000" })
        verify(Qt.colorEqual(colourAt(custom, 5, custom.height / 2), "#ff0000"))

        const base0 = make(base0Button)
        verify(Qt.colorEqual(colourAt(base0, 5, base0.height / 2), Theme.base0))
        verify(Qt.colorEqual(title(base0).color, Theme.neutrals700))

        // BorderButton: transparent inside a 1-point brand outline; the title in fgColor.
        const border = make(borderButton, { fgColor: "#123456" })
        verify(Qt.colorEqual(title(border).color, "#123456"))
        const image = ItemGrabber.grab(border.parent)
        verify(Qt.colorEqual(ItemGrabber.pixel(image, 5, border.height / 2), "white"))
        verify(Qt.colorEqual(ItemGrabber.pixel(image, 0, border.height / 2), Theme.primary))
        const filled = make(borderButton, { backgroundColor: "#00ff00" })
        verify(Qt.colorEqual(colourAt(filled, 5, filled.height / 2), "#00ff00"))

        verify(Qt.colorEqual(title(make(primaryBorderButton)).color, Theme.primary))
        verify(Qt.colorEqual(title(make(plainButton)).color, Theme.primary))
        verify(Qt.colorEqual(title(make(plainButton, { fontColor: "#ff0000" })).color, "#ff0000"))
    }

    function test_titlesAreShownAsGiven() {
        compare(title(make(primaryButton, { title: "refresh" })).text, "refresh")
        compare(title(make(borderButton, { title: "refresh" })).text, "refresh")
        compare(title(make(primaryButton)).font.pixelSize, 16)
    }
}
