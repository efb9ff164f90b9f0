pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The to-do tab: the search bar of the selected kind and the kind strip over the selected kind's tab,
// the floating add button with its dimming overlay, and the success toasts. The screen owns its to-do
// model (the selected kind and one loader per kind); leaving the tab discards it. Each time it comes
// on screen the browse filters are cleared, and the first time the to-do filter is reset
// (MyTodoMainRules). The cards write the host's option flags; the host presents the panels.
FocusScope {
    id: root
    objectName: "myTodoMainView"

    required property HostState hostState
    required property MainViewModel mainViewModel
    required property FilterSearchViewModel todoFilterSearchVm
    required property DeleteTodoViewModel deleteTodoViewModel
    property TodoDetailsViewModel todoActivityDetailVm: null
    property QtObject feedBackViewModel: null
    property LastCourseViewModel lastCourseVM: null
    property TodoAddActivityViewmodel todoAddActivityVM: null
    property TodoAddCourseViewModel todoAddCourseVM: null
    property TodoKnowledgeAreaTagViewModal todoTagsVM: null
    // Whether coming on screen runs the appearance and loads (a tour step shows a state it set up).
    property bool loadsOnAppear: true
    // The add button's menu is open.
    property bool showPopUp: false

    readonly property ToDoMainViewModel todoMainViewModel: todoMain
    readonly property TodoToasts toasts: todoToasts
    readonly property string selectedKind: todoMain.selectedMyToDoType
    readonly property TodoListingViewModel selectedLoader: todoMain.loaderFor(selectedKind)
    // What the screens this one opens are lent.
    readonly property var lent: ({
        hostState: root.hostState,
        mainViewModel: root.mainViewModel,
        todoFilterSearchVm: root.todoFilterSearchVm,
        filterSearchViewModel: root.todoFilterSearchVm,
        deleteTodoViewModel: root.deleteTodoViewModel,
        todoActivityDetailVm: root.todoActivityDetailVm,
        feedBackViewModel: root.feedBackViewModel,
        lastCourseVM: root.lastCourseVM,
        todoAddActivityVM: root.todoAddActivityVM,
        todoAddCourseVM: root.todoAddCourseVM,
        todoTagsVM: root.todoTagsVM,
        todoMainViewModel: todoMain
    })

    // The registered search bar and add button, as their own screens (their types are theirs).
    readonly property var searchScreen: searchBar.screen
    readonly property var popUpScreen: popUpButton.screen

    ToDoMainViewModel { id: todoMain }

    MyTodoMainRules {
        id: rules
        todoMainViewModel: todoMain
        filterSearchViewmodel: root.todoFilterSearchVm
    }

    TodoToasts {
        id: todoToasts
        todoAddActivityVM: root.todoAddActivityVM
        addTodoCourseVM: root.todoAddCourseVM
        deleteTodoVM: root.deleteTodoViewModel
        onRaised: function(toast) {
            const banner = toastRepeater.itemAt(toast) as ToastAlert
            if (banner)
                banner.restart()
        }
    }

    TodoCategorySelecterModel {
        id: kinds
        selectedCategory: todoMain.selectedMyToDoType
        onSelectedCategoryChanged: todoMain.selectedMyToDoType = selectedCategory
    }

    // The screen has run its appearance: only then does the tab come, so that it loads with the filter
    // the appearance reset.
    property bool appeared: false

    function appear() {
        if (root.loadsOnAppear)
            rules.appear()
    }
    Component.onCompleted: {
        root.appear()
        root.appeared = true
    }

    Keys.onEscapePressed: function(event) {
        if (root.showPopUp) {
            root.showPopUp = false
            event.accepted = true
        } else {
            event.accepted = false
        }
    }

    Column {
        id: column
        anchors.fill: parent
        spacing: 0

        Rectangle {
            id: header
            objectName: "todoHeader"
            z: 1
            width: parent.width
            height: headerColumn.implicitHeight
            color: Theme.base0

            Column {
                id: headerColumn
                width: parent.width
                ScreenLoader {
                    id: searchBar
                    objectName: "todoSearchBar"
                    width: parent.width
                    height: visible ? 76 : 0
                    visible: ScreenRegistry.isRegistered(ScreenKinds.ScreenKind.todoSearchViewWithFilter)
                    canGoBack: false
                    kind: visible ? ScreenKinds.ScreenKind.myTodoSearch : -1
                    arguments: BrowseScreens.todoSearch({
                        snippetID: root.hostState ? root.hostState.snipID : 0,
                        type: root.hostState ? root.hostState.type : "",
                        showOptions: root.hostState ? root.hostState.showOptions : false,
                        hideReport: root.hostState ? root.hostState.hideReport : false,
                        showPopUp: false,
                        showFilterSheet: root.hostState ? root.hostState.showFilterSheet : false
                    }, TodoScreens.searchWithFilter(root.selectedLoader, todoMain, root.todoFilterSearchVm))
                    onScreenChanged: todoMain.clearOtherSearchTexts(root.selectedKind)
                    Connections {
                        target: searchBar.screen
                        ignoreUnknownSignals: true
                        function onShowFilterSheetChanged() {
                            root.hostState.showFilterSheet = root.searchScreen.showFilterSheet
                        }
                    }
                    // The sheet closed by the host (Apply, Cancel, the backdrop): the search bar's copy
                    // follows, so its next tap opens the sheet again.
                    Connections {
                        target: root.hostState
                        function onShowFilterSheetChanged() {
                            if (root.searchScreen && root.searchScreen.showFilterSheet !== root.hostState.showFilterSheet)
                                root.searchScreen.showFilterSheet = root.hostState.showFilterSheet
                        }
                    }
                }
                TodoCategorySelecter {
                    objectName: "kindStrip"
                    width: parent.width
                    height: 44
                    selecter: kinds
                }
            }
            // The header's shadow over the list.
            Rectangle {
                anchors.top: parent.bottom
                width: parent.width
                height: 5
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.named("Shadow") }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
        }

        // The selected kind's tab, made afresh when the kind changes: the All tab, or the kind tab
        // frame over the kind's loader.
        Item {
            id: tabArea
            objectName: "kindTab"
            width: parent.width
            height: parent.height - header.height
            Repeater {
                model: root.appeared && root.selectedKind === "all" ? [root.selectedKind] : []
                delegate: ToDoAllMainView {
                    required property string modelData
                    width: tabArea.width
                    height: tabArea.height
                    allViewModel: todoMain.loaderFor(modelData)
                    filterSearchViewModel: root.todoFilterSearchVm
                    toDoMainViewModel: todoMain
                    addtoDoViewModel: root.todoAddCourseVM
                    todoAddActivityVM: root.todoAddActivityVM
                    deleteTodoVM: root.deleteTodoViewModel
                    hostState: root.hostState
                    lastCourseVM: root.lastCourseVM
                    lent: root.lent
                    loadsOnAppear: root.loadsOnAppear
                    floatingReach: addButton.anchors.bottomMargin + addButton.height
                    Component.onCompleted: todoMain.clearOtherSearchTexts(modelData)
                }
            }
            Repeater {
                model: root.appeared && root.selectedKind !== "all" ? [root.selectedKind] : []
                delegate: TodoKindTabView {
                    required property string modelData
                    width: tabArea.width
                    height: tabArea.height
                    kind: modelData
                    toDoViewModel: todoMain.loaderFor(modelData)
                    filterSearchViewModel: root.todoFilterSearchVm
                    toDoMainViewModel: todoMain
                    addtoDoViewModel: root.todoAddCourseVM
                    todoAddActivityVM: root.todoAddActivityVM
                    deleteTodoVM: root.deleteTodoViewModel
                    hostState: root.hostState
                    lastCourseVM: root.lastCourseVM
                    lent: root.lent
                    loadsOnAppear: root.loadsOnAppear
                    floatingReach: addButton.anchors.bottomMargin + addButton.height
                    Component.onCompleted: todoMain.clearOtherSearchTexts(modelData)
                }
            }
        }
    }

    // The add menu's dimming: a tap or Escape closes the menu.
    Rectangle {
        id: overlay
        objectName: "addOverlay"
        anchors.fill: parent
        visible: root.showPopUp
        color: Theme.named("base0Blur")
        focus: visible
        onVisibleChanged: if (visible) overlay.forceActiveFocus()
        Keys.onEscapePressed: root.showPopUp = false
        MouseArea {
            anchors.fill: parent
            onClicked: root.showPopUp = false
        }
    }

    // The floating add button: the add forms' own control once their issue registers it; until then a
    // plain "+" that opens and closes the menu state.
    Item {
        id: addButton
        objectName: "addButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16 - 1
        anchors.bottomMargin: 16 + 30
        width: 56
        height: 56
        readonly property bool formsRegistered: ScreenRegistry.isRegistered(ScreenKinds.ScreenKind.todoPopUpButton)

        ScreenLoader {
            id: popUpButton
            anchors.fill: parent
            visible: addButton.formsRegistered
            canGoBack: false
            readonly property var open: TodoScreens.popUpButton(root.showPopUp)
            kind: addButton.formsRegistered ? popUpButton.open.kind : -1
            arguments: popUpButton.open.arguments
            lent: root.lent
        }
        Binding {
            target: popUpButton.screen
            when: popUpButton.screen !== null
            property: "showPopUp"
            value: root.showPopUp
        }
        Connections {
            target: popUpButton.screen
            ignoreUnknownSignals: true
            function onShowPopUpChanged() {
                root.showPopUp = root.popUpScreen.showPopUp
            }
        }
        Rectangle {
            objectName: "plainAddButton"
            anchors.fill: parent
            visible: !addButton.formsRegistered
            radius: width / 2
            color: Theme.primary
            activeFocusOnTab: visible
            Accessible.role: Accessible.Button
            //% "Add a to-do"
            Accessible.name: qsTrId("addTodo")
            Accessible.onPressAction: root.showPopUp = !root.showPopUp
            Keys.onReturnPressed: root.showPopUp = !root.showPopUp
            Keys.onEnterPressed: root.showPopUp = !root.showPopUp
            Keys.onSpacePressed: root.showPopUp = !root.showPopUp
            // The plus drawn as two bars: a sign, not a text to translate.
            Rectangle {
                anchors.centerIn: parent
                width: 20
                height: 2.5
                radius: 1
                color: Theme.neutralsBase0
            }
            Rectangle {
                anchors.centerIn: parent
                width: 2.5
                height: 20
                radius: 1
                color: Theme.neutralsBase0
            }
            FocusRing { shown: parent.activeFocus; cornerRadius: parent.radius }
            MouseArea {
                anchors.fill: parent
                onClicked: root.showPopUp = !root.showPopUp
            }
        }
    }

    // The success toasts, in the order they are attached; a success that arrives while its toast
    // shows starts its time again.
    Column {
        objectName: "todoToasts"
        anchors.top: parent.top
        anchors.topMargin: 48
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Repeater {
            id: toastRepeater
            model: [
                //% "Course to-do updated"
                { flag: "showEditCourseToast", key: qsTrId("editTodoCourseToast") },
                //% "Activity to-do added"
                { flag: "showAddActivityToast", key: qsTrId("addActivityToast") },
                //% "Activity to-do updated"
                { flag: "editActivityToast", key: qsTrId("editActivityToast") },
                //% "Activity to-do deleted"
                { flag: "showActivityDeleteToast", key: qsTrId("deleteActivity") },
                //% "Course to-do deleted"
                { flag: "showDeleteToast", key: qsTrId("deleteCourseToast") },
                //% "Course to-do added"
                { flag: "addCourseToast", key: qsTrId("addTodoCourseToast") }
            ]
            delegate: ToastAlert {
                required property int index
                required property var modelData
                objectName: modelData.flag
                kind: "success"
                text: modelData.key
                duration: 2000
                isPresented: todoToasts[modelData.flag]
                onDismissed: todoToasts.dismissed(index)
            }
        }
        ToastAlert {
            objectName: "showCopyToast"
            kind: "success"
            // Shown as written in every language.
            text: "Copied to clipboard"
            duration: 2000
            isPresented: root.hostState !== null && root.hostState.showCopyToast
            onDismissed: if (root.hostState) root.hostState.showCopyToast = false
        }
    }
}
