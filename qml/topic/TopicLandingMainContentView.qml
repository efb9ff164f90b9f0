import QtQuick
import Velmora

// The page of one topic: its header (back, the tag's name, follow), the strip of its six tabs and the
// shown tab from the registry, and over them the option sheet its cards open, the report sheet and
// the toasts. The rules are the page's model (TopicLandingMainContentModel); the page asks to be
// dismissed and its opener closes it.
FocusScope {
    id: root
    objectName: "topicLandingMainContentView"

    property string tagTitle
    property string selectedTag
    // A summary the opener had; kept, not read.
    property var topicLandingData
    // The app-wide view model, lent by the host: its `showOptions` also raises the option sheet.
    property MainViewModel mainViewModel: null

    // The page's rules and the view models it owns, made once with the page (the tour and tests may
    // hand in one of their own).
    property TopicLandingMainContentModel page: ownPage
    readonly property TopicOptionState optionState: root.page.optionState

    signal dismissRequested()

    TopicLandingMainContentModel {
        id: ownPage
        tagTitle: root.tagTitle
        selectedTag: root.selectedTag
    }
    Connections {
        target: root.page
        function onDismissRequested() { root.dismissRequested() }
    }

    focus: true
    Component.onCompleted: {
        if (root.topicLandingData !== undefined)
            root.page.topicLandingData = root.topicLandingData
        root.page.appeared()
        // The page takes the keys as it opens, however it was opened: a tap on a chip gives no
        // control of it the keys, and Escape would otherwise reach nothing until a Tab.
        root.forceActiveFocus(Qt.OtherFocusReason)
    }
    // Escape (and a device's back key) closes what lies on top first: the report sheet, the option
    // sheet, then the page.
    function closeTopmost() {
        if (root.optionState.showReport)
            root.optionState.showReport = false
        else if (optionPanel.item !== null && optionMotion.shown)
            (optionPanel.item as CopyLinkView).sheet.tapDimmedLayer()
        else
            root.page.back()
    }
    Keys.onEscapePressed: root.closeTopmost()
    Keys.onBackPressed: root.closeTopmost()
    // A sheet that closes hands the keys back to the page, not to nothing.
    function takeKeysBack() {
        if (!reportMotion.shown && !optionMotion.shown && !assignSheet.visible)
            root.forceActiveFocus(Qt.OtherFocusReason)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.backgroundNew
    }

    // A tap on the page that no control took closes the report sheet and the page's option flag.
    TapHandler {
        onTapped: {
            root.page.pageTapped()
            // A tap anywhere on the page gives it the keys again.
            if (!reportMotion.shown && !optionMotion.shown)
                root.forceActiveFocus(Qt.MouseFocusReason)
        }
    }

    Column {
        id: column
        anchors.fill: parent
        // Under a sheet the page takes no keys: Tab goes round the sheet's rows alone. Under an assign
        // sheet it takes no taps either (a tap in the sheet's text fields reached the strip beneath).
        enabled: !optionMotion.shown && !reportMotion.shown && !assignSheet.visible

        // The header and the strip are drawn over the tab below them: a card scrolled up under them
        // stays beneath (pictures drawn as shapes are not cut off by their list everywhere).
        Rectangle {
            id: header
            objectName: "topicHeader"
            z: 1
            width: column.width
            height: bar.item ? (bar.item as Item).implicitHeight : 0
            color: Theme.base0

            Loader {
                id: bar
                width: parent.width
                sourceComponent: root.page.ishide ? compactBar : expandedBar
            }
        }

        TopicCategorySelectorView {
            id: strip
            z: 1
            width: column.width
            selector: root.page.tabs
        }

        Item {
            id: content
            width: column.width
            height: column.height - header.height - strip.height

            ScreenLoader {
                id: tabLoader
                objectName: "topicTab"
                anchors.fill: parent
                canGoBack: false
                identifier: root.page.selectedTab
                lent: root.mainViewModel !== null ? { mainViewModel: root.mainViewModel } : ({})

                // The arguments first, then the kind, whose change opens the tab with them.
                function showSelected() {
                    tabLoader.arguments = root.page.tabArguments()
                    tabLoader.kind = root.page.tabKind
                    root.page.tabAppeared()
                }
                Component.onCompleted: showSelected()
                Connections {
                    target: root.page
                    function onSelectedTabChanged() { tabLoader.showSelected() }
                }
            }

            // The summary's own states while no summary tab shows them.
            LoadingAnimationView {
                objectName: "topicSummaryLoading"
                anchors.fill: parent
                visible: root.page.summaryLoadingShown
                loadingText: ""
            }
            ErrorView {
                objectName: "topicSummaryFailure"
                anchors.fill: parent
                visible: root.page.summaryFailureShown
                error: root.page.topicLandingMainViewModel.viewStateMessage
                onAction: root.page.retrySummary()
            }
            EmptyDataErrorView {
                objectName: "topicSummaryEmpty"
                anchors.fill: parent
                visible: root.page.summaryEmptyShown
                //% "There is nothing to show for this topic yet."
                heading: qsTrId("topicNothingToShow")
            }
        }
    }

    // The bars hold no reference to the page: Qt 6.4's Loader refuses a bound component, so the
    // page hands its values to whichever bar is loaded and takes its taps from it.
    Component {
        id: expandedBar
        TopicLandingNavigationViewTwo {
            objectName: "topicBarExpanded"
            showLeftButton: true
            showRightButton: true
        }
    }
    Component {
        id: compactBar
        TopicLandingNavigationView {
            objectName: "topicBarCompact"
            showLeftButton: true
            showRightButton: true
        }
    }
    Binding {
        target: bar.item
        when: bar.item !== null
        property: "isSubscribed"
        value: root.page.isSubscribed
    }
    Binding {
        target: bar.item
        when: bar.item !== null
        property: "tagId"
        value: root.page.tagId
    }
    Binding {
        target: bar.item
        when: bar.item !== null
        property: "title"
        value: root.page.tagTitle
    }
    Binding {
        target: bar.item
        when: bar.item !== null
        property: "rightButtonEnabled"
        value: root.page.canSubscribe
    }
    Connections {
        target: bar.item
        ignoreUnknownSignals: true
        function onLeftButton() { root.page.back() }
        function onRightButton() { root.page.subscribe() }
    }

    CopyLinkAction {
        id: copyLink
        kinds: root.page.copyLinkKinds
        toastFlag: FlagBinding { target: root.optionState; name: "showCopyToast" }
    }

    // The option sheet, then the report sheet above it. Like the bars, the sheets take the page's
    // values through bindings here and hand their taps back through connections.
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
    // Both sheets come in from the bottom edge and go out to it on this spring; a sheet closed or
    // opened again while it still moves turns from where it is, blended over a quarter of a second.
    // Each is kept while it leaves.
    SheetSpring {
        id: sheetSpring
        response: 0.15
        dampingFraction: 0.85
    }
    SheetMotion {
        id: optionMotion
        objectName: "topicOptionMotion"
        spring: sheetSpring
        blendDuration: 0.25
        shown: root.optionState.showOptions || (root.mainViewModel !== null && root.mainViewModel.showOptions)
        onShownChanged: if (!shown) Qt.callLater(root.takeKeysBack)
    }
    SheetMotion {
        id: reportMotion
        objectName: "topicReportMotion"
        spring: sheetSpring
        blendDuration: 0.25
        shown: root.optionState.showReport
        onShownChanged: if (!shown) Qt.callLater(root.takeKeysBack)
    }
    Loader {
        id: optionPanel
        objectName: "topicOptionPanel"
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
        function onReportTapped() { root.page.reportTapped() }
        function onCopyLinkTapped() { copyLink.copyLinkTapped(root.optionState.snippetID, root.optionState.type) }
        function onShowCopyToast() { copyLink.showCopyToast() }
        function onAssignTodoTapped() { root.page.assignTodoTapped() }
    }
    Loader {
        id: reportPanel
        objectName: "topicReportPanel"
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
        value: root.page.snippetReviewViewModel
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

    // The assign sheets the option sheet's assign row asks for, over the page's own view model; the
    // page takes the keys back once the last one went.
    ModalScreenSheet {
        id: assignSheet
        objectName: "topicAssignSheet"
        kind: root.page.assignSheets.sheetKind
        wanted: assignSheet.kind >= 0
        identifier: String(root.optionState.snippetID)
        arguments: root.page.assignSheets.sheetArguments
        lent: root.page.assignSheets.lent
        onDismissed: root.page.assignSheets.sheetClosed()
        onGone: root.takeKeysBack()
    }

    // The toasts: the results a second after they came, the copy at once; two seconds each (on the
    // app's clock), a tap dismisses one earlier.
    Column {
        objectName: "topicToasts"
        anchors.top: parent.top
        anchors.topMargin: 48
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        ToastAlert {
            objectName: "topicSnippetAssignedToast"
            kind: "success"
            text: qsTrId("snippetAssigned")
            duration: 3000
            isPresented: root.optionState.showAssignedSnippetToast
            onDismissed: root.page.toastDismissed("showAssignedSnippetToast")
        }
        ToastAlert {
            objectName: "topicEventAssignedToast"
            kind: "success"
            text: qsTrId("eventAssigned")
            duration: 3000
            isPresented: root.optionState.showAssignedEventToast
            onDismissed: root.page.toastDismissed("showAssignedEventToast")
        }
        ToastAlert {
            objectName: "topicCourseAssignedToast"
            kind: "success"
            text: qsTrId("courseAssigned")
            duration: 3000
            isPresented: root.optionState.showAssignedCourseToast
            onDismissed: root.page.toastDismissed("showAssignedCourseToast")
        }
        ToastAlert {
            objectName: "topicCopiedToast"
            kind: "success"
            //% "Link copied to clipboard"
            text: qsTrId("copiedToClip")
            duration: 3000
            isPresented: root.optionState.showCopyToast
            onDismissed: root.page.toastDismissed("showCopyToast")
        }
        ToastAlert {
            objectName: "topicCopyRefusedToast"
            kind: "failure"
            text: copyLink.copyRefusal
            duration: 3000
            isPresented: copyLink.copyRefusal !== ""
            onDismissed: copyLink.copyRefusalDismissed()
        }
        ToastAlert {
            objectName: "topicReportedToast"
            kind: "success"
            text: qsTrId("reported")
            duration: 3000
            isPresented: root.optionState.showReportToast
            onDismissed: root.page.toastDismissed("showReportToast")
        }
        ToastAlert {
            objectName: "topicSubscriptionRefusedToast"
            kind: "failure"
            text: root.page.topicLandingMainViewModel.subscriptionRefusal
            duration: 3000
            isPresented: root.page.topicLandingMainViewModel.subscriptionRefusal !== ""
            onDismissed: root.page.topicLandingMainViewModel.subscriptionRefusal = ""
        }
    }
}
