import QtQuick
import QtQuick.Controls
import Velmora

// What the signed-in host lays over its tabs when the tab screens ask for it through the host's state:
// the panels (account switcher, option, more-options, report and sort panels), the filter and journal
// to-do sheets, the modal to-do edit and assignment sheets, the result toasts and the one alert. The
// rules are the host's (HostPanels); the contents that belong to other areas come from the registry.
Item {
    id: root
    objectName: "hostPanels"

    required property SignedInHost host
    // The panels belong to the tabs: hidden while a link is pending. The sheets, toasts and alert stay.
    property bool tabsShown: true
    // The share composer is opening: the resume page stays hidden meanwhile.
    property bool composerOpening: false
    readonly property bool resumePageShown: resumePage.item !== null

    readonly property HostState hostState: host.state
    readonly property HostPanels panels: host.panels

    // A panel, page or sheet lies over the tabs: the host takes the tabs out of the keyboard's reach
    // meanwhile, so that Tab stays on what the learner sees. The modal sheets and the alert are popups,
    // which keep the keys to themselves.
    readonly property bool coversTabs: {
        const shows = loader => loader.item !== null && loader.item.visible
        return panelLayer.visible && (shows(accountSwitcher) || shows(resumePage) || shows(updatePrompt)
                                      || shows(optionPanel) || shows(todoMorePanel) || shows(reportPanel))
               || shows(filterSheet) || shows(journalSheet)
    }

    // The keys go back to what had them before the first cover opened, once the last one closes and
    // no modal sheet or alert holds them (an option may close its sheet and open the alert at once).
    // Not CoverKeys, which hears a popup open and close: these panels are no popups, and one may take
    // the keys a moment before it counts as covering, hence the watch on the window's focus.
    readonly property bool holdsKeys: coversTabs || modalSheet.visible || hostAlert.visible
    property Item keysBeforeCover: null

    // The account card asked for the learner's profile; the host pushes it.
    signal profileRequested()
    // The arguments of a sheet's kind from the host's panels; a binding hands beside the kind the values
    // it is read again after, when they change.
    function sheetArguments(kind: int, readAgainAfter: var): var {
        return root.panels.sheetArguments(kind)
    }
    function holds(item: Item): bool {
        for (let at = item; at; at = at.parent) {
            if (at === root)
                return true
        }
        return false
    }
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.activeFocusItem
            if (!root.holdsKeys && item && !root.holds(item))
                root.keysBeforeCover = item
        }
    }
    onHoldsKeysChanged: if (!holdsKeys) keysBack.start()
    // Once the tabs are back within reach.
    Timer {
        id: keysBack
        interval: 0
        onTriggered: {
            const item = root.keysBeforeCover
            if (!root.holdsKeys && item && item.visible && item.enabled)
                item.forceActiveFocus(Qt.OtherFocusReason)
        }
    }

    anchors.fill: parent

    // The panels, back to front, each on the bottom edge.
    Item {
        id: panelLayer
        objectName: "panelLayer"
        anchors.fill: parent
        visible: root.tabsShown

        Loader {
            id: accountSwitcher
            objectName: "accountSwitcher"
            anchors.fill: parent
            active: root.hostState.displayItem !== -1
            sourceComponent: SwitchAccountView {
                id: switcher
                authViewModel: root.host.authViewModel
                profiletype: root.panels.accountSwitcherProfileType()
                displayUserPopUp: root.hostState.displayItem
                onDisplayUserPopUpChanged: root.hostState.displayItem = displayUserPopUp
                onProfileRequested: {
                    switcher.rules.navigate = false
                    root.hostState.displayItem = -1
                    root.profileRequested()
                }
            }
        }

        // The resume page, while it is offered and the share composer is not opening.
        Loader {
            id: resumePage
            objectName: "resumePage"
            anchors.fill: parent
            active: root.tabsShown && root.host.lastCourseVM !== null && root.host.lastCourseVM.pageOffered
                    && !root.composerOpening
            sourceComponent: OverlayView {
                lastCourseVM: root.host.lastCourseVM
            }
        }

        // The update prompt, while the update check raised it.
        Loader {
            id: updatePrompt
            objectName: "updatePrompt"
            anchors.fill: parent
            active: root.host.appUpdateViewModel !== null && root.hostState.displayUpdatePopUp
            sourceComponent: UpdationPermissionView {
                viewModel: root.host.appUpdateViewModel
                onSkipped: root.hostState.displayUpdatePopUp = false
            }
        }

        Loader {
            id: optionPanel
            objectName: "optionPanel"
            anchors.fill: parent
            active: root.panels.optionPanelShown
            sourceComponent: CopyLinkView {
                viewModel: root.host.mainViewModel
                showOptions: FlagBinding { target: root.hostState; name: "showOptions" }
                hideReport: root.hostState.hideReport
                hideAssignAsTodo: root.hostState.hideAssignAsTodo
                onReportTapped: root.panels.reportTapped()
                onCopyLinkTapped: root.panels.copyLinkTapped()
                onShowCopyToast: root.panels.showCopyToast()
                onAssignTodoTapped: root.panels.assignTodoTapped()
            }
        }

        Loader {
            id: todoMorePanel
            objectName: "todoMorePanel"
            anchors.fill: parent
            active: root.hostState.showTodoMoreOpton
            sourceComponent: TodoMoreView {
                showTodoMoreOption: FlagBinding { target: root.hostState; name: "showTodoMoreOpton" }
                onEditTapped: root.panels.editTapped()
                onDeleteTapped: root.panels.deleteTapped()
            }
        }

        Loader {
            id: reportPanel
            objectName: "reportPanel"
            anchors.fill: parent
            active: root.hostState.showReport
            sourceComponent: ReportView {
                snippetReportVM: root.panels.snippetReviewViewModel
                showReport: FlagBinding { target: root.hostState; name: "showReport" }
                snippetID: root.hostState.snipID
            }
        }

        ScreenLoader {
            objectName: "sortPanel"
            anchors.fill: parent
            visible: root.hostState.showSortView
            kind: root.hostState.showSortView ? ScreenKinds.ScreenKind.upcomingTodoSort : -1
            arguments: root.panels.sheetArguments(ScreenKinds.ScreenKind.upcomingTodoSort)
            lent: root.host.environment
        }
    }

    // The two bottom sheets, over everything else including the tab bar.
    Loader {
        id: filterSheet
        objectName: "filterSheet"
        anchors.fill: parent
        active: root.hostState.showFilterSheet
        sourceComponent: BottomSheetFrame {
            id: filterFrame
            topPadding: 16
            bottomPadding: 0
            cornerRadius: 16
            panelColor: Theme.base0
            draggable: false
            panelHeight: root.panels.filterSheetHeight(root.height, root.hostState.sheetHeight)
            onDimmedLayerTapped: root.hostState.showFilterSheet = false
            onEscapePressed: root.hostState.showFilterSheet = false

            ScreenLoader {
                width: parent.width
                height: filterFrame.panelHeight - filterFrame.topPadding
                kind: ScreenKinds.ScreenKind.todoFilter
                // It takes only what the host lends.
                lent: root.host.environment
            }
        }
    }

    Loader {
        id: journalSheet
        objectName: "journalSheet"
        anchors.fill: parent
        active: root.hostState.showJournalSheet
        sourceComponent: BottomSheetFrame {
            id: journalFrame
            bottomPadding: 0
            cornerRadius: 16
            // A downward drag closes it.
            draggable: true
            onDragFinished: translationY => {
                if (JournalScreens.closesOnDrag(translationY))
                    root.hostState.showJournalSheet = false
            }
            // The height its contents report, at most half the screen.
            readonly property real cap: root.hostState.screenSize > 0 ? root.hostState.screenSize : root.height / 2
            panelHeight: root.hostState.sheetHeight > 0 ? Math.min(journalFrame.cap, root.hostState.sheetHeight) : journalFrame.cap
            onDimmedLayerTapped: root.hostState.showJournalSheet = false
            onEscapePressed: root.hostState.showJournalSheet = false

            ScreenLoader {
                width: parent.width
                height: journalFrame.panelHeight
                kind: ScreenKinds.ScreenKind.journalTodoListingMain
                identifier: String(root.hostState.journalId)
                // Read again when the journal entry changes.
                arguments: root.sheetArguments(ScreenKinds.ScreenKind.journalTodoListingMain,
                                               [root.hostState.journalId])
                lent: root.host.environment
            }
        }
    }

    // The modal sheets: a to-do edit form, or an assignment screen for the item.
    ModalScreenSheet {
        id: modalSheet
        objectName: "modalSheet"

        kind: {
            if (root.hostState.isSheetPresented)
                return root.hostState.showEditCourseView ? ScreenKinds.ScreenKind.todoEidtCourse
                     : root.hostState.showEditActivityView ? ScreenKinds.ScreenKind.todoEidtActivity : -1
            if (root.hostState.showAssignSnippetView)
                return ScreenKinds.ScreenKind.assignSnippetMain
            if (root.hostState.showAssignEventView)
                return ScreenKinds.ScreenKind.assignEventMain
            if (root.hostState.showAssignCourseView)
                return ScreenKinds.ScreenKind.assignCourseMain
            return -1
        }
        wanted: root.hostState.isSheetPresented || root.hostState.showAssignSnippetView
                || root.hostState.showAssignEventView || root.hostState.showAssignCourseView
        identifier: String(root.hostState.isSheetPresented ? root.hostState.idForTodoCourse : root.hostState.snipID)
        // The values of the kind shown, read again when the item or the kind changes; the host's
        // objects are lent, never arguments.
        arguments: root.sheetArguments(modalSheet.kind, [root.hostState.idForTodoCourse,
                                       root.hostState.snipID, root.hostState.imageUrl,
                                       root.hostState.courseName])
        lent: root.host.environment
        // Dismissing the sheet clears the flag that presented it; a second sheet that was asked for
        // at the same time comes next.
        onDismissed: {
            if (root.hostState.isSheetPresented)
                root.hostState.isSheetPresented = false
            else if (root.hostState.showAssignSnippetView)
                root.hostState.showAssignSnippetView = false
            else if (root.hostState.showAssignEventView)
                root.hostState.showAssignEventView = false
            else if (root.hostState.showAssignCourseView)
                root.hostState.showAssignCourseView = false
        }
    }

    // The result toasts: each comes a second after its result and stays two seconds (on the host's
    // clock); a tap dismisses it earlier.
    Column {
        objectName: "resultToasts"
        anchors.top: parent.top
        anchors.topMargin: 48
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        ToastAlert {
            objectName: "snippetAssignedToast"
            //% "Snippet assigned"
            text: qsTrId("snippetAssigned")
            // The host's clock ends it; the banner's own time is only a bound.
            duration: 3000
            isPresented: root.hostState.showAssignedSnippetToast
            onDismissed: root.hostState.showAssignedSnippetToast = false
        }
        ToastAlert {
            objectName: "eventAssignedToast"
            //% "Event assigned"
            text: qsTrId("eventAssigned")
            duration: 3000
            isPresented: root.hostState.showAssignedEventToast
            onDismissed: root.hostState.showAssignedEventToast = false
        }
        ToastAlert {
            objectName: "courseAssignedToast"
            //% "Course assigned"
            text: qsTrId("courseAssigned")
            duration: 3000
            isPresented: root.hostState.showAssignedCourseToast
            onDismissed: root.hostState.showAssignedCourseToast = false
        }
        ToastAlert {
            objectName: "copyRefusedToast"
            text: root.panels.copyRefusal
            kind: "failure"
            duration: 3000
            isPresented: root.panels.copyRefusal !== ""
            onDismissed: root.panels.copyRefusalDismissed()
        }
        ToastAlert {
            objectName: "reportedToast"
            //% "Reported"
            text: qsTrId("reported")
            duration: 3000
            isPresented: root.hostState.showReportToast
            onDismissed: root.hostState.showReportToast = false
        }
    }

    HostAlert {
        id: hostAlert
        shown: root.panels.alertPresented
        content: root.panels.alertContent
        onConfirmed: root.panels.alertConfirmed()
        onDismissed: root.panels.alertDismissed()
    }
}
