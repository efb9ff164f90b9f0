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

    implicitWidth: 375
    implicitHeight: column.implicitHeight

    PrimaryLearnList {
        id: learnList
        courseDetailVM: root.courseDetailVM
        fromMyCourse: root.fromMyCourse
        onNavigateChanged: if (!learnList.navigate) root.pushedScreenClosed()
        onIsNavigateChanged: if (!learnList.isNavigate) root.pushedScreenClosed()
    }

    ColumnLayout {
        id: column
        width: root.width
        spacing: 10

        ArchivedView {
            visible: learnList.showArchived
            Layout.fillWidth: true
        }
        LockedCourseView {
            visible: learnList.showLocked
            Layout.fillWidth: true
        }
        LearningPathPrerequisiteSection {
            visible: learnList.showPrerequisiteSection
            Layout.fillWidth: true
            courseDetailVM: root.courseDetailVM
            onLearningPathChosen: learningPathId => learnList.chooseLearningPath(learningPathId)
        }
        LearningPathSection {
            visible: learnList.showLearningPathSection
            Layout.fillWidth: true
            courseDetailVM: root.courseDetailVM
            onLearningPathChosen: learningPathId => learnList.chooseLearningPath(learningPathId)
        }
        Repeater {
            objectName: "units"
            model: learnList

            PrimaryLearnItemView {
                required property int index
                required property string unitName
                required property bool available
                required property bool completed
                required property int itemCount

                objectName: "unit" + index
                Layout.fillWidth: true
                primaryIndex: index
                name: unitName
                isAvailable: available
                isCompleted: completed
                secondaryCount: itemCount
                list: learnList
                Component.onCompleted: learnList.unitAppeared(index)
            }
        }
    }

    // The course player on the chosen item and the learning path chosen in a section: each built from
    // the list's state when its link turns on, and dropped when it turns off.
    Connections {
        target: learnList
        function onNavigateChanged() {
            if (learnList.navigate) {
                playerLoader.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
                    objectName: "playerScreen",
                    kind: ScreenKinds.ScreenKind.container,
                    identifier: String(learnList.selectedSecondaryIndex),
                    arguments: Object.assign(learnList.playerArguments(),
                                             { feedBackViewModel: root.feedBackViewModel })
                })
            } else {
                playerLoader.source = ""
            }
        }
        function onIsNavigateChanged() {
            if (learnList.isNavigate) {
                learningPathLoader.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
                    objectName: "learningPathScreen",
                    kind: ScreenKinds.ScreenKind.learningPathData,
                    identifier: String(learnList.itemId ?? 0),
                    arguments: Object.assign(learnList.learningPathArguments(),
                                             { learningPathPreviewDetailVm: root.learningPathPreviewDetailVm })
                })
            } else {
                learningPathLoader.source = ""
            }
        }
    }

    Popup {
        objectName: "playerCover"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        visible: learnList.navigate

        Loader {
            id: playerLoader
            anchors.fill: parent
        }
    }
    Connections {
        target: playerLoader.item
        ignoreUnknownSignals: true
        function onDismissRequested() { learnList.navigate = false }
    }
    // The player writes the unit it moves to back into the list's (the view model's) index.
    Connections {
        target: playerLoader.item ? (playerLoader.item as ScreenLoader).screen : null
        ignoreUnknownSignals: true
        function onLatestUnitIndexWritten(latestUnitIndex: int) { learnList.selectedPrimaryIndex = latestUnitIndex }
    }

    Popup {
        objectName: "learningPathCover"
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
