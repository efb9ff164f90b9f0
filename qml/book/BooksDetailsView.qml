pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The reader of a loaded book: the top bar with the book's title and its back button, the pager (the
// about page, then a cover per unit and a reading page per item, one page per swipe), the previous
// and next bar, and the units sheet over it on request. Pages are named by their keys (-1 the about
// page, the row's position for each row); every change of the selection after the first brings the
// view model's position and flags along. Left and Right step like the bar. The whole page is kept
// out of captures when the server asks for it. Back follows the book-back steps, then asks to be
// dismissed.
Item {
    id: root
    objectName: "booksDetailsView"

    required property BookPreviewViewModel bookPreviewViewModel
    property var lent: ({})
    property bool showingSheet: false
    // The key of the page on screen; an opener may start on another page than the about page.
    property double selectedTag: -1
    // The unit the sheet opens with expanded (-1: none), for an opener that starts with the sheet open.
    property int sheetExpandedUnit: -1
    readonly property alias pager: pager

    signal dismissRequested()

    focus: true

    function previousAction() {
        const key = bookPreviewViewModel.previousKey()
        if (key !== undefined)
            selectedTag = key
    }
    function nextAction() {
        const key = bookPreviewViewModel.nextKey()
        if (key !== undefined)
            selectedTag = key
    }
    function goBack() {
        bookPreviewViewModel.goBack()
        root.dismissRequested()
    }

    function sheetShown() {
        if (showingSheet) {
            sheet.setSource("BooksUnitSheetView.qml", { bookPreviewViewModel: bookPreviewViewModel,
                                                        expandedUnit: sheetExpandedUnit })
            const shown = sheet.item as Item
            if (shown)
                shown.forceActiveFocus()
        } else {
            sheet.source = ""
            root.forceActiveFocus()
        }
    }
    // Set once the page is made: what an opener gave counts as the starting point, handled below.
    property bool made: false
    onShowingSheetChanged: if (made) sheetShown()
    Component.onCompleted: {
        made = true
        if (selectedTag !== -1) {
            if (pager.count > 0)
                pager.currentIndex = bookPreviewViewModel.pageIndexOf(selectedTag)
            bookPreviewViewModel.selectionChanged(selectedTag)
        }
        if (showingSheet)
            sheetShown()
    }

    onSelectedTagChanged: {
        if (!made)
            return
        const index = bookPreviewViewModel.pageIndexOf(selectedTag)
        if (pager.count > 0 && pager.currentIndex !== index)
            pager.currentIndex = index
        bookPreviewViewModel.selectionChanged(selectedTag)
    }

    Keys.onLeftPressed: previousAction()
    Keys.onRightPressed: nextAction()

    HideWithScreenshot {
        anchors.fill: parent
        protect: MediaRules.preventScreenshotScreenrecord()
        isAlertNeeded: true

        Rectangle {
            anchors.fill: parent
            color: Theme.base0

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                TodoNavigationBar {
                    objectName: "bookTopBar"
                    Layout.fillWidth: true
                    title: root.bookPreviewViewModel.bookName
                    showLeftButton: true
                    showRightButton: false
                    onLeftButton: root.goBack()
                }
                ListView {
                    id: pager
                    objectName: "bookPager"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    orientation: ListView.Horizontal
                    snapMode: ListView.SnapOneItem
                    highlightRangeMode: ListView.StrictlyEnforceRange
                    highlightMoveDuration: 0
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    cacheBuffer: 0
                    // No pages before the pager has its width: pages of no width would all be made at once.
                    model: width > 0 ? root.bookPreviewViewModel.rows.count + 1 : 0
                    // Set once the pager stands on the page the reader started from. When its pages are
                    // made, the view first puts itself on page 0 on its own; that move must not be taken
                    // for the learner's and replace the page an opener asked for.
                    property bool started: false
                    onCountChanged: {
                        started = false
                        if (count > 0)
                            startTimer.restart()
                    }
                    // Once the view has put itself on its first page: the start goes after that, in a
                    // turn of its own.
                    Timer {
                        id: startTimer
                        interval: 0
                        onTriggered: pager.startAtSelection()
                    }
                    function startAtSelection() {
                        if (count === 0)
                            return
                        currentIndex = root.bookPreviewViewModel.pageIndexOf(root.selectedTag)
                        positionViewAtIndex(currentIndex, ListView.Beginning)
                        started = true
                    }
                    // A swipe names the page it ends on.
                    onCurrentIndexChanged: {
                        if (count === 0 || !started)
                            return
                        const key = root.bookPreviewViewModel.keyOfPage(currentIndex)
                        if (key !== root.selectedTag)
                            root.selectedTag = key
                    }

                    // Each page is made with its arguments when the pager makes its delegate.
                    delegate: Loader {
                        id: page
                        required property int index
                        objectName: "page_" + index
                        width: pager.width
                        height: pager.height
                        Component.onCompleted: {
                            const info = root.bookPreviewViewModel.pageAt(index)
                            if (info.kind === "about")
                                setSource("BookAboutView.qml", { bookPreviewData: root.bookPreviewViewModel,
                                                                 descHeight: 50, lent: root.lent })
                            else if (info.kind === "unit")
                                setSource("BookUnitCoverView.qml", {
                                    unitTitle: qsTrId("unit") + "-" + info.sectionindex,
                                    subTitle: info.unitName,
                                    unitOrderCount: info.unitOrderCount,
                                    description: info.description
                                })
                            else
                                setSource("BooksMaterialsView.qml", { viewModel: info.row })
                        }
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.preferredHeight: 1
                    color: Theme.named("Shadow")
                }
                BookBottomNavView {
                    Layout.fillWidth: true
                    bookPreviewViewModel: root.bookPreviewViewModel
                    onAction: root.showingSheet = true
                    onPreviousAction: root.previousAction()
                    onNextAction: root.nextAction()
                }
            }

            // The sheet is made anew at each opening, so every unit starts collapsed.
            Loader {
                id: sheet
                objectName: "sheetLayer"
                anchors.fill: parent
                focus: root.showingSheet
            }
            Connections {
                target: sheet.item
                ignoreUnknownSignals: true
                function onChosen(key) {
                    root.selectedTag = key
                    root.showingSheet = false
                }
                function onCloseRequested() { root.showingSheet = false }
            }
        }
    }
}
