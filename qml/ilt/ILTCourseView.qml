import QtQuick
import QtQuick.Controls
import Velmora

// The Browse tab's instructor-led category over the root's InstructorLedCourseViewModel, on its scroll
// view (which shows the loading, empty and failure pages as the list's state has it).
// Coming on screen loads it (ILTCourseViewRules says how). A card's entry opens over the list, once,
// and its card may open it again once it is dismissed.
Item {
    id: root
    objectName: "iltCourseView"

    required property InstructorLedCourseViewModel viewModel
    property HostState hostState: null
    property MainViewModel mainViewModel: null
    property ILTCourseViewRules rules: ILTCourseViewRules {}
    // Whether coming on screen loads the list (a tour step shows a state it set up).
    property bool loadsOnAppear: true
    readonly property alias openedCourse: courseScreen.item

    signal dismissRequested()

    Binding { target: root.rules; property: "viewModel"; value: root.viewModel }

    function appear() {
        if (root.loadsOnAppear)
            root.rules.appear()
    }

    function openCourse(kind, args, cardModel) {
        courseScreen.cardModel = cardModel
        courseScreen.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
            objectName: "iltEntryScreen",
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
    onVisibleChanged: if (visible) root.appear()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    ILTCourseScrollView {
        anchors.fill: parent
        viewModel: root.viewModel
        rules: root.rules
        hostState: root.hostState
        mainViewModel: root.mainViewModel
        onOpenRequested: (kind, args, cardModel) => root.openCourse(kind, args, cardModel)
    }

    Popup {
        id: coursePopup
        objectName: "iltCourseCover"
        // The covering screen takes the keys (Escape, Tab), not the page beneath it; once it closes
        // they go back to the card that opened it.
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
        // The screen shown is the loader's focus item (`focus: true` as it is made), so the keys go on
        // into it as the cover opens.
        Loader {
            id: courseScreen
            property ILTBrowseCardModel cardModel: null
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
