import QtQuick
import QtTest
import Velmora

// The screen registry as screens meet it: a registered kind shows its component with exactly the
// arguments it names; any other kind shows the plain page that names kind and id and leads back.
TestCase {
    id: testCase
    name: "ScreenLoader"
    when: windowShown
    width: 360
    height: 640

    Component {
        id: loaderComponent
        ScreenLoader {
            width: 360
            height: 640
        }
    }

    SignalSpy {
        id: dismissSpy
        signalName: "dismissRequested"
    }

    function cleanup() {
        ScreenRegistry.unregisterKind(ScreenKinds.ScreenKind.learningPathEnrolledMain)
        dismissSpy.clear()
    }

    function open(kind, identifier, args) {
        const loader = createTemporaryObject(loaderComponent, testCase,
                                             { kind: kind, identifier: identifier, arguments: args })
        verify(loader)
        dismissSpy.target = loader
        return loader
    }

    function test_registeredKindGetsItsNamedArguments() {
        ScreenRegistry.registerKind(ScreenKinds.ScreenKind.learningPathEnrolledMain, Qt.resolvedUrl("DoubleScreen.qml"),
                                    ["learningPathId", "isEnrolled", "copyLinkHost"])
        const loader = open(ScreenKinds.ScreenKind.learningPathEnrolledMain, "42",
                            { learningPathId: "42", isEnrolled: true, copyLinkHost: "", notNamed: "given" })
        verify(loader.registered)
        tryVerify(() => loader.screen !== null)
        compare(loader.screen.objectName, "doubleScreen")
        compare(loader.screen.learningPathId, "42")
        compare(loader.screen.isEnrolled, true)
        // An empty text is still handed over, not dropped.
        compare(loader.screen.copyLinkHost, "")
        // What the registration does not name stays the screen's own.
        compare(loader.screen.notNamed, "unset")
        compare(loader.screen.width, 360)
        loader.screen.dismissRequested()
        compare(dismissSpy.count, 1)
    }

    function test_unregisteredKindShowsThePlainPage_data() {
        return [
            { tag: "with id", kind: ScreenKinds.ScreenKind.announcementsDatailsMain, identifier: "7",
              shown: "announcementsDatailsMain · 7" },
            { tag: "without id", kind: ScreenKinds.ScreenKind.homeMain, identifier: "", shown: "homeMain" },
        ]
    }

    function test_unregisteredKindShowsThePlainPage(data) {
        // The page names the kind: a screen that has not joined the app yet is no fault of the run,
        // so nothing is warned.
        failOnWarning(/no screen registered/)
        const loader = open(data.kind, data.identifier, {})
        verify(!loader.registered)
        tryVerify(() => loader.screen !== null)
        compare(loader.screen.objectName, "unregisteredScreen")
        compare(findChild(loader.screen, "unregisteredKind").text, data.shown)
        verify(findChild(loader.screen, "unregisteredTitle").text.length > 0)
        const back = findChild(loader.screen, "unregisteredBack")
        // Opened as a pushed screen, the page offers the way back.
        verify(loader.screen.canGoBack)
        back.action()
        compare(dismissSpy.count, 1)
    }

    function test_registeringLaterIsSeenByTheNextOpening() {
        failOnWarning(/no screen registered/)
        const before = open(ScreenKinds.ScreenKind.learningPathEnrolledMain, "1", { learningPathId: "1" })
        verify(!before.registered)
        ScreenRegistry.registerKind(ScreenKinds.ScreenKind.learningPathEnrolledMain, Qt.resolvedUrl("DoubleScreen.qml"),
                                    ["learningPathId"])
        const after = open(ScreenKinds.ScreenKind.learningPathEnrolledMain, "1", { learningPathId: "1" })
        verify(after.registered)
        tryVerify(() => after.screen !== null && after.screen.objectName === "doubleScreen")
    }
}
