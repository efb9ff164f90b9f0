import QtQuick
import Velmora

// The one screen through which a book opens (registry kind `booksDetailsMain`), from a card, the
// search, a topic tab or a link. It makes the book's view model once, loads the book once per
// instance, and shows: a loading animation, the failure page with its retry (saying that there is no
// connection when no answer came), the empty page ("noBooksAdded"), the archived (400), restricted
// (422) or deleted page (404 and any other status), each with its way back, or the reader. Another
// platform's link never reaches it: the link landing shows the deleted page itself.
Item {
    id: root
    objectName: "booksDetailsMain"
    // Escape is the screen's back, from wherever its keys are.
    Keys.onEscapePressed: root.dismissRequested()

    property double bookId: 0
    property string copyLinkHost: ""
    property bool initHasRun: false
    // The root's view models, handed on to a topic page opened from a tag.
    property QtObject mainViewModel: null
    property QtObject browseCoursesVm: null
    property QtObject browsesnippetViewModel: null
    property QtObject browseeventViewModel: null
    property QtObject browseLearningpath: null
    property QtObject browseBookVm: null
    readonly property alias bookPreviewViewModel: book
    readonly property alias content: content

    signal dismissRequested()

    BookPreviewViewModel {
        id: book
    }

    Component.onCompleted: {
        if (initHasRun)
            return
        book.retry(bookId)
        initHasRun = true
    }

    function lent() {
        const objects = {}
        const names = ["mainViewModel", "browseCoursesVm", "browsesnippetViewModel", "browseeventViewModel",
                       "browseLearningpath", "browseBookVm"]
        for (const name of names) {
            if (root[name])
                objects[name] = root[name]
        }
        return objects
    }

    property int shownState: -1
    property bool shownNoConnection: false

    function showState() {
        const state = book.content
        const noConnection = book.failureIsNoConnection
        if (state === shownState && noConnection === shownNoConnection)
            return
        shownState = state
        shownNoConnection = noConnection
        switch (state) {
        case BookPreviewViewModel.Content.reader:
            content.setSource("BooksDetailsView.qml", { bookPreviewViewModel: book, lent: lent() })
            break
        case BookPreviewViewModel.Content.failure:
            content.setSource("ErrorView.qml", noConnection
                              ? { objectName: "bookFailure", heading: qsTrId("noNetwork"), message: "" }
                              : { objectName: "bookFailure" })
            break
        case BookPreviewViewModel.Content.empty:
            content.setSource("EmptyDataErrorView.qml", { objectName: "bookEmpty", heading: qsTrId("noBooksAdded") })
            break
        case BookPreviewViewModel.Content.archived:
            content.setSource("ErrorArchievedBook.qml", { objectName: "bookArchived" })
            break
        case BookPreviewViewModel.Content.restricted:
            content.setSource("ErrorRestrictedBook.qml", { objectName: "bookRestricted" })
            break
        case BookPreviewViewModel.Content.deleted:
            content.setSource("ErrorDeletedBook.qml", { objectName: "bookDeleted" })
            break
        default:
            content.setSource("LoadingAnimationView.qml", { objectName: "bookLoading" })
            break
        }
        if (content.item)
            content.item.forceActiveFocus()
    }

    Connections {
        target: book
        function onViewStateChanged() { root.showState() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0

        Loader {
            id: content
            objectName: "bookContent"
            anchors.fill: parent
            Component.onCompleted: root.showState()
        }
        Connections {
            target: content.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.dismissRequested() }
            function onDismiss() { root.dismissRequested() }
            function onAction() { book.retry(root.bookId) }
        }
        // The failure and empty pages have no way back of their own.
        CourseBackButton {
            objectName: "bookBackButton"
            visible: book.content === BookPreviewViewModel.Content.failure
                     || book.content === BookPreviewViewModel.Content.empty
            onTapped: root.dismissRequested()
        }
    }
}
