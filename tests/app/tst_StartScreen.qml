import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "StartScreen"
    when: windowShown
    width: 390
    height: 844

    Component {
        id: screenComponent
        StartScreen {
            width: 390
            height: 844
        }
    }

    function test_showsTheProductNameAndTagline() {
        const screen = createTemporaryObject(screenComponent, testCase)
        verify(screen)
        const name = findChild(screen, "productName")
        const tagline = findChild(screen, "tagline")
        compare(name.text, "Velmora")
        verify(tagline.text.length > 0)
        // The name sits above the tagline, both inside the screen.
        verify(name.mapToItem(screen, 0, 0).y < tagline.mapToItem(screen, 0, 0).y)
        verify(name.width > 0 && name.width < screen.width)
    }
}
