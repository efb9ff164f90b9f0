pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The page of one result tab (courses, books, events, learning paths, snippets): it starts the tab's
// search from page 1 each time it appears (it becomes the strip's shown page, or the screen a result
// opened over it goes), unless the submit that showed it has just asked for that very page; it holds
// the tab's list (its child, a GlobalSearchResultList), the screen a result opens, and the toast of a
// hit that cannot open.
FocusScope {
    id: root

    // The tab's search (one of the search screen's view models).
    property GlobalSearchKindList list: null
    // The empty page's heading (translated).
    property string emptyText
    // What the tab's objects are named by: <prefix>Rows, <prefix>Loading, <prefix>Card<N>…
    property string namePrefix: "globalSearch"
    // The option values the cards write (the screen's TopicOptionState) and the app's main view model,
    // whose `showOptions` a card's options button raises.
    property QtObject optionState: null
    property MainViewModel mainViewModel: null
    // The app-wide learning-path view model, which a path opened from a hit shows.
    property LearningPathPreviewDetailViewModel learningPathPreviewDetailVm: null
    // What the screens a result opens are lent.
    property var lent: ({})
    readonly property bool covered: cover.opened
    readonly property alias cover: cover

    // Off for a page that only lends its cards what they ask of it (the all tab's sections): nothing
    // is sent as it appears.
    property bool loadsOnAppearing: true

    function appear() {
        if (root.list !== null && root.loadsOnAppearing)
            root.list.pageAppeared()
    }
    Component.onCompleted: if (root.visible) root.appear()
    onVisibleChanged: if (root.visible) root.appear()

    function openScreen(kind: int, args: var) { cover.showKind(kind, args, root.lent) }
    function openLearningPath(pathId: double) {
        cover.showLearningPath(pathId, root.learningPathPreviewDetailVm, root.lent)
    }
    function refuseOpen() {
        refusal.isPresented = false
        refusal.isPresented = true
    }

    ToastAlert {
        id: refusal
        objectName: root.namePrefix + "OpenRefused"
        z: 2
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        kind: "failure"
        //% "This result cannot be opened."
        text: qsTrId("searchHitCannotOpen")
        duration: 2000
        onDismissed: refusal.isPresented = false
    }

    GlobalSearchHitCover {
        id: cover
        // On top again: the tab appears.
        onClosed: root.appear()
    }
}
