import QtQuick
import Velmora

// The place of one item page kind in the player: while the current item is of its kind it shows that
// kind's registered page, handed the player's objects. The page is built anew for each item that
// becomes current, with the arguments of that item.
Item {
    id: root

    // A PageType value.
    property int pageType: 0
    property ContainerViewModel vm: null
    property TestViewModel testVM: null
    property DocumentViewModel docVM: null
    property QtObject feedBackViewModel: null
    property QtObject assignmentViewModel: null
    property TimeTrackerManager timeTrackerManager: null
    property bool isFromILT: false
    property bool showScrubbingAlert: false
    property bool showOverlay: false
    property var observeChange: null

    readonly property bool isSelected: vm !== null && vm.hasSecondary && vm.selectedPage === pageType
    readonly property Item screen: isSelected && page.item ? (page.item as ScreenLoader).screen : null

    // The page raised or cleared the scrubbing flag the player lent it (a video page of a content item).
    signal showScrubbingAlertWritten(bool value)

    // The item and kind the page was built for.
    property var builtFor: null

    function rebuild() {
        const wanted = isSelected ? [vm.secondaryId, vm.pageKind] : null
        if (JSON.stringify(wanted) === JSON.stringify(builtFor))
            return
        builtFor = wanted
        if (wanted === null) {
            page.source = ""
            return
        }
        page.setSource("ScreenLoader.qml", {
            objectName: "itemPage",
            kind: vm.pageKind,
            identifier: String(vm.secondaryId),
            // Lent to the page of every kind: each takes what its kind declares.
            lent: {
                vm: vm,
                containerViewModel: vm,
                testVM: testVM,
                docVM: docVM,
                feedBackViewModel: feedBackViewModel,
                assignmentViewModel: assignmentViewModel,
                timeTrackerManager: timeTrackerManager,
                secondaryId: vm.secondaryId,
                secondary: vm.secondaryValue,
                kindName: ScreenRegistry.kindName(vm.pageKind),
                isFromILT: isFromILT,
                showScrubbingAlert: showScrubbingAlert,
                observeChange: observeChange,
                showOverlay: showOverlay
            }
        })
    }

    visible: isSelected

    Component.onCompleted: rebuild()

    Connections {
        target: root.vm
        function onSecondaryChanged() { root.rebuild() }
    }

    Loader {
        id: page
        anchors.fill: parent
    }
    Connections {
        target: root.screen
        ignoreUnknownSignals: true
        function onShowScrubbingAlertWritten(value) { root.showScrubbingAlertWritten(value) }
    }
}
