pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The units of a self-paced course: in the enrolled form the notices group first (archived, locked,
// the learning-path sections), then one row per unit. The rules are PrimaryLearnList's. The player and
// the learning-path screen come from the screen registry; each is built only when its link turns on
// and covers the window until it asks to be dismissed.
Item {
    id: root
    objectName: "primaryLearnListView"

    required property CourseDetailViewModel courseDetailVM
    // The feedback state, handed to the player.
    required property FeedbackState feedBackViewModel
    // The learning-path entry's view model, handed to the learning-path screen; may be missing.
    property QtObject learningPathPreviewDetailVm: null
    // True in the enrolled course screen: the notices group shows.
    property bool fromMyCourse: false

    readonly property PrimaryLearnList list: learnList

    // The player or the learning-path screen closed again: the course screen comes back on top (its
    // owner treats this as an appearance and reloads the course).
    signal pushedScreenClosed()

    // True where the list is the page itself (the enrolled course's learn tab): it scrolls, and makes
    // only the unit rows in view, so a course of a hundred units shows as soon as one of five. Inside
    // another page's scrolling (before enrolment) it is as tall as all its rows.
    property bool scrolls: false

    implicitWidth: 375
    implicitHeight: scrolls ? 0 : units.height

    PrimaryLearnList {
        id: learnList
        courseDetailVM: root.courseDetailVM
        fromMyCourse: root.fromMyCourse
        onNavigateChanged: if (!learnList.navigate) root.pushedScreenClosed()
        onIsNavigateChanged: if (!learnList.isNavigate) root.pushedScreenClosed()
    }

    ListView {
        id: units
        objectName: "units"
        width: root.width
        // Not scrolling, it grows to all its rows; a list of no height would make none to grow from.
        height: root.scrolls ? root.height : Math.max(1, topMargin + contentHeight + bottomMargin)
        interactive: root.scrolls
        clip: root.scrolls
        topMargin: notices.height + (root.scrolls ? 16 : 0)
        bottomMargin: root.scrolls ? 16 : 0
        boundsBehavior: Flickable.StopAtBounds
        spacing: 10
        model: learnList
        // No current row: a list gives the keys to its current row whenever that row is made anew (the
        // course loads again when the player or a path closes), which took them from the notice that
        // had them. A row that had the keys and goes with a reload leaves them with the list itself:
        // the open unit's row takes them (see below).
        currentIndex: -1
        // The notices grow when the course loads: a list at its start stays at its start.
        onTopMarginChanged: if (!root.scrolls || (!moving && contentY <= originY)) positionViewAtBeginning()

        // The notices group scrolls with the rows, above the first one: a child of the list's content,
        // in the room its top margin leaves. A ListView keeps the items declared in it as its own
        // children, above its top edge, so the group is put into the content by hand.
        Column {
            id: notices
            parent: units.contentItem
            y: -height
            width: units.width
            spacing: 10
            bottomPadding: learnList.showArchived || learnList.showLocked || learnList.showPrerequisiteSection ||
                           learnList.showLearningPathSection ? 10 : 0

            ArchivedView {
                visible: learnList.showArchived
                width: parent.width
            }
            LockedCourseView {
                visible: learnList.showLocked
                width: parent.width
            }
            LearningPathPrerequisiteSection {
                visible: learnList.showPrerequisiteSection
                width: parent.width
                courseDetailVM: root.courseDetailVM
                onLearningPathChosen: learningPathId => learnList.chooseLearningPath(learningPathId)
            }
            LearningPathSection {
                visible: learnList.showLearningPathSection
                width: parent.width
                courseDetailVM: root.courseDetailVM
                onLearningPathChosen: learningPathId => learnList.chooseLearningPath(learningPathId)
            }
        }

        delegate: PrimaryLearnItemView {
            required property int index
            required property string unitName
            required property bool available
            required property bool completed
            required property int itemCount

            objectName: "unit" + index
            width: units.width
            primaryIndex: index
            name: unitName
            isAvailable: available
            isCompleted: completed
            secondaryCount: itemCount
            list: learnList
            Component.onCompleted: learnList.unitAppeared(index)
        }
    }

    // The keys left with the list itself (the item row that had them went with a reload): the open
    // unit's row takes them, or the first unit's.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            if (root.Window.activeFocusItem === units)
                Qt.callLater(root.keysToOpenUnit)
        }
    }
    function keysToOpenUnit() {
        if (units.Window.activeFocusItem !== units || units.count === 0)
            return
        const open = learnList.selectedPrimaryIndex
        const row = units.itemAtIndex(open >= 0 && open < units.count ? open : 0) as PrimaryLearnItemView
        if (row)
            row.takeKeys()
    }

    // The course player on the chosen item.
    LearnPlayerCover {
        list: learnList
        feedBackViewModel: root.feedBackViewModel
    }

    // The learning path chosen in a section: built from the list's state when its link turns on, and
    // dropped when it turns off.
    Connections {
        target: learnList
        function onIsNavigateChanged() {
            if (learnList.isNavigate) {
                learningPathLoader.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
                    objectName: "learningPathScreen",
                    kind: ScreenKinds.ScreenKind.learningPathData,
                    identifier: String(learnList.itemId ?? 0),
                    arguments: learnList.learningPathArguments(),
                    // The path screen makes its own view model; this one is lent, never an argument,
                    // which the kind does not take (the open was refused: the deleted-path page).
                    lent: root.learningPathPreviewDetailVm
                          ? { learningPathPreviewDetailVm: root.learningPathPreviewDetailVm } : {}
                })
            } else {
                learningPathLoader.source = ""
            }
        }
    }

    Popup {
        id: learningPathCover
        objectName: "learningPathCover"
        // The path takes the keys, as the player does, and gives them back to the notice's row once it
        // closes.
        focus: true
        CoverKeys { popup: learningPathCover }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        visible: learnList.isNavigate

        Loader {
            id: learningPathLoader
            anchors.fill: parent
        }
    }
    Connections {
        target: learningPathLoader.item
        ignoreUnknownSignals: true
        function onDismissRequested() { learnList.isNavigate = false }
    }
}
