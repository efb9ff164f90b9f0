import QtQuick
import QtQuick.Layouts
import Velmora

// The course search screen: the search header over the course list, both over one CoursesViewModel.
// The home screen pushes it (over its course list) and the to-do tab's top bar embeds it (over the
// main view model's recent courses). Its back button clears the flag of its presentation and asks
// the owner to close it.
Item {
    id: root
    objectName: "allCoursesSearch"

    required property CoursesViewModel coursesViewModel
    property MainViewModel viewModel: null
    property HostState hostState: null
    // The option sheet's values a presenting screen hands down; the cards fill hostState.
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
    // The top safe-area inset.
    property real topInset: 0
    // Whether the list loads as it comes on screen (a tour step shows a state it set up).
    property bool loadsOnAppear: true
    readonly property alias searchBar: bar
    readonly property alias list: list
    // Given less height than the header needs (a top bar embeds it), only the search field shows;
    // the page below the bar shows the results.
    readonly property bool compact: root.height > 0 && root.height < root.topInset + 100

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 844

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: root.topInset
        spacing: 0
        CoursesSearchBarView {
            id: bar
            Layout.fillWidth: true
            compact: root.compact
            viewModel: root.coursesViewModel
            mainViewModel: root.viewModel
            onDismissRequested: root.dismissRequested()
        }
        CoursesView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.compact
            viewModel: root.coursesViewModel
            mainViewModel: root.viewModel
            hostState: root.hostState
            loadsOnAppear: root.loadsOnAppear
        }
    }
}
