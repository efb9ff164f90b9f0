pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The event filter sheet of the Browse events list and of the topic page's events tab: the header with
// the count and its reset, the kinds as check rows, the mandatory row on topic pages only, the topics as
// chips in the Browse sheet, and Cancel and Apply under the scrolling part. The state and actions are
// EventFilterSheet's; `listViewModel` is the list Apply drives. Tab reaches every row, chip and button;
// Space ticks, Enter applies, Escape cancels.
FocusScope {
    id: root
    objectName: "eventFilterView"

    required property QtObject listViewModel
    property bool isFromTopicsLanding: false
    // BrowseFilterTagsData maps, as the Browse host loaded them.
    property var eventTags: []
    property var originalEventTags: []
    readonly property EventFilterSheet sheet: rules

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 700
    focus: true

    EventFilterSheet {
        id: rules
        listViewModel: root.listViewModel
        isFromTopicsLanding: root.isFromTopicsLanding
        onCloseRequested: root.dismissRequested()
    }
    Component.onCompleted: {
        rules.originalEventTags = root.originalEventTags
        rules.eventTags = root.eventTags
        rules.shown()
    }

    Keys.onEscapePressed: rules.cancel()
    Keys.onReturnPressed: rules.apply()
    Keys.onEnterPressed: rules.apply()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    // Tab to a control below the fold (a topic chip under the lists) scrolls the sheet to it, so the
    // keys never land, ring and all, out of sight.
    FocusInView { flickable: scroll }

    Flickable {
        id: scroll
        objectName: "filterScroll"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: foot.top
        contentHeight: body.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: body
            x: 16
            y: 16
            width: scroll.width - 32
            spacing: 16

            FilterSheetHeader {
                width: body.width
                count: rules.noOfFilter
                onResetPressed: rules.reset()
            }
            Rectangle {
                width: body.width
                height: 1
                color: Theme.neutrals100
            }

            Column {
                objectName: "typeSection"
                width: body.width
                spacing: 10
                FilterSectionHeader {
                    objectName: "typeHeader"
                    width: parent.width
                    title: qsTrId("eventType")
                    expanded: rules.showEventType
                    onToggled: rules.toggleShowEventType()
                }
                Column {
                    objectName: "typeRows"
                    visible: rules.showEventType
                    spacing: 10
                    Repeater {
                        model: rules.typeRows
                        delegate: FilterCheckRow {
                            required property int index
                            required property var modelData
                            objectName: "typeRow" + index
                            label: modelData.label
                            checked: modelData.chosen
                            accessibleName: modelData.accessibleName
                            onToggled: rules.toggleSelection(index)
                        }
                    }
                }
            }

            Rectangle {
                visible: rules.showsMandatorySection
                width: body.width
                height: 1
                color: Theme.neutrals100
            }
            Column {
                objectName: "mandatorySection"
                visible: rules.showsMandatorySection
                width: body.width
                spacing: 10
                FilterSectionHeader {
                    objectName: "mandatoryHeader"
                    width: parent.width
                    title: qsTrId("mandatory")
                    expanded: rules.showMandatory
                    onToggled: rules.toggleShowMandatory()
                }
                FilterCheckRow {
                    objectName: "mandatoryRow"
                    visible: rules.showMandatory
                    label: qsTrId("yes")
                    checked: rules.isMandatorySelected
                    accessibleName: rules.mandatoryAccessibleName
                    onToggled: rules.toggleMandatory()
                }
            }

            Rectangle {
                visible: rules.showsTopicsSection
                width: body.width
                height: 1
                color: Theme.neutrals100
            }
            Column {
                objectName: "topicsSection"
                visible: rules.showsTopicsSection
                width: body.width
                spacing: 10
                FilterSectionHeader {
                    objectName: "topicsHeader"
                    width: parent.width
                    title: qsTrId("topics")
                    expanded: rules.showTopics
                    onToggled: rules.toggleShowTopics()
                }
                BrowserFilterTagsView {
                    id: tagsView
                    objectName: "topicChips"
                    visible: rules.showTopics
                    width: parent.width
                    // A tap: the sheet takes the marked tags and the chosen ones, and recounts.
                    onIsFilterSelectedChanged: {
                        if (!tagsView.isFilterSelected)
                            return
                        rules.chipsChanged(tagsView.eventTags, tagsView.selectedTags)
                        tagsView.isFilterSelected = false
                    }
                    onIsViewMoreClickedChanged: rules.isViewMoreClicked = tagsView.isViewMoreClicked
                    onTagFieldHeightChanged: rules.tagFieldHeight = tagsView.tagFieldHeight
                }
                // The chips write their own copies; the sheet's values win whenever they change.
                Binding { target: tagsView; property: "eventTags"; value: rules.eventTags }
                Binding { target: tagsView; property: "isViewMoreClicked"; value: rules.isViewMoreClicked }
            }
        }
    }

    FilterSheetButtons {
        id: foot
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        applyError: rules.applyError
        onCancelPressed: rules.cancel()
        onApplyPressed: rules.apply()
    }
}
