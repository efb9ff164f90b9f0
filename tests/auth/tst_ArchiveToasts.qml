import QtQuick
import QtTest
import Velmora

// The root view's toasts for an archived or completed course: shown while the flag is up, gone after
// their time or a tap, the flag lowered when they end.
TestCase {
    id: testCase
    name: "ArchiveToasts"
    when: windowShown
    visible: true
    width: 390
    height: 400

    Component {
        id: toastsComponent
        ArchiveToasts {
            width: 390
            height: 400
        }
    }
    SignalSpy {
        id: dismissedSpy
        signalName: "dismissed"
    }

    function init() {
        ArchiveObserver.showAlert = false
        ArchiveObserver.showIsCompleted = false
    }
    function cleanup() {
        init()
    }

    function test_lastsTwoSecondsByDefault() {
        const toasts = createTemporaryObject(toastsComponent, testCase)
        compare(toasts.duration, 2000)
        compare(findChild(toasts, "archivedToast").duration, 2000)
        compare(findChild(toasts, "completedToast").duration, 2000)
    }

    function test_eachFlagShowsItsToastUntilItsTimeIsUp_data() {
        return [
            { tag: "archived", flag: "showAlert", toast: "archivedToast", text: qsTrId("archivedMessage") },
            { tag: "completed", flag: "showIsCompleted", toast: "completedToast",
              text: qsTrId("thisCourseIsCompletedd") },
        ]
    }
    function test_eachFlagShowsItsToastUntilItsTimeIsUp(data) {
        const toasts = createTemporaryObject(toastsComponent, testCase, { duration: 300 })
        const toast = findChild(toasts, data.toast)
        verify(!toast.visible)
        ArchiveObserver[data.flag] = true
        verify(toast.visible)
        compare(findChild(toast, "toastText").text, data.text)
        verify(data.text !== data.flag)
        wait(100)
        verify(toast.visible)
        tryCompare(toast, "visible", false, 2000)
        compare(ArchiveObserver[data.flag], false)
        // Only the raised one showed.
        for (const other of ["archivedToast", "completedToast"]) {
            if (other !== data.toast)
                verify(!findChild(toasts, other).visible)
        }
    }

    function test_aTapEndsItSooner() {
        const toasts = createTemporaryObject(toastsComponent, testCase, { duration: 60000 })
        const toast = findChild(toasts, "archivedToast")
        ArchiveObserver.showAlert = true
        waitForRendering(toasts)
        mouseClick(findChild(toast, "banner"))
        verify(!toast.visible)
        compare(ArchiveObserver.showAlert, false)
    }

    function test_raisingAgainWhileShownIsOneToast_andAfterItEndsAnother() {
        const toasts = createTemporaryObject(toastsComponent, testCase, { duration: 300 })
        const toast = findChild(toasts, "archivedToast")
        dismissedSpy.target = toast
        dismissedSpy.clear()
        ArchiveObserver.showAlert = true
        wait(150)
        ArchiveObserver.showAlert = true
        tryCompare(ArchiveObserver, "showAlert", false, 2000)
        compare(dismissedSpy.count, 1)
        // A tap on the same archived course after the toast ended shows it again.
        ArchiveObserver.showAlert = true
        verify(toast.visible)
        tryCompare(ArchiveObserver, "showAlert", false, 2000)
        compare(dismissedSpy.count, 2)
    }

    function test_bothToastsStack() {
        const toasts = createTemporaryObject(toastsComponent, testCase, { duration: 60000 })
        ArchiveObserver.showAlert = true
        ArchiveObserver.showIsCompleted = true
        const archived = findChild(toasts, "archivedToast")
        const completed = findChild(toasts, "completedToast")
        verify(archived.visible && completed.visible)
        waitForRendering(toasts)
        verify(completed.y >= archived.y + archived.height)
        const image = ItemGrabber.grab(toasts)
        const centre = archived.mapToItem(toasts, 6, archived.height / 2)
        verify(Qt.colorEqual(ItemGrabber.pixel(image, Math.round(centre.x), Math.round(centre.y)),
                             Theme.neutralsBase1))
        // The text is drawn on the banner: some pixels differ from its colour.
        let text = 0
        for (let x = 0; x < archived.width; x += 2) {
            const p = archived.mapToItem(toasts, x, archived.height / 2)
            if (!Qt.colorEqual(ItemGrabber.pixel(image, Math.round(p.x), Math.round(p.y)), Theme.neutralsBase1))
                ++text
        }
        verify(text > 0)
    }
}
