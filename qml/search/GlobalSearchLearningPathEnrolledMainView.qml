import QtQuick
import Velmora

// A learning path opened from the search, on the app-wide path view model: the enrolled page or the
// preview page as `isEnrolled` says (its first value the loader's), following the learner's enrolment
// and leave; each time it appears it shows loading and asks for the path again. The shared view model's
// state shows through the path pages' one mapping: the loading animation, the failure page (its retry
// asks again), the deleted, restricted or archived page with its way back, or the page. The loading
// animation covers the page while an enrolment or a leave is out, and while the path is asked for again
// with the page on screen (the page stays beneath, keeping its tab and its scroll). A screen the page
// opened (an item's, the certificate viewer) closing is passed on (`screenClosed`): the loader, on top
// again, then makes both appear. The rules are GlobalSearchLPEnrolledDetail's.
Item {
    id: root
    objectName: "globalSearchLearningPathEnrolledMainView"

    // The app-wide path view model.
    property LearningPathPreviewDetailViewModel learningPathPreviewDetailVm: null
    property double learningPathId: 0
    // The form to start in (the loader's path said whether the learner is enrolled).
    property bool isEnrolled: false
    property bool initHasRun: false
    // Handed to the enrolled page; the loader's is a constant false, so writes go nowhere.
    property bool backBool: false
    property var lent: ({})
    // Whether appearing asks for the path (the tour shows a state set by hand).
    property bool loadsOnAppear: true
    readonly property alias rules: rules
    readonly property alias content: content

    signal dismissRequested()
    signal screenClosed()

    GlobalSearchLPEnrolledDetail {
        id: rules
        learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
        learningPathId: root.learningPathId
        onPageChanged: root.showPage()
    }
    Component.onCompleted: {
        rules.isEnrolled = root.isEnrolled
        if (root.loadsOnAppear)
            rules.appear()
        root.initHasRun = rules.initHasRun
        root.showPage()
    }
    // On top again after a screen it opened: the path again.
    function appear() {
        if (root.loadsOnAppear)
            rules.appear()
    }

    property string shownPage: ""
    property bool shownNoConnection: false
    function showsPage(): bool {
        return (root.shownPage === "enrolled" || root.shownPage === "preview") && content.item !== null
    }
    function showPage() {
        const vm = root.learningPathPreviewDetailVm
        if (vm === null)
            return
        const page = rules.page
        const noConnection = vm.failureIsNoConnection
        if ((page === "enrolled" || page === "preview") && page === root.shownPage && content.item) {
            // A new record for the page on screen: the page keeps its tab, its scroll and its flags.
            content.item.learningPathPreviewData = vm.learningPathPreviewData
            return
        }
        if (page === "loading" && root.showsPage()) {
            // Asked again with a page on screen: the loading animation covers it until the path comes,
            // so the page keeps its tab and its scroll.
            return
        }
        if (page === root.shownPage && noConnection === root.shownNoConnection)
            return
        root.shownPage = page
        root.shownNoConnection = noConnection
        LearningPathHostPages.show(content, vm.content, noConnection, rules.isEnrolled, {
            learningPathPreviewDetailVm: vm,
            learningPathPreviewData: vm.learningPathPreviewData,
            lent: root.lent
        })
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0

        Loader {
            id: content
            objectName: "globalSearchPathContent"
            anchors.fill: parent
            focus: true
        }
        Connections {
            target: content.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.dismissRequested() }
            function onDismiss() { root.dismissRequested() }
            function onScreenClosed() { root.screenClosed() }
            // The failure page's retry, in either form.
            function onAction() { rules.retry() }
        }
        CourseBackButton {
            objectName: "globalSearchPathBack"
            visible: rules.page === "failure"
            onTapped: root.dismissRequested()
        }
        LoadingAnimationView {
            objectName: "globalSearchPathBusy"
            anchors.fill: parent
            visible: root.learningPathPreviewDetailVm !== null
                     && (root.learningPathPreviewDetailVm.isLoading || rules.page === "loading" && root.showsPage())
        }
    }
}
