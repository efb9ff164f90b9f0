import QtQuick
import QtTest
import Velmora

// The player's own pages: the drip-lock page, the lock banner with the scrubbing text, and the
// session page for an online and a classroom session.
TestCase {
    id: testCase
    name: "PlayerPages"
    when: windowShown
    visible: true
    width: 390
    height: 700

    Component { id: lockComponent; DrippingLockView { width: 390; height: 600 } }
    Component { id: bannerComponent; LockMessage { width: 358 } }
    Component { id: scrubbingComponent; ScrubbingAlertPreview { width: 390; height: 640 } }
    Component { id: sessionComponent; SessionPage { width: 390; height: 700 } }

    function session(location, address, description, instructors) {
        return {
            structureSecondaryId: 7005, order: 1, type: "section",
            section: {
                name: "Quarterly review", date: "2026-03-14", startTime: "09:30", endTime: "11:00",
                description: description,
                location: { id: 4, location: location, address: address, order: 1, status: "active" },
                instructors: instructors.map((name, i) => ({ id: i + 1, name: name }))
            }
        }
    }

    function drawsSomething(item) {
        const image = ItemGrabber.grab(item)
        verify(ItemGrabber.width(image) > 0)
        const first = ItemGrabber.pixel(image, 0, 0)
        for (let y = 0; y < ItemGrabber.height(image); y += 4) {
            for (let x = 0; x < ItemGrabber.width(image); x += 4) {
                if (!Qt.colorEqual(ItemGrabber.pixel(image, x, y), first))
                    return true
            }
        }
        return false
    }

    function test_lockPageExplainsAndLeadsToTheOpenItem() {
        const page = createTemporaryObject(lockComponent, testCase)
        compare(findChild(page, "heading").text, qsTrId("drippingLockTitle"))
        compare(findChild(page, "message").text, qsTrId("drippingLockMessage"))
        verify(findChild(page, "heading").text !== "drippingLockTitle")
        const button = findChild(page, "openItemButton")
        compare(button.title, qsTrId("drippingLockGoToOpenItem"))
        const requested = createTemporaryObject(spyComponent, testCase, { target: page, signalName: "openItemRequested" })
        mouseClick(button)
        compare(requested.count, 1)
        verify(drawsSomething(page))

        page.canGoToOpenItem = false
        verify(!button.visible)
    }

    Component { id: spyComponent; SignalSpy {} }

    function test_bannerCloseClearsItsFlag() {
        const banner = createTemporaryObject(bannerComponent, testCase,
                                             { text: "Locked for now", backgroundColor: Theme.base1 })
        compare(findChild(banner, "message").text, "Locked for now")
        verify(Qt.colorEqual(banner.color, Theme.base1))
        const changed = createTemporaryObject(spyComponent, testCase, { target: banner, signalName: "lockTappedChanged" })
        verify(banner.lockTapped)
        mouseClick(findChild(banner, "closeButton"))
        verify(!banner.lockTapped)
        compare(changed.count, 1)
    }

    function test_scrubbingBannerSitsAboveTheBottomUntilClosed() {
        const page = createTemporaryObject(scrubbingComponent, testCase)
        const banner = findChild(page, "banner")
        compare(findChild(banner, "message").text, qsTrId("videoScrubbingAlert"))
        verify(qsTrId("videoScrubbingAlert") !== "videoScrubbingAlert")
        compare(banner.closeIcon, "learningPathLockClose")
        verify(ArtBook.has("learningPathLockClose"))
        compare(banner.x, 16)
        compare(banner.width, page.width - 32)
        compare(banner.y + banner.height, page.height - 80)
        verify(drawsSomething(banner))
        mouseClick(findChild(banner, "closeButton"))
        verify(!page.showScrubbingAlert)
        verify(!banner.visible)
    }

    function test_sessionPageTellsOnlineFromClassroom_data() {
        return [
            { tag: "online", location: "Online", address: "<p>Link by mail</p>", online: true,
              shows: qsTrId("online"), hides: "Link by mail" },
            { tag: "classroom", location: "Bergen Harbour Office", address: "<p>Strandkaien 12<br/>5013 Bergen</p>",
              online: false, shows: "Bergen Harbour Office", alsoShows: "Strandkaien 12" },
            { tag: "lower-case online is a venue", location: "online", address: "<p>Room 4</p>", online: false,
              shows: "online", alsoShows: "Room 4" },
            { tag: "venue without address", location: "Oslo Training Centre", address: null, online: false,
              shows: "Oslo Training Centre" },
        ]
    }
    function test_sessionPageTellsOnlineFromClassroom(data) {
        const page = createTemporaryObject(sessionComponent, testCase, {
            secondary: session(data.location, data.address, "Bring your questions.", ["Amara Lindqvist", "Tomas Oyelaran"])
        })
        verify(page.model.hasSession)
        compare(page.model.isOnline, data.online)
        compare(findChild(page, "name").text, "Quarterly review")
        // The schedule reads "day, from - to" in local time.
        verify(/^\d\d \S+ 2026, \d\d:\d\d \S+ - \d\d:\d\d \S+$/.test(findChild(page, "schedule").text),
               findChild(page, "schedule").text)
        const location = findChild(page, "location").textItem.getText(0, 10000)
        verify(location.indexOf(data.shows) >= 0, location)
        if (data.alsoShows)
            verify(location.indexOf(data.alsoShows) >= 0, location)
        if (data.hides)
            verify(location.indexOf(data.hides) < 0, location)
        compare(findChild(page, "instructorsHeading").text, qsTrId("instructors"))
        compare(page.model.instructors, ["Amara Lindqvist", "Tomas Oyelaran"])
        verify(drawsSomething(page))
    }

    function test_sessionPageLeavesOutWhatIsMissing() {
        const page = createTemporaryObject(sessionComponent, testCase, {
            secondary: session("Online", null, null, [])
        })
        verify(page.model.hasSession)
        verify(!findChild(page, "descriptionHeading").parent.visible)
        verify(!findChild(page, "instructorsHeading").parent.visible)

        page.secondary = { structureSecondaryId: 7006, order: 2, type: "content" }
        verify(!page.model.hasSession)
        compare(page.model.name, "")
    }
}
