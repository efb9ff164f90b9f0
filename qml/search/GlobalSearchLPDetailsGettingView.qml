import QtQuick
import Velmora

// What a learning-path hit opens: it asks for the path on a view model of its own each time it
// appears, and once the path has come shows GlobalSearchLearningPathEnrolledMainView on the app-wide
// view model, starting in the form the path's enrolment says. Until then: the loading animation, the
// failure page (its retry asks again on the loader's own view model), or the deleted, restricted or
// archived page, each with its way back. The two view models stay apart. The rules are
// GlobalSearchLPDetailsGetting's.
FocusScope {
    id: root
    objectName: "globalSearchLPDetailsGettingView"

    property double learningPathId: 0
    // The app-wide path view model, which the detail shows.
    property LearningPathPreviewDetailViewModel sharedViewModel: null
    property var lent: ({})
    readonly property alias rules: rules
    readonly property alias content: content

    signal dismissRequested()

    GlobalSearchLPDetailsGetting {
        id: rules
        learningPathId: root.learningPathId
        onStateChanged: root.showState()
    }
    Component.onCompleted: {
        rules.appear()
        root.showState()
    }
    // On top again (a screen the path's page opened has closed): the loader asks again (what shows
    // stays until the reply), and so does the detail.
    function appear() {
        rules.appear()
        if (root.shownDetail && content.item)
            (content.item as GlobalSearchLearningPathEnrolledMainView).appear()
    }

    property int shownState: -1
    property bool shownDetail: false
    property bool shownNoConnection: false
    function showState() {
        const vm = rules.learningPathPreviewDetailVm
        if (rules.showsDetail) {
            // The detail is made once: later answers of the loader's own view model leave its form.
            if (root.shownDetail)
                return
            root.shownDetail = true
            root.shownState = vm.content
            content.setSource("GlobalSearchLearningPathEnrolledMainView.qml", {
                learningPathPreviewDetailVm: root.sharedViewModel,
                learningPathId: root.learningPathId,
                isEnrolled: rules.startsEnrolled,
                initHasRun: false,
                backBool: false,
                lent: root.lent
            })
            return
        }
        if (vm.content === root.shownState && !root.shownDetail
                && vm.failureIsNoConnection === root.shownNoConnection)
            return
        root.shownDetail = false
        root.shownState = vm.content
        root.shownNoConnection = vm.failureIsNoConnection
        LearningPathHostPages.show(content, vm.content, vm.failureIsNoConnection, false, {})
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }
    Loader {
        id: content
        objectName: "globalSearchPathLoaderContent"
        anchors.fill: parent
        focus: true
    }
    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onDismissRequested() { root.dismissRequested() }
        function onDismiss() { root.dismissRequested() }
        function onScreenClosed() { root.appear() }
        // The failure page's retry, on the loader's own view model.
        function onAction() { rules.retry() }
    }
    CourseBackButton {
        objectName: "globalSearchPathLoaderBack"
        visible: !root.shownDetail
                 && rules.learningPathPreviewDetailVm.content === LearningPathPreviewDetailViewModel.Content.failure
        onTapped: root.dismissRequested()
    }
}
