import QtQuick
import QtQuick.Controls
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "ViewHelpers"
    when: windowShown
    visible: true
    width: 400
    height: 600

    property int built: 0

    Component {
        id: lazy
        LazyView {
            content: Rectangle { width: 10; height: 10; Component.onCompleted: testCase.built++ }
        }
    }
    Component {
        id: hiding
        Row {
            property alias helper: helper
            IsHidden {
                id: helper
                Rectangle { width: 40; height: 20; color: "red" }
            }
            Rectangle { objectName: "next"; width: 10; height: 20 }
        }
    }
    Component {
        id: modal
        FullModal {
            width: 300
            height: 500
            Rectangle { anchors.fill: parent; color: "white" }
            presentedView: Rectangle { objectName: "sheet"; anchors.fill: parent; color: "blue" }
        }
    }
    Component {
        id: editorBackground
        TextEditorBackground {
            width: 200
            height: 100
            color: "#E1F8F5"
            TextArea { text: "Notes" }
        }
    }
    Component {
        id: kitImage
        ZvImage { width: 40; height: 40; placeholderName: "avatar.jpg" }
    }
    Component { id: completedSpy; SignalSpy { signalName: "completed" } }

    function test_aLazyViewIsBuiltWhenShown() {
        built = 0
        const view = createTemporaryObject(lazy, testCase, { visible: false })
        compare(built, 0)
        view.visible = true
        compare(built, 1)
        // Hidden and shown again: built afresh.
        view.visible = false
        view.visible = true
        compare(built, 2)
    }

    function test_isHidden_data() {
        return [
            { tag: "hidden, keeping its space", hidden: true, remove: false, visible: false, width: 40 },
            { tag: "hidden and removed", hidden: true, remove: true, visible: false, width: 0 },
            { tag: "shown, remove set", hidden: false, remove: true, visible: true, width: 40 },
            { tag: "shown", hidden: false, remove: false, visible: true, width: 40 },
        ]
    }

    function test_isHidden(data) {
        const row = createTemporaryObject(hiding, testCase)
        row.helper.hidden = data.hidden
        row.helper.remove = data.remove
        compare(findChild(row.helper, "content").visible, data.visible)
        compare(row.helper.width, data.width)
        tryCompare(findChild(row, "next"), "x", data.width)
    }

    function test_fullModal_data() {
        return [
            { tag: "slide", style: FullModal.Slide, hiddenY: 500, hiddenOpacity: 1 },
            { tag: "fade", style: FullModal.Fade, hiddenY: 0, hiddenOpacity: 0 },
            { tag: "none", style: FullModal.None, hiddenY: 0, hiddenOpacity: 1 },
        ]
    }

    function test_fullModal(data) {
        const view = createTemporaryObject(modal, testCase, { style: data.style })
        const overlay = findChild(view, "overlay")
        compare(overlay.y, data.hiddenY)
        compare(overlay.opacity, data.hiddenOpacity)
        view.isPresented = true
        tryCompare(overlay, "y", 0)
        tryCompare(overlay, "opacity", 1)
        compare(findChild(view, "sheet").width, 300)
    }

    function test_aColourBehindTheEditor() {
        const view = createTemporaryObject(editorBackground, testCase)
        verify(!view.editor.background || !view.editor.background.visible)
        compare(view.editor.width, 200)
        verify(Qt.colorEqual(ItemGrabber.pixel(ItemGrabber.grab(view), 199, 99), "#E1F8F5"))
    }

    function test_theKitImageWithoutAnAddressShowsItsPlaceholder() {
        const view = createTemporaryObject(kitImage, testCase, { source: "" })
        const spy = createTemporaryObject(completedSpy, testCase, { target: view })
        // An address the URL parser rejects: the placeholder, one completion, no download.
        view.loader.load()
        compare(spy.count, 1)
        verify(!view.loader.hasImage)
        verify(!findChild(view, "picture").visible)
    }

    // An address that is no web address fails after load() has returned: one completion, and the
    // placeholder stays.
    function test_theKitImageThatCannotLoadCompletesOnceWithItsPlaceholder() {
        const view = createTemporaryObject(kitImage, testCase, { source: "file:///etc/hostname" })
        const spy = createTemporaryObject(completedSpy, testCase, { target: view })
        compare(spy.count, 0)
        tryCompare(spy, "count", 1)
        verify(!view.loader.hasImage)
        verify(!findChild(view, "picture").visible)
        verify(findChild(view, "placeholder").visible)
    }
}
