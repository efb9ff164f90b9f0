import QtQuick
import Velmora

// The global search screen: the search bar, then the suggestion row and the recent searches before a
// search, or the strip of result tabs and the chosen tab's page once results show; over them the option
// sheet the result cards open, the report sheet, the assign sheets and the toasts. The rules are GlobalSearchMainModel's;
// the bar's back clears the presenting flag, which pops the screen. Escape closes the top sheet, else
// goes back.
FocusScope {
    id: root
    objectName: "globalSearchMainView"

    // Lent by the presenter.
    property GlobalSearchViewModel globalSearchViewModel: null
    property QtObject snippetReviewViewModel: null
    property MainViewModel mainViewModel: null
    // The app-wide learning-path view model, which a path opened from a result shows.
    property LearningPathPreviewDetailViewModel learningPathPreviewDetailVm: null
    // What the screens a result opens are lent.
    function resultLent() {
        const objects = {}
        if (root.mainViewModel)
            objects.mainViewModel = root.mainViewModel
        if (root.learningPathPreviewDetailVm)
            objects.learningPathPreviewDetailVm = root.learningPathPreviewDetailVm
        return objects
    }
    // The chip rows' width: the screen's less 20 (the window stands for a device's screen, so this
    // follows the window's width); tests may set it.
    property real topicMaxWidth: root.width > 20 ? root.width - 20 : 370
    // Off where the tabs' states are set by hand (the tour): the all and snippet pages send nothing.
    property bool loadsOnAppearing: true

    // The screen's rules and the view models it owns, made once with the screen (the tour and tests
    // may hand in one of their own).
    property GlobalSearchMainModel model: ownModel
    readonly property TopicOptionState optionState: root.model.optionState
    readonly property bool resultsShown: root.globalSearchViewModel !== null && root.globalSearchViewModel.showResultView
    readonly property alias bar: bar

    signal dismissRequested()

    GlobalSearchMainModel {
        id: ownModel
    }
    Binding { target: root.model; property: "globalSearchViewModel"; value: root.globalSearchViewModel }
    Binding { target: root.model; property: "mainViewModel"; value: root.mainViewModel }
    Binding { target: root.model; property: "snippetReviewViewModel"; value: root.snippetReviewViewModel }

    focus: true

    function closeTopmost() {
        if (root.optionState.showReport)
            root.optionState.showReport = false
        else if (optionPanel.item !== null && optionMotion.shown)
            (optionPanel.item as CopyLinkView).sheet.tapDimmedLayer()
        else
            bar.goBack()
    }
    Keys.onEscapePressed: root.closeTopmost()
    Keys.onBackPressed: root.closeTopmost()
    function takeKeysBack() {
        if (!reportMotion.shown && !optionMotion.shown && !assignSheet.visible)
            root.forceActiveFocus(Qt.OtherFocusReason)
    }
    // A recent search or the suggestion: the results show and the field lets the keys go.
    function runSearch(text: string) {
        root.model.runSearch(text)
        bar.keyboardFocused = false
        if (bar.field.activeFocus)
            root.forceActiveFocus(Qt.OtherFocusReason)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.backgroundNew
    }

    // A drag of 10 points or more anywhere on the screen hides the keyboard.
    DragHandler {
        target: null
        dragThreshold: 10
        onTranslationChanged: if (active) root.model.hideKeyboard()
    }

    HideWithScreenshot {
        id: guard
        objectName: "globalSearchCaptureGuard"
        anchors.fill: parent
        protect: root.model.guardedTab && MediaRules.preventScreenshotScreenrecord()
        isAlertNeeded: true

        Column {
            id: column
            width: guard.width
            height: guard.height
            topPadding: 16
            // Under a sheet the screen takes no keys: Tab goes round the sheet's rows alone (the
            // capture alert stays usable); under an assign sheet no taps either.
            enabled: !optionMotion.shown && !reportMotion.shown && !assignSheet.visible

            Rectangle {
                id: header
                objectName: "globalSearchHeader"
                width: column.width
                height: headerColumn.implicitHeight
                color: Theme.base0

                Column {
                    id: headerColumn
                    width: parent.width

                    GlobalSearchBarView {
                        id: bar
                        width: headerColumn.width
                        color: root.resultsShown ? Theme.base0 : Qt.alpha(Theme.named("Shadow"), 0.2)
                        mainViewModel: root.mainViewModel
                        globalSearchViewModel: root.globalSearchViewModel
                        globalSearchSnippetVM: root.model.globalSearchSnippetVM
                        globalSearchCourseVM: root.model.globalSearchCourseVM
                        globalSearchLPVM: root.model.globalSearchLPVM
                        globalSearchBookVM: root.model.globalSearchBookVM
                        globalSearchEventVM: root.model.globalSearchEventVM
                        globalSearchTopicVM: root.model.globalSearchTopicsVM
                        onCloseRequested: root.dismissRequested()
                    }
                    GlobalSearchSuggestion {
                        id: suggestion
                        width: headerColumn.width
                        visible: bar.showSuggetion && !root.resultsShown
                        suggestion: bar.searchContent
                        onChosen: text => root.runSearch(text)
                    }
                    GlobalSearchCategorySelectorView {
                        id: strip
                        width: headerColumn.width
                        visible: root.resultsShown
                        selector: tabs
                    }
                }
            }

            Item {
                id: body
                width: column.width
                height: column.height - column.topPadding - header.height

                GlobalSearchRecentView {
                    anchors.fill: parent
                    visible: !root.resultsShown
                    globalSearchViewModel: root.globalSearchViewModel
                    onChosen: text => root.runSearch(text)
                }
                // The topics page: it loads each time it comes on screen.
                GlobalSearchTopicsMianView {
                    anchors.fill: parent
                    visible: root.resultsShown && root.model.selectedTab === "topics"
                    topicsViewModel: root.model.globalSearchTopicsVM
                    maxWidth: root.topicMaxWidth
                    type: ""
                }
                // The all tab and the snippet tab: each searches as it comes on screen.
                GlobalSearchAllMainView {
                    anchors.fill: parent
                    visible: root.resultsShown && root.model.selectedTab === "all"
                    globalSearchViewModel: root.globalSearchViewModel
                    globalSearchTopicsViewModel: root.model.globalSearchTopicsVM
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                    maxWidth: root.topicMaxWidth
                    loadsOnAppearing: root.loadsOnAppearing
                    learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
                    lent: root.resultLent()
                }
                GlobalSearchSnippetMainView {
                    anchors.fill: parent
                    visible: root.resultsShown && root.model.selectedTab === "snippet"
                    globalSearchSnippetVM: root.model.globalSearchSnippetVM
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                    loadsOnAppearing: root.loadsOnAppearing
                }
                // The course, book, event and learning-path tabs: each loads as it comes on screen.
                GlobalSearchCourseMainView {
                    anchors.fill: parent
                    visible: root.resultsShown && root.model.selectedTab === "course"
                    list: root.model.globalSearchCourseVM
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                    learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
                    lent: root.resultLent()
                }
                GlobalSearchBookMainView {
                    anchors.fill: parent
                    visible: root.resultsShown && root.model.selectedTab === "book"
                    list: root.model.globalSearchBookVM
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                    learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
                    lent: root.resultLent()
                }
                GlobalSearchEventMainView {
                    anchors.fill: parent
                    visible: root.resultsShown && root.model.selectedTab === "event"
                    list: root.model.globalSearchEventVM
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                    learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
                    lent: root.resultLent()
                }
                GlobalSearchLPMainView {
                    anchors.fill: parent
                    visible: root.resultsShown && root.model.selectedTab === "learningPath"
                    list: root.model.globalSearchLPVM
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                    learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
                    lent: root.resultLent()
                }
            }
        }
    }

    // The strip's selection follows the view model's tab both ways; a tap lets the lists reload.
    GlobalSearchCategorySelector {
        id: tabs
        selectedCategory: root.model.selectedTab
        onSelectedChanged: root.model.selectedTab = tabs.selectedCategory
    }

    CopyLinkAction {
        id: copyLink
        kinds: root.model.copyLinkKinds
        toastFlag: FlagBinding { target: root.optionState; name: "showCopyToast" }
    }
    FlagBinding {
        id: showOptionsFlag
        target: root.optionState
        name: "showOptions"
    }
    FlagBinding {
        id: showReportFlag
        target: root.optionState
        name: "showReport"
    }
    SheetSpring {
        id: sheetSpring
        response: 0.15
        dampingFraction: 0.85
    }
    SheetMotion {
        id: optionMotion
        objectName: "globalSearchOptionMotion"
        spring: sheetSpring
        blendDuration: 0.25
        shown: root.optionState.showOptions || (root.mainViewModel !== null && root.mainViewModel.showOptions)
        onShownChanged: if (!shown) Qt.callLater(root.takeKeysBack)
    }
    SheetMotion {
        id: reportMotion
        objectName: "globalSearchReportMotion"
        spring: sheetSpring
        blendDuration: 0.25
        shown: root.optionState.showReport
        onShownChanged: if (!shown) Qt.callLater(root.takeKeysBack)
    }
    Loader {
        id: optionPanel
        objectName: "globalSearchOptionPanel"
        anchors.fill: parent
        active: optionMotion.present
        sourceComponent: CopyLinkView {
        }
        onLoaded: (item as Item).forceActiveFocus()
    }
    Binding {
        target: optionPanel.item
        when: optionPanel.item !== null
        property: "viewModel"
        value: root.mainViewModel
    }
    Binding {
        target: optionPanel.item
        when: optionPanel.item !== null
        property: "motion"
        value: optionMotion
    }
    Binding {
        target: optionPanel.item
        when: optionPanel.item !== null
        property: "showOptions"
        value: showOptionsFlag
    }
    Binding {
        target: optionPanel.item
        when: optionPanel.item !== null
        property: "hideReport"
        value: root.optionState.hideReport
    }
    Binding {
        target: optionPanel.item
        when: optionPanel.item !== null
        property: "hideAssignAsTodo"
        value: root.optionState.hideAssignAsTodo
    }
    Connections {
        target: optionPanel.item
        ignoreUnknownSignals: true
        function onReportTapped() { root.model.reportTapped() }
        function onCopyLinkTapped() { copyLink.copyLinkTapped(root.optionState.snippetID, root.optionState.type) }
        function onShowCopyToast() { copyLink.showCopyToast() }
        function onAssignTodoTapped() { root.model.assignTodoTapped() }
    }
    Loader {
        id: reportPanel
        objectName: "globalSearchReportPanel"
        anchors.fill: parent
        active: reportMotion.present
        sourceComponent: ReportView {
        }
        onLoaded: (item as Item).forceActiveFocus()
    }
    Binding {
        target: reportPanel.item
        when: reportPanel.item !== null
        property: "snippetReportVM"
        value: root.snippetReviewViewModel
    }
    Binding {
        target: reportPanel.item
        when: reportPanel.item !== null
        property: "motion"
        value: reportMotion
    }
    Binding {
        target: reportPanel.item
        when: reportPanel.item !== null
        property: "showReport"
        value: showReportFlag
    }
    Binding {
        target: reportPanel.item
        when: reportPanel.item !== null
        property: "snippetID"
        value: root.optionState.snippetID
    }

    // The assign sheets the option sheet's assign row asks for, over the screen's own view model; the
    // screen takes the keys back once the last one went.
    ModalScreenSheet {
        id: assignSheet
        objectName: "globalSearchAssignSheet"
        kind: root.model.assignSheets.sheetKind
        wanted: assignSheet.kind >= 0
        identifier: String(root.optionState.snippetID)
        arguments: root.model.assignSheets.sheetArguments
        lent: root.model.assignSheets.lent
        onDismissed: root.model.assignSheets.sheetClosed()
        onGone: root.takeKeysBack()
    }

    Column {
        objectName: "globalSearchToasts"
        // Under the header, so the bar and the strip stay readable.
        y: column.topPadding + header.height + 8
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        ToastAlert {
            objectName: "globalSearchCopiedToast"
            kind: "success"
            text: qsTrId("copiedToClip")
            duration: 2000
            isPresented: root.optionState.showCopyToast
            onDismissed: root.model.toastDismissed("showCopyToast")
        }
        ToastAlert {
            objectName: "globalSearchCopyRefusedToast"
            kind: "failure"
            text: copyLink.copyRefusal
            duration: 2000
            isPresented: copyLink.copyRefusal !== ""
            onDismissed: copyLink.copyRefusalDismissed()
        }
        ToastAlert {
            objectName: "globalSearchSnippetAssignedToast"
            kind: "success"
            text: qsTrId("snippetAssigned")
            duration: 3000
            isPresented: root.optionState.showAssignedSnippetToast
            onDismissed: root.model.toastDismissed("showAssignedSnippetToast")
        }
        ToastAlert {
            objectName: "globalSearchEventAssignedToast"
            kind: "success"
            text: qsTrId("eventAssigned")
            duration: 3000
            isPresented: root.optionState.showAssignedEventToast
            onDismissed: root.model.toastDismissed("showAssignedEventToast")
        }
        ToastAlert {
            objectName: "globalSearchCourseAssignedToast"
            kind: "success"
            text: qsTrId("courseAssigned")
            duration: 3000
            isPresented: root.optionState.showAssignedCourseToast
            onDismissed: root.model.toastDismissed("showAssignedCourseToast")
        }
        ToastAlert {
            objectName: "globalSearchReportedToast"
            kind: "success"
            text: qsTrId("reported")
            duration: 2000
            isPresented: root.optionState.showReportToast
            onDismissed: root.model.toastDismissed("showReportToast")
        }
    }
}
