pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The All tab: the loading animation, the list, the completed to-dos (while the status filter is
// "completed"), the empty screen or the error screen with a retry, by the loader's state; guarded
// against captures when the server asks for it. It loads when it comes on screen (also back from a
// screen it opened), when a filter or search is applied, and after a to-do was added, edited or
// deleted (TodoAllTabRules).
Rectangle {
    id: root
    objectName: "toDoAllMainView"

    required property TodoListingViewModel allViewModel
    required property FilterSearchViewModel filterSearchViewModel
    property ToDoMainViewModel toDoMainViewModel: null
    property TodoAddCourseViewModel addtoDoViewModel: null
    property TodoAddActivityViewmodel todoAddActivityVM: null
    property DeleteTodoViewModel deleteTodoVM: null
    property HostState hostState: null
    property LastCourseViewModel lastCourseVM: null
    property var lent: ({})
    // Whether coming on screen loads the list (a tour step shows a state it set up).
    property bool loadsOnAppear: true
    // How far up from the tab's bottom the screen's floating add button reaches: the error page's
    // retry stays above it.
    property real floatingReach: 0
    readonly property TodoAllTabRules rules: tabRules

    color: Theme.base0

    TodoAllTabRules {
        id: tabRules
        allViewModel: root.allViewModel
        filterSearchViewModel: root.filterSearchViewModel
        toDoMainViewModel: root.toDoMainViewModel
        addtoDoViewModel: root.addtoDoViewModel
        todoAddActivityVM: root.todoAddActivityVM
        deleteTodoVM: root.deleteTodoVM
    }

    function appear() {
        if (root.loadsOnAppear)
            tabRules.appear()
    }
    Component.onCompleted: root.appear()

    HideWithScreenshot {
        objectName: "captureGuard"
        anchors.fill: parent
        protect: MediaRules.preventScreenshotScreenrecord()
        isAlertNeeded: true

        Item {
            width: root.width
            height: root.height

            // The pages in place of the list are made only while shown (Repeaters: Qt 6.4 refuses a
            // Loader's bound component here).
            Repeater {
                model: tabRules.content === "loading" ? 1 : 0
                delegate: LoadingAnimationView {
                    objectName: "todoLoading"
                    anchors.fill: parent
                    loadingText: ""
                }
            }
            // The list is made afresh each time the tab shows it, and laid out as soon as it is made (see
            // TodoAllView).
            Repeater {
                objectName: "todoListHolder"
                model: tabRules.content === "list" ? 1 : 0
                onItemAdded: (index, item) => (item as TodoAllView).layOutNow()
                delegate: TodoAllView {
                    width: root.width
                    height: root.height
                    allViewModel: root.allViewModel
                    filterSearchViewModel: root.filterSearchViewModel
                    hostState: root.hostState
                    lastCourseVM: root.lastCourseVM
                    lent: root.lent
                    onReturned: root.appear()
                }
            }
            Repeater {
                model: tabRules.content === "completed" ? 1 : 0
                delegate: ScreenLoader {
                    objectName: "todoFilterAll"
                    anchors.fill: parent
                    kind: ScreenKinds.ScreenKind.todoFilterAll
                    canGoBack: false
                    arguments: TodoScreens.filterAll(root.allViewModel, root.filterSearchViewModel)
                    lent: root.lent
                }
            }
            Repeater {
                model: tabRules.content === "failure" ? 1 : 0
                delegate: ErrorView {
                    objectName: "todoError"
                    heading: tabRules.failureHeading
                    anchors.fill: parent
                    anchors.bottomMargin: Math.max(26, root.floatingReach - 8)
                    onAction: tabRules.retry()
                }
            }
            Repeater {
                model: tabRules.content === "noData" ? 1 : 0
                delegate: EmptyDataErrorView {
                    objectName: "todoEmpty"
                    anchors.fill: parent
                    //% "No to-dos found"
                    heading: qsTrId("noTodoFound")
                }
            }
        }
    }
}
