import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The top bar of the home and journal tabs. What stands where for the selected tab, the badge and
// what each tap does are CourseListNavigationBarModel's rules; this file only lays them out.
// displayItem and showAlert are the host's: bind them both ways. The item-option values are passed
// through to the embedded course search and never read here.
Rectangle {
    id: root
    objectName: "courseListNavigationBar"

    required property MainViewModel viewModel
    // The text on the left of the journal tab.
    property string title
    property int displayItem: -1
    property bool showAlert: false
    // Where the profile screen is pushed; without one, on the stack the bar sits in (if any).
    property StackView stack: null
    // The rules; a scene may hand in its own (a tour's edition or learner).
    property CourseListNavigationBarModel bar: CourseListNavigationBarModel {}

    property int snippetID: 0
    property bool showOptions: false
    property string type
    property bool hideReport: false
    property bool showJournalSheet: false
    property bool hideAssignAsTodo: false
    property bool isCourse: false
    property bool isEvent: false
    property bool isSnippet: false
    property string imageUrl
    property string courseName

    readonly property var rightElements: root.bar.rightElements
    // The profile screen this bar pushed, while it is on the stack.
    property ScreenLoader profilePage: null

    // Without a stack of its own, the bar pushes on the navigation stack it sits in (the host's, under
    // the tab screens).
    function enclosingStack(): StackView {
        for (let at = root.parent; at; at = at.parent) {
            if (at instanceof StackView)
                return at
        }
        return null
    }

    color: Theme.base0
    implicitHeight: Math.max(72, row.implicitHeight)
    implicitWidth: row.implicitWidth

    Component.onCompleted: {
        root.bar.viewModel = root.viewModel
        root.bar.displayItem = root.displayItem
        root.bar.showAlert = root.showAlert
    }
    onViewModelChanged: root.bar.viewModel = root.viewModel
    onDisplayItemChanged: root.bar.displayItem = root.displayItem
    onShowAlertChanged: root.bar.showAlert = root.showAlert

    function loadCourseSearch() {
        if (!courseSearch.active)
            return
        courseSearch.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
            kind: ScreenKinds.ScreenKind.allCoursesSearch,
            arguments: BrowseScreens.courseSearch(root.viewModel, root.viewModel.recentCoursesViewModel, {
                snippetID: root.snippetID,
                showOptions: root.showOptions,
                type: root.type,
                hideReport: root.hideReport,
                showJournalSheet: root.showJournalSheet,
                hideAssignAsTodo: root.hideAssignAsTodo,
                isCourse: root.isCourse,
                isEvent: root.isEvent,
                isSnippet: root.isSnippet,
                imageUrl: root.imageUrl,
                courseName: root.courseName
            })
        })
    }

    Connections {
        target: root.bar
        function onDisplayItemChanged() { root.displayItem = root.bar.displayItem }
        function onShowAlertChanged() { root.showAlert = root.bar.showAlert }
        // The profile screen goes on the stack once per set edge and comes off when the flag drops.
        function onNavigateChanged() {
            const stack = root.stack ?? root.enclosingStack()
            if (!stack)
                return
            if (root.bar.navigate) {
                root.profilePage = stack.push(Qt.resolvedUrl("ScreenLoader.qml"), {
                    objectName: "profilePage",
                    kind: ScreenKinds.ScreenKind.profileContent
                })
                root.profilePage.dismissRequested.connect(() => { root.bar.navigate = false })
            } else if (root.profilePage) {
                if (stack.currentItem === root.profilePage)
                    stack.pop()
                root.profilePage = null
            }
        }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0

        Text {
            objectName: "barTitle"
            textFormat: Text.PlainText
            visible: root.bar.leftElement === "title"
            Layout.margins: 16
            text: root.title
            font: TextStyle.heading3
            color: Theme.neutralsBase1
        }
        AssetImage {
            objectName: "nameImage"
            visible: root.bar.leftElement === "nameImage"
            Layout.leftMargin: 16
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            Layout.preferredWidth: 150
            Layout.preferredHeight: 40
            name: "brantholmName"
            fillMode: Image.PreserveAspectFit
        }
        Item { Layout.fillWidth: true; Layout.preferredWidth: 0 }

        RowLayout {
            objectName: "rightCluster"
            spacing: 20
            Layout.rightMargin: 16

            // The bar's icons are buttons of the keyboard too (TopBarButton): Tab stops, pressed with
            // Space, Enter or Return, with the focus ring.
            TopBarButton {
                objectName: "searchButton"
                visible: root.rightElements.indexOf("searchButton") >= 0
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                //% "Search"
                accessibleName: qsTrId("search")
                onTapped: root.bar.toggleGlobalSearch()
                AssetImage {
                    anchors.fill: parent
                    name: "searchIcon"
                    template: true
                    tint: Theme.neutralsBase1
                }
            }
            TopBarButton {
                objectName: "courseSearchButton"
                visible: root.rightElements.indexOf("courseSearchButton") >= 0
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                accessibleName: qsTrId("searchCourses")
                onTapped: root.bar.showCourseSearch()
                AssetImage {
                    anchors.fill: parent
                    anchors.margins: 8
                    name: "searchIcon"
                    template: true
                    tint: Theme.primary
                }
            }
            Loader {
                id: courseSearch
                objectName: "courseSearch"
                active: root.rightElements.indexOf("courseSearch") >= 0
                visible: active
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                clip: true
                // Built only while shown, with the values the search takes.
                onActiveChanged: root.loadCourseSearch()
                Component.onCompleted: root.loadCourseSearch()
            }
            TopBarButton {
                objectName: "bell"
                visible: root.rightElements.indexOf("bell") >= 0
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                accessibleName: qsTrId("viewAnnouncements")
                onTapped: root.bar.openAnnouncements()

                AssetImage {
                    anchors.fill: parent
                    name: "notification_bell"
                    template: true
                    tint: Theme.neutralsBase1
                    fillMode: Image.PreserveAspectFit
                }
                Rectangle {
                    objectName: "unseenBadge"
                    visible: root.bar.badgeText !== ""
                    // 15 points right of and above the bell's centre; the text may grow past the circle.
                    x: parent.width / 2 + 15 - width / 2
                    y: parent.height / 2 - 15 - height / 2
                    width: 20
                    height: 20
                    radius: 10
                    color: Theme.priorityHigh
                    Text {
                        objectName: "unseenCount"
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: root.bar.badgeText
                        font: TextStyle.captionRegular12
                        color: Theme.base0
                    }
                }
            }
            TopBarButton {
                objectName: "profileButton"
                visible: root.rightElements.indexOf("profileButton") >= 0
                implicitWidth: profilePicture.implicitWidth
                implicitHeight: profilePicture.implicitHeight
                accessibleName: qsTrId("profile")
                onTapped: root.bar.openProfile()
                NetworkImage {
                    id: profilePicture
                    objectName: "profilePicture"
                    anchors.fill: parent
                    url: root.bar.userImage
                }
            }
        }
    }
}
