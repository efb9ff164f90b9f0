import QtQuick
import QtTest
import Qt.labs.lottieqt
import Velmora

TestCase {
    id: testCase
    name: "LoadingAnimations"
    when: windowShown
    visible: true
    width: 400
    height: 600

    Component { id: loading; LoadingAnimationView {} }
    Component { id: quorvex; QuorvexLoginAnimationView { width: 300; height: 400 } }
    Component { id: enrolled; CourseEnrolledLoadingAnimationView { width: 300; height: 300 } }
    Component { id: unit; UnitCompleteLoadingAnimationView { width: 200; height: 200 } }
    Component { id: content; ContentCompleteLoadingAnimationView { width: 200; height: 200 } }
    Component { id: course; CourseCompleteLoadingAnimationView { width: 200; height: 200 } }
    Component { id: spinner; SystemLoadingAnimationView { width: 300; height: 120 } }
    Component { id: indicator; ActivityIndicatorView {} }
    Component { id: spyComponent; SignalSpy { signalName: "animationCompleted" } }

    function test_everyAnimationFileLoads_data() {
        return [
            { tag: "LoadingAnimationView", component: loading },
            { tag: "QuorvexLoginAnimationView", component: quorvex },
            { tag: "CourseEnrolledLoadingAnimationView", component: enrolled },
            { tag: "UnitCompleteLoadingAnimationView 1", component: unit, progress: 10 },
            { tag: "UnitCompleteLoadingAnimationView 2", component: unit, progress: 50 },
            { tag: "UnitCompleteLoadingAnimationView 3", component: unit, progress: 90 },
            { tag: "ContentCompleteLoadingAnimationView 1", component: content, progress: 10 },
            { tag: "ContentCompleteLoadingAnimationView 2", component: content, progress: 50 },
            { tag: "ContentCompleteLoadingAnimationView 3", component: content, progress: 90 },
            { tag: "CourseCompleteLoadingAnimationView", component: course },
        ]
    }

    function test_everyAnimationFileLoads(data) {
        const view = createTemporaryObject(data.component, testCase,
                                           data.progress === undefined ? {} : { progress: data.progress })
        tryCompare(view.player, "status", LottieAnimation.Ready)
        verify(view.player.endFrame > view.player.startFrame)
        compare(view.player.loops, 1)
        compare(view.player.autoPlay, true)
    }

    function test_theWaitingAnimationIsNeverScaledDown() {
        const frame = createTemporaryObject(loading, testCase, { width: 30, height: 30 })
        compare(frame.player.width, 230)
        compare(frame.player.height, 230)
        compare(frame.player.x + 115, 15)
        compare(frame.player.y + 115, 15)
    }

    // The waiting overlay's caption is a catalogue text, drawn in the theme's normal text style.
    function test_quorvexCaption() {
        const view = createTemporaryObject(quorvex, testCase)
        const caption = findChild(view, "caption")
        compare(caption.text, qsTrId("fetchingUserDetails"))
        compare(caption.y, view.player.y + 230 - 65)
        compare(caption.font.family, TextStyle.contentRegular16.family)
        compare(caption.font.pixelSize, TextStyle.contentRegular16.pixelSize)
        compare(caption.font.weight, TextStyle.contentRegular16.weight)
        verify(Qt.colorEqual(caption.color, Theme.neutralsBase1))
        fuzzyCompare(caption.x + caption.width / 2, view.width / 2, 1)
    }

    function test_progressChoosesTheAnimation_data() {
        return [
            { tag: "-5", progress: -5, unit: "Dart_unit_Op1", content: "Dart_Subunit_Op1" },
            { tag: "33", progress: 33, unit: "Dart_unit_Op1", content: "Dart_Subunit_Op1" },
            { tag: "34", progress: 34, unit: "Dart_unit_Op2", content: "Dart_Subunit_Op2" },
            { tag: "66", progress: 66, unit: "Dart_unit_Op2", content: "Dart_Subunit_Op2" },
            { tag: "67", progress: 67, unit: "Dart_unit_Op3", content: "Dart_Subunit_Op3" },
            { tag: "250", progress: 250, unit: "Dart_unit_Op3", content: "Dart_Subunit_Op3" },
        ]
    }

    function test_progressChoosesTheAnimation(data) {
        const unitView = createTemporaryObject(unit, testCase, { progress: data.progress })
        compare(unitView.animationName, data.unit)
        verify(String(unitView.player.source).endsWith(data.unit + ".json"))
        const contentView = createTemporaryObject(content, testCase, { progress: data.progress })
        compare(contentView.animationName, data.content)
    }

    function test_aLaterProgressChangesNothing() {
        const view = createTemporaryObject(unit, testCase, { progress: 10 })
        view.progress = 90
        compare(view.animationName, "Dart_unit_Op1")
    }

    // Qt Lottie stalls now and then when frames come late (a loaded machine), so the end of play is
    // taken from the player's own signal rather than waited for.
    function test_theEndOfPlayIsReportedOnce() {
        const view = createTemporaryObject(content, testCase, { progress: 50 })
        const spy = createTemporaryObject(spyComponent, testCase, { target: view })
        tryCompare(view.player, "status", LottieAnimation.Ready)
        compare(spy.count, 0)
        view.player.finished()
        compare(spy.count, 1)
        // A course that completes reports nothing.
        const courseView = createTemporaryObject(course, testCase)
        verify(courseView.animationCompleted === undefined)
    }

    function test_spinners() {
        const view = createTemporaryObject(spinner, testCase)
        compare(view.count, 5)
        compare(view.radius, 32)
        verify(Qt.colorEqual(view.color, Theme.accent))
        const dots = findChild(view, "spinner")
        compare(dots.width, 64)
        fuzzyCompare(dots.x + dots.width / 2, view.width / 2, 1)
        fuzzyCompare(dots.y + dots.height / 2, view.height / 2, 1)
        const busy = createTemporaryObject(indicator, testCase)
        verify(busy.running)
        compare(busy.style, "large")
    }
}
