import QtQuick
import QtQuick.Controls
import QtTest
import Velmora

// The wheel over a popup that lies above another open popup: a sheet over a full-window cover, as a
// viewer's sheet lies over the player.
TestCase {
    id: testCase
    name: "PopupWheel"
    when: windowShown
    visible: true
    width: 390
    height: 600

    // A list, and above it a handler that counts Ctrl+wheel turns (a viewer's zoom).
    Component {
        id: scrollingList
        Item {
            property alias list: list
            property int zooms: 0
            anchors.fill: parent
            ListView {
                id: list
                anchors.fill: parent
                model: 60
                delegate: Rectangle { width: ListView.view.width; height: 40; color: index % 2 ? "white" : "#eeeeee" }
            }
            Item {
                anchors.fill: parent
                z: 1
                WheelHandler {
                    acceptedModifiers: Qt.ControlModifier
                    target: null
                    onWheel: (event) => { zooms++; event.accepted = true }
                }
            }
        }
    }

    Component {
        id: fullWindowPopup
        Popup {
            property Item view: contents.item
            parent: Overlay.overlay
            x: 0
            y: 0
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            padding: 0
            modal: true
            closePolicy: Popup.NoAutoClose
            Loader {
                id: contents
                anchors.fill: parent
                sourceComponent: scrollingList
            }
        }
    }

    function openPopup(properties) {
        const popup = createTemporaryObject(fullWindowPopup, testCase, properties)
        popup.open()
        tryCompare(popup, "opened", true)
        return popup
    }

    function test_theWheelReachesTheTopmostPopup_data() {
        return [
            { tag: "one popup", covers: 0 },
            { tag: "over a cover", covers: 1 },
            { tag: "over a cover over a cover", covers: 2 },
        ]
    }

    function test_theWheelReachesTheTopmostPopup(data) {
        for (let i = 0; i < data.covers; ++i)
            openPopup({})
        const sheet = openPopup({})
        const list = sheet.view.list
        compare(list.contentY, 0)
        mouseWheel(list, 200, 300, 0, -120)
        tryVerify(() => list.contentY > 0, 2000, "the list scrolls")
        mouseWheel(list, 200, 300, 0, 120, Qt.NoButton, Qt.ControlModifier)
        compare(sheet.view.zooms, 1)
    }

    function test_aModalSheetStillKeepsTheWheelFromTheCover() {
        const cover = openPopup({})
        // The sheet covers the top half; the cover's list shows below it, under the sheet's dimming.
        openPopup({ height: 300 })
        mouseWheel(cover.view.list, 200, 450, 0, -120)
        mouseWheel(cover.view.list, 200, 450, 0, 120, Qt.NoButton, Qt.ControlModifier)
        compare(cover.view.list.contentY, 0)
        compare(cover.view.zooms, 0)
    }
}
