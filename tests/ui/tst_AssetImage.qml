import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "AssetImage"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: hostComponent
        Rectangle {
            property alias image: image
            width: 120
            height: 120
            color: "white"
            AssetImage { id: image }
        }
    }

    // Every picture a screen of the kit names by its asset name.
    function test_theKitsPicturesExist_data() {
        return [
            { tag: "retry", width: 80, height: 80 },
            { tag: "refreshBtn", width: 13, height: 13 },
            { tag: "checkCompleted", width: 20, height: 20 },
            { tag: "forward_arrow-bold", width: 20, height: 20 },
            { tag: "archieved", width: 80, height: 80 },
            { tag: "deletedinfo", width: 80, height: 80 },
            { tag: "deletedEvent", width: 80, height: 80 },
            { tag: "delete", width: 80, height: 80 },
            { tag: "emptyCourse", width: 250, height: 200 },
            { tag: "avatar.jpg", width: 44, height: 44 },
            { tag: "courseItem", width: 300, height: 150 },
        ]
    }

    function test_theKitsPicturesExist(data) {
        const host = createTemporaryObject(hostComponent, testCase)
        host.image.name = data.tag
        verify(host.image.known)
        compare(host.image.implicitWidth, data.width)
        compare(host.image.implicitHeight, data.height)
    }

    // The pictures the instructor-led cards and notices, and the to-do's reopen button, name: each one
    // drawn, so that no row starts with an empty gap where its icon should be.
    function test_theAreasCardPicturesExist_data() {
        return ["author", "batchVenue", "pin", "calanderGray", "courseDate", "sessionCalnder", "clock",
                "book", "enrollementRestricted", "noSeates", "registrationClosed", "reopen"]
            .map(function (name) { return { tag: name } })
    }

    function test_theAreasCardPicturesExist(data) {
        const host = createTemporaryObject(hostComponent, testCase)
        host.image.name = data.tag
        verify(host.image.known, data.tag)
        verify(host.image.implicitWidth > 0 && host.image.implicitHeight > 0)
    }

    function test_anUnknownNameDrawsNothing() {
        const host = createTemporaryObject(hostComponent, testCase)
        host.image.name = "noSuchPicture"
        verify(!host.image.known)
        compare(host.image.implicitWidth, 0)
        const image = ItemGrabber.grab(host)
        verify(Qt.colorEqual(ItemGrabber.pixel(image, 20, 20), "white"))
    }

    function test_aTemplateTakesTheTint() {
        const host = createTemporaryObject(hostComponent, testCase)
        host.image.name = "delete"
        host.image.template = true
        host.image.tint = "#0000ff"
        host.image.width = 80
        host.image.height = 80
                // The middle of the bin's lid line is drawn in the tint.
        const lid = ItemGrabber.pixel(ItemGrabber.grab(host), 40, 20)
        verify(lid.b > 0.9 && lid.r < 0.1, "lid " + lid)
        host.image.template = false
        const ownColour = ItemGrabber.pixel(ItemGrabber.grab(host), 40, 20)
        verify(Qt.colorEqual(ownColour, Theme.error), "own " + ownColour)
    }

    function test_aspectFitKeepsTheProportions() {
        const host = createTemporaryObject(hostComponent, testCase)
        host.width = 250
        host.height = 100
        host.image.name = "emptyCourse"
        host.image.fillMode = Image.PreserveAspectFit
        host.image.width = 250
        host.image.height = 100
        const image = ItemGrabber.grab(host)
        // Scaled to half size and centred: the left and right quarters stay empty.
        verify(Qt.colorEqual(ItemGrabber.pixel(image, 10, 50), "white"))
        verify(Qt.colorEqual(ItemGrabber.pixel(image, 240, 50), "white"))
        // The box body sits in the middle.
        verify(!Qt.colorEqual(ItemGrabber.pixel(image, 125, 70), "white"))
    }
}
