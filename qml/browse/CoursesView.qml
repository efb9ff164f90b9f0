import QtQuick
import QtQuick.Controls
import Velmora

// The course list over a CoursesViewModel, on its scroll view (which shows the loading, empty and
// failure pages as the list's state has it). Coming on screen reloads it (CoursesViewRules
// says how) and reloads the learner's permissions. A card's course screen opens over the list and
// the card's course stays with it.
Item {
    id: root
    objectName: "coursesView"

    required property CoursesViewModel viewModel
    // The app-wide main view model: the tab, the to-do category, the reload signal, showOptions.
    property MainViewModel mainViewModel: null
    // The option sheet's state the cards fill.
    property HostState hostState: null
    // The rules; a test or a tour step may hand in its own (another edition, store or clock).
    property CoursesViewRules rules: CoursesViewRules {}
    property PermissionsViewModel permissionsViewmodel: PermissionsViewModel {}
    // Whether coming on screen loads the list (a tour step shows a state it set up).
    property bool loadsOnAppear: true
    readonly property int mainTabBarItem: root.mainViewModel ? root.mainViewModel.selectedMainTabBarItem : 2
    // The course screen open over the list, while one is.
    readonly property alias openedCourse: courseScreen.item

    Binding { target: root.rules; property: "viewModel"; value: root.viewModel }
    Binding { target: root.rules; property: "mainTabBarItem"; value: root.mainTabBarItem }
    Binding {
        target: root.rules
        property: "myCoursesCategory"
        value: root.mainViewModel ? root.mainViewModel.selectedMyCoursesCategory : 0
    }

    function appear() {
        if (!root.loadsOnAppear)
            return
        root.rules.appear()
        root.permissionsViewmodel.getPermissions()
    }

    function openCourse(kind, args, cardModel) {
        courseScreen.cardModel = cardModel
        courseScreen.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
            objectName: "courseScreen",
            kind: kind,
            arguments: args,
            focus: true
        })
        coursePopup.open()
    }

    function closeCourse() {
        coursePopup.close()
        courseScreen.source = ""
        if (courseScreen.cardModel)
            courseScreen.cardModel.isDetailActive = false
        courseScreen.cardModel = null
    }

    Component.onCompleted: root.appear()
    Component.onDestruction: root.rules.disappear()
    onVisibleChanged: if (visible) root.appear(); else root.rules.disappear()

    Connections {
        target: root.mainViewModel
        function onRefreshPageAsAgainClicked() { root.rules.reloadSignal() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    CoursesScrollView {
        id: scroll
        anchors.fill: parent
        viewModel: root.viewModel
        rules: root.rules
        mainTabBarItem: root.mainTabBarItem
        mainViewModel: root.mainViewModel
        hostState: root.hostState
        onOpenRequested: (kind, args, cardModel) => root.openCourse(kind, args, cardModel)
    }

    Popup {
        id: coursePopup
        objectName: "courseCover"
        // The covering screen takes the keys (Escape, Tab), not the page beneath it.
        focus: true
        CoverKeys { popup: coursePopup }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        // The screen shown is the loader's focus item (`focus: true` as it is made): the keys the cover
        // takes as it opens go on into the screen, down to its own focus item, so its Escape works at
        // once; once it closes they go back to the card that opened it (CoverKeys).
        Loader {
            id: courseScreen
            property CourseItemViewModel cardModel: null
            anchors.fill: parent
            focus: true
        }
        Connections {
            target: courseScreen.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.closeCourse() }
        }
    }
}
