pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The activity to-do form (registry kind `addActivity`): adding from the add menu, editing from the
// activity's details (`fromEditActivity`) or from the list's edit sheet (`fromHomeEditActivity`). The
// rules are AddActivityRules'; this lays them out. Tab follows the fields in order, Enter in a one-line
// field saves as the button does, Escape closes the calendar, the priority list or the suggestions
// first, then the form.
FocusScope {
    id: root
    objectName: "addActivityView"

    property bool fromEditActivity: false
    property bool fromHomeEditActivity: false
    property bool showPopUp: false
    property var todoActivityDetail
    property var selectedActivity
    property TodoAddActivityViewmodel todoAddActivityVM: null
    property TodoKnowledgeAreaTagViewModal todoTagsVM: null
    // Whether coming on screen prepares and loads (a tour step shows a state it set up).
    property bool loadsOnAppear: true
    // The form's rules: its own, unless a tour step hands it rules it has set up.
    property AddActivityRules rules: ownRules
    readonly property alias titleField: titleField
    readonly property alias chipField: chipField

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 844
    focus: true

    AddActivityRules {
        id: ownRules
        todoAddActivityVM: root.todoAddActivityVM
        todoTagsVM: root.todoTagsVM
        fromEditActivity: root.fromEditActivity
        fromHomeEditActivity: root.fromHomeEditActivity
        todoActivityDetail: root.todoActivityDetail
        selectedActivity: root.selectedActivity
    }
    Connections {
        target: root.rules
        function onCloseRequested(closesMenu: bool) {
            if (closesMenu)
                root.showPopUp = false
            root.dismissRequested()
        }
    }
    Component.onCompleted: {
        if (root.loadsOnAppear)
            root.rules.appear()
        // The form has the keys; Tab reaches the title first.
        root.forceActiveFocus()
    }
    Keys.onEscapePressed: root.rules.escape()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollView {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                id: content
                x: 16
                width: scroller.availableWidth - 32
                spacing: 16

                Item { Layout.preferredHeight: 0 }
                Text {
                    objectName: "heading"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    //% "Edit activity"
                    text: root.rules.isEditMode ? qsTrId("editActivity")
                                           //% "Add activity"
                                           : qsTrId("addActivity")
                    font: TextStyle.heading4
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.neutrals100
                }

                // The title and the mandatory box.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 5
                    Text {
                        textFormat: Text.PlainText
                        //% "Title"
                        text: qsTrId("addTitle")
                        font: TextStyle.contentRegular16
                        color: Theme.neutrals700
                    }
                    CustomPlaceholderTextField {
                        id: titleField
                        objectName: "titleField"
                        Layout.fillWidth: true
                        text: root.rules.activityTitle
                        //% "Enter a title"
                        placeholder: qsTrId("addActivityTitlePlaceholder")
                        accessibleName: qsTrId("addTitle")
                        titleValidation: root.rules.titleValidation
                        onEdited: function(text) { root.rules.activityTitle = text }
                        onTapped: root.rules.titleTapped()
                        onAccepted: root.rules.save()
                    }
                    MandatoryCheckRow {
                        objectName: "mandatoryRow"
                        Layout.topMargin: 5
                        checked: root.rules.isMandatory
                        //% "Set as mandatory"
                        label: qsTrId("setAsMandatory")
                        onToggled: root.rules.isMandatory = !root.rules.isMandatory
                    }
                }

                // The description.
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 5
                    Text {
                        textFormat: Text.PlainText
                        //% "Description"
                        text: qsTrId("todoActivityDescription")
                        font: TextStyle.contentRegular16
                        color: Theme.neutrals700
                    }
                    TodoTextViewWrapper {
                        id: description
                        objectName: "descriptionBox"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(90, description.textViewHeight)
                        text: root.rules.activityDescription
                        accessibleName: qsTrId("todoActivityDescription")
                        onTextChanged: if (root.rules.activityDescription !== text) root.rules.activityDescription = text
                        Connections {
                            target: description.editor
                            function onActiveFocusChanged() {
                                if (description.editor.activeFocus)
                                    root.rules.descriptionTapped()
                            }
                        }
                        Rectangle {
                            anchors.fill: parent
                            color: "transparent"
                            radius: 4
                            border.width: 1
                            border.color: root.rules.showErrorAlert ? Theme.named("error") : Theme.neutrals200
                        }
                    }
                }

                // The knowledge areas: the chips, the placeholder line over them and the suggestions.
                ColumnLayout {
                    id: areaSection
                    objectName: "knowledgeAreaSection"
                    Layout.fillWidth: true
                    spacing: 5
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        //% "Related knowledge areas"
                        text: qsTrId("addTodorelatedKnowledgeAreas")
                        font: TextStyle.contentRegular16
                        color: Theme.neutrals700
                        wrapMode: Text.Wrap
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.rules.sectionTapped()
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(44, chipField.implicitHeight)
                        visible: root.rules.chipInputShown
                        ChipField {
                            id: chipField
                            objectName: "chipField"
                            anchors.fill: parent
                            model: root.rules.chips
                            inputTabStop: true
                            accessibleName: qsTrId("addTodorelatedKnowledgeAreas")
                            radius: 4
                            border.width: 1
                            border.color: root.rules.tagValidation ? Theme.named("error") : Theme.neutrals200
                            // Reached by Tab, the input is free: the placeholder line goes.
                            Connections {
                                target: chipField.input
                                function onActiveFocusChanged() {
                                    if (chipField.input.activeFocus)
                                        root.rules.isPlaceHolderShown = false
                                }
                            }
                            // A tap in the section opens the suggestions; the space it puts in the
                            // input is selected, so that typing replaces it.
                            TapHandler {
                                onTapped: {
                                    root.rules.sectionTapped()
                                    chipField.input.forceActiveFocus()
                                    chipField.input.selectAll()
                                }
                            }
                        }
                        FocusRing {
                            shown: chipField.input.activeFocus
                            cornerRadius: 4
                        }
                        ShowPlaceHolderView {
                            objectName: "tagPlaceholder"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: root.rules.isPlaceHolderShown
                            //% "Add related knowledge areas"
                            tagPlaceHolder: qsTrId("addActivityrelatedKnowledgeAreasPlaceholder")
                            onDismissed: {
                                root.rules.isPlaceHolderShown = false
                                chipField.input.forceActiveFocus()
                            }
                        }
                    }
                    // The areas on offer did not load: why, and a way to ask again.
                    RowLayout {
                        objectName: "knowledgeAreaFailure"
                        Layout.fillWidth: true
                        spacing: 8
                        visible: root.todoTagsVM !== null && root.todoTagsVM.loadFailure !== ""
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: root.todoTagsVM ? root.todoTagsVM.loadFailure : ""
                            font: TextStyle.captionRegular
                            color: Theme.named("error")
                            wrapMode: Text.Wrap
                        }
                        PlainButton {
                            objectName: "knowledgeAreaRetry"
                            title: qsTrId("refresh")
                            font: TextStyle.captionRegular
                            onAction: root.todoTagsVM.getTodoKnowledgeAreaTags()
                        }
                    }
                    Rectangle {
                        objectName: "suggestionPanel"
                        Layout.fillWidth: true
                        Layout.preferredHeight: suggestionColumn.implicitHeight + 12
                        visible: root.rules.suggestionsShown
                        color: Theme.base0
                        radius: 8
                        border.width: 1
                        border.color: Theme.neutrals200
                        Column {
                            id: suggestionColumn
                            x: 12
                            y: 6
                            width: parent.width - 24
                            Repeater {
                                model: root.rules.suggestions
                                delegate: Item {
                                    id: suggestion
                                    required property var modelData
                                    required property int index
                                    objectName: "suggestion"
                                    width: suggestionColumn.width
                                    height: suggestionText.implicitHeight + 6
                                    activeFocusOnTab: true
                                    Accessible.role: Accessible.Button
                                    Accessible.name: suggestion.modelData.title
                                    Keys.onReturnPressed: root.rules.chooseSuggestion(suggestion.index)
                                    Keys.onEnterPressed: root.rules.chooseSuggestion(suggestion.index)
                                    Keys.onSpacePressed: root.rules.chooseSuggestion(suggestion.index)
                                    Text {
                                        id: suggestionText
                                        textFormat: Text.PlainText
                                        width: parent.width
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: suggestion.modelData.title
                                        elide: Text.ElideRight
                                        font: TextStyle.captionRegular
                                        color: Theme.neutralsBase1
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        onClicked: root.rules.chooseSuggestion(suggestion.index)
                                    }
                                    FocusRing { shown: suggestion.activeFocus; cornerRadius: 4 }
                                }
                            }
                            Text {
                                objectName: "noResults"
                                textFormat: Text.PlainText
                                visible: root.rules.suggestions.length === 0
                                topPadding: 3
                                bottomPadding: 3
                                //% "No results found"
                                text: qsTrId("noRresultsFound")
                                font: TextStyle.captionRegular
                                color: Theme.neutralsBase1
                            }
                        }
                    }
                }

                // The priority and the due day.
                RowLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 10
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: 4
                        PriorityFlagView {
                            objectName: "priorityButton"
                            rules: root.rules.priorityPicker
                        }
                        PriorityFlagListView {
                            objectName: "priorityList"
                            visible: root.rules.priorityPicker.isDropdownVisible
                            rules: root.rules.priorityPicker
                        }
                    }
                    DueDateButton {
                        id: dueDateButton
                        objectName: "dueDateButton"
                        Layout.alignment: Qt.AlignTop
                        text: root.rules.dueDateText
                        isPlaceholder: root.rules.dueDateIsPlaceholder
                        onTapped: root.rules.dueDateTapped()
                    }
                    Item { Layout.fillWidth: true }
                }
                Text {
                    objectName: "formMessage"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: root.rules.message.length > 0
                    text: root.rules.message
                    wrapMode: Text.Wrap
                    font: TextStyle.captionRegular
                    color: Theme.named("error")
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: root.rules.message
                }
                Item { Layout.preferredHeight: 0 }
            }
        }

        FormButtonRow {
            objectName: "formButtons"
            Layout.fillWidth: true
            onCancel: root.rules.cancel()
            onSave: root.rules.save()
        }
    }

    FormDatePickerLayer {
        objectName: "datePickerLayer"
        anchors.fill: parent
        form: root.rules
        onClosed: dueDateButton.forceActiveFocus()
    }

    LoadingAnimationView {
        objectName: "formLoading"
        anchors.fill: parent
        visible: root.rules.isLoading
    }
}
