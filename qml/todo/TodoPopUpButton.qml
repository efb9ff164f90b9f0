import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The to-do tab's add menu (registry kind `todoPopUpButton`): the round "+" and, while `showPopUp`,
// the entries to add a course and an activity to-do over the close button, for every learner. The menu
// opens and closes on a critically damped 0.5 s spring. Each entry presents its form in its add mode as
// a full-screen cover over the app, handed the add menu's placeholder record; the cover closes when the
// form asks (a form that added closes the menu too). The to-do screen owns the flag and the dimming.
Item {
    id: root
    objectName: "todoPopUpButton"

    property bool showPopUp: false
    property TodoAddActivityViewmodel todoAddActivityVM: null
    property TodoAddCourseViewModel todoAddCourseVM: null
    property TodoKnowledgeAreaTagViewModal todoTagsVM: null
    property QtObject coursesViewModel: null
    property bool isAddCourse: false
    property bool isAddActivity: false
    readonly property alias menu: menu
    readonly property var form: root.isAddCourse ? courseScreen.screen : activityScreen.screen
    readonly property var formsLent: ({
        todoAddActivityVM: root.todoAddActivityVM,
        todoTagsVM: root.todoTagsVM,
        todoAddCourseVM: root.todoAddCourseVM,
        coursesViewModel: root.coursesViewModel
    })
    // While the menu is still on its way.
    readonly property bool settling: motion.running

    implicitWidth: 56
    implicitHeight: 56

    SheetSpring {
        id: spring
        response: 0.5
        dampingFraction: 1.0
    }
    // How far the menu is open, 0 to 1, on the spring.
    property real openness: root.showPopUp ? 1 : 0
    property real elapsedMs: Infinity
    property real startOpenness: 0
    readonly property real shownOpenness: root.startOpenness
                                          + (root.openness - root.startOpenness) * spring.progressAt(root.elapsedMs)
    NumberAnimation {
        id: motion
        target: root
        property: "elapsedMs"
        from: 0
    }
    onShowPopUpChanged: {
        root.startOpenness = motion.running ? root.shownOpenness : 1 - root.openness
        motion.stop()
        motion.to = spring.durationMs
        motion.duration = spring.durationMs
        root.elapsedMs = 0
        motion.start()
        if (root.showPopUp)
            addCourseEntry.forceActiveFocus()
    }

    // The "+" while the menu is closed.
    Rectangle {
        id: plus
        objectName: "addTodoButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 50
        height: 50
        radius: 20
        color: Theme.primary
        visible: root.shownOpenness < 1
        opacity: 1 - root.shownOpenness
        activeFocusOnTab: !root.showPopUp
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("addTodo")
        Accessible.onPressAction: root.showPopUp = true
        Keys.onReturnPressed: root.showPopUp = true
        Keys.onEnterPressed: root.showPopUp = true
        Keys.onSpacePressed: root.showPopUp = true
        AssetImage {
            anchors.centerIn: parent
            width: 30
            height: 30
            name: "addTodo"
            template: true
            tint: Theme.base0
        }
        MouseArea {
            anchors.fill: parent
            enabled: !root.showPopUp
            onClicked: root.showPopUp = true
        }
        FocusRing { shown: plus.activeFocus; cornerRadius: plus.radius }
    }

    // The open menu, growing up and to the left from the button's corner.
    ColumnLayout {
        id: menu
        objectName: "addMenu"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.bottom: parent.bottom
        spacing: 16
        visible: root.shownOpenness > 0
        opacity: root.shownOpenness
        transform: Translate { y: (1 - root.shownOpenness) * 40 }
        ActivityButton {
            id: addCourseEntry
            objectName: "addCourseEntry"
            Layout.alignment: Qt.AlignRight
            enabled: root.showPopUp
            activityName: qsTrId("addCourse")
            activityImage: "addCourse"
            onAction: root.isAddCourse = !root.isAddCourse
        }
        ActivityButton {
            objectName: "addActivityEntry"
            Layout.alignment: Qt.AlignRight
            enabled: root.showPopUp
            activityName: qsTrId("addActivity")
            activityImage: "addActivity"
            onAction: root.isAddActivity = !root.isAddActivity
        }
        ActivityCloseButton {
            objectName: "closeMenuButton"
            Layout.alignment: Qt.AlignRight
            enabled: root.showPopUp
            onAction: root.showPopUp = false
        }
    }
    Keys.onEscapePressed: function(event) {
        if (root.showPopUp) {
            root.showPopUp = false
            event.accepted = true
        } else {
            event.accepted = false
        }
    }

    // The forms, each as a cover over the whole app.
    Popup {
        id: cover
        objectName: "formCover"
        focus: true
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: root.isAddCourse || root.isAddActivity
        // One loader a form, each with its own kind and arguments, so that neither is made with the
        // other's.
        ScreenLoader {
            id: courseScreen
            objectName: "courseFormLoader"
            anchors.fill: parent
            visible: root.isAddCourse
            readonly property var open: TodoScreens.addCourse(TodoScreens.placeholderDetails(), false, root.showPopUp)
            kind: root.isAddCourse ? courseScreen.open.kind : -1
            arguments: courseScreen.open.arguments
            lent: root.formsLent
            onDismissRequested: root.closeForm()
        }
        ScreenLoader {
            id: activityScreen
            objectName: "activityFormLoader"
            anchors.fill: parent
            visible: root.isAddActivity
            readonly property var open: TodoScreens.addActivity(undefined, TodoScreens.placeholderDetails(), false,
                                                                false, root.showPopUp)
            kind: root.isAddActivity ? activityScreen.open.kind : -1
            arguments: activityScreen.open.arguments
            lent: root.formsLent
            onDismissRequested: root.closeForm()
        }
        // A form that added closes the menu with it.
        Connections {
            target: root.form
            ignoreUnknownSignals: true
            function onShowPopUpChanged() {
                if (!root.form.showPopUp)
                    root.showPopUp = false
            }
        }
    }
    function closeForm() {
        root.isAddCourse = false
        root.isAddActivity = false
    }
}
