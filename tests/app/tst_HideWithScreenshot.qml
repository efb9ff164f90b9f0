import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "HideWithScreenshot"
    when: windowShown
    visible: true
    width: 390
    height: 400

    Component {
        id: wrapperComponent
        HideWithScreenshot {
            width: 200
            height: 100
            Rectangle {
                objectName: "content"
                anchors.fill: parent
                color: "#2a9d8f"
            }
        }
    }


    function test_unprotectedContentIsShownAsItIs() {
        const wrapper = createTemporaryObject(wrapperComponent, testCase, { protect: false })
        verify(wrapper)
        compare(wrapper.monitor, null)
        const image = ItemGrabber.grab(wrapper)
        compare(ItemGrabber.width(image), 200)
        compare(ItemGrabber.pixel(image, 100, 50), Qt.color("#2a9d8f"))
        compare(wrapper.alert, null)
        CaptureSimulator.takeScreenshot()
        wait(20)
        compare(wrapper.alert, null)
    }

    function test_aScreenshotOfProtectedContentRaisesTheWarning() {
        const wrapper = createTemporaryObject(wrapperComponent, testCase, { protect: true })
        verify(wrapper.monitor)
        verify(wrapper.monitor.monitoringScreenshots)
        verify(wrapper.monitor.monitoringScreenRecording)
        // The protected content still shows on the device.
        compare(ItemGrabber.pixel(ItemGrabber.grab(wrapper), 100, 50), Qt.color("#2a9d8f"))

        CaptureSimulator.takeScreenshot()
        const alert = wrapper.alert
        verify(alert)
        tryCompare(alert, "opened", true)
        compare(alert.title, qsTrId("securityWarning"))
        compare(findChild(alert, "captureAlertMessage").text, qsTrId("screenShotBlockedMessage"))

        mouseClick(findChild(alert, "captureAlertYes"))
        tryCompare(alert, "visible", false)
        compare(wrapper.monitor.showAlert, false)
    }

    // The warning is the app's own alert: its answer is drawn in the app's type, not a desktop button,
    // has the keys when it opens, and Return answers it.
    function test_theWarningIsTheAppsAlert() {
        const wrapper = createTemporaryObject(wrapperComponent, testCase, { protect: true })
        CaptureSimulator.takeScreenshot()
        const alert = wrapper.alert
        tryCompare(alert, "opened", true)
        const ok = findChild(alert, "captureAlertYes")
        verify(ok)
        compare(ok.text, qsTrId("OK"))
        compare(ok.font.family, TextStyle.contentSemiBold16.family)
        compare(ok.font.pixelSize, TextStyle.contentSemiBold16.pixelSize)
        tryCompare(ok, "activeFocus", true)
        keyClick(Qt.Key_Return)
        tryCompare(alert, "visible", false)
        compare(wrapper.monitor.showAlert, false)
    }

    function test_aRecordingRaisesTheWarningAtThePoll() {
        const wrapper = createTemporaryObject(wrapperComponent, testCase, { protect: true })
        CaptureSimulator.setRecording(true)
        tryCompare(wrapper.monitor, "showAlert", true, 3000)
        CaptureSimulator.setRecording(false)
        compare(findChild(wrapper.alert, "captureAlertMessage").text, qsTrId("screenRecordBlockedMessage"))
    }

    function test_noWarningWhenNoneIsWanted() {
        const wrapper = createTemporaryObject(wrapperComponent, testCase, { protect: true, isAlertNeeded: false })
        verify(wrapper.monitor)
        CaptureSimulator.takeScreenshot()
        wait(50)
        compare(wrapper.monitor.showAlert, false)
        compare(wrapper.alert.visible, false)
    }

    function test_turningProtectionOffEndsTheMonitor() {
        const wrapper = createTemporaryObject(wrapperComponent, testCase, { protect: true })
        verify(wrapper.monitor)
        wrapper.protect = false
        compare(wrapper.monitor, null)
        compare(wrapper.alert, null)
        CaptureSimulator.takeScreenshot()
        tryVerify(() => findChild(testCase, "captureAlert") === null)
    }
}
