import QtQuick
import QtTest
import QtWebEngine
import Velmora

// QtWebEngine starts in an offscreen test process, and the app's web views share its one named,
// stored profile.
TestCase {
    id: testCase
    name: "WebEngineStart"
    when: windowShown
    visible: true
    width: 300
    height: 200

    Component {
        id: viewComponent
        WebEngineView {
            anchors.fill: parent
            profile: WebProfile.profile
        }
    }

    function test_theProfileIsNamedAndStored() {
        const profile = WebProfile.profile
        verify(profile !== null)
        compare(profile.storageName, "velmora")
        verify(!profile.offTheRecord)
        verify(profile.persistentStoragePath.endsWith("/web"), profile.persistentStoragePath)
        verify(profile.cachePath.endsWith("/web"), profile.cachePath)
        // One profile for every view and every ask.
        verify(WebProfile.profile === profile)
    }

    function test_aViewLoadsAndRunsAScriptOffscreen() {
        const view = createTemporaryObject(viewComponent, testCase)
        const loads = createTemporaryObject(signalSpyComponent, testCase,
                                            { target: view, signalName: "loadingChanged" })
        view.loadHtml("<html><head><title>started</title></head><body><p>page</p></body></html>")
        tryVerify(() => !view.loading && loads.count >= 2, 20000)
        compare(view.profile, WebProfile.profile)
        let title = ""
        view.runJavaScript("document.title + ':' + (6 * 7)", result => { title = result })
        tryVerify(() => title === "started:42", 10000)
    }

    Component { id: signalSpyComponent; SignalSpy {} }
}
