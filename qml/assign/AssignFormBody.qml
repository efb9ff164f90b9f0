pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The body of the three assign forms; `kind` chooses the fields (AssignFormRules holds every rule):
// the heading, the recipients' chip input with the suggestion list over what follows while a name is
// typed, then the course card and due day (course), or the note with its limit line and the priority
// (event), and the due day beside it (snippet); Cancel and Save above the keyboard. Tab goes through
// every field and button; Enter in the chip input takes the marked suggestion, Up and Down move the
// mark; Escape closes the calendar, the priority list or the suggestions first, then the form. A tap on
// the background ends editing.
FocusScope {
    id: root

    property AssignTodoUserListViewModel assignTodoVm: null
    property int kind: AssignFormRules.Kind.event
    property int itemId: 0
    property string imageUrl: ""
    property string courseName: ""
    // Handed on by the container; the forms draw in the app's theme.
    property bool isdarkMode: false
    // The form's rules: its own, unless a tour step hands it rules it has set up.
    property AssignFormRules rules: ownRules
    readonly property bool isCourse: root.kind === AssignFormRules.Kind.course
    readonly property bool hasNote: root.kind !== AssignFormRules.Kind.course

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 844
    focus: true

    AssignFormRules {
        id: ownRules
        kind: root.kind
        itemId: root.itemId
        userListViewModel: root.assignTodoVm
    }
    Connections {
        target: root.rules
        function onCloseRequested() { root.dismissRequested() }
    }
    Keys.onEscapePressed: root.rules.escape()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
        // A tap on the background ends editing; one on the chip input is the input's.
        TapHandler {
            onTapped: eventPoint => {
                const at = chipField.mapFromItem(null, eventPoint.scenePosition.x, eventPoint.scenePosition.y)
                if (!chipField.contains(at))
                    root.rules.endEditing()
            }
        }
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
                    //% "Assign course"
                    text: root.isCourse ? qsTrId("assignCourse")
                                        //% "Assign snippet"
                                        : root.kind === AssignFormRules.Kind.snippet ? qsTrId("assigSnippet")
                                                                                     //% "Assign event"
                                                                                     : qsTrId("assignEvent")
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

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 5
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        //% "Assign to"
                        text: qsTrId("assignToo")
                        font: TextStyle.contentRegular16
                        color: Theme.neutrals700
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(44, chipField.implicitHeight)
                        ChipField {
                            id: chipField
                            objectName: "chipField"
                            anchors.fill: parent
                            model: root.assignTodoVm ? root.assignTodoVm.chips : null
                            inputTabStop: true
                            accessibleName: qsTrId("assignToo")
                            radius: 4
                            border.width: 1
                            border.color: root.rules.tagValidation ? Theme.neutrals200 : Theme.named("error")
                            onInputKeyPressed: event => {
                                if (event.key === Qt.Key_Down)
                                    event.accepted = root.rules.moveSuggestion(1)
                                else if (event.key === Qt.Key_Up)
                                    event.accepted = root.rules.moveSuggestion(-1)
                                else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                                    event.accepted = root.rules.takeCurrentSuggestion()
                                else if (event.key === Qt.Key_Escape) {
                                    root.rules.escape()
                                    event.accepted = true
                                }
                            }
                            // Reached by a tap or Tab, the input is free: the placeholder line goes.
                            Connections {
                                target: chipField.input
                                function onActiveFocusChanged() {
                                    if (chipField.input.activeFocus && chipField.model)
                                        chipField.model.showPlaceholderWithChips = false
                                }
                            }
                        }
                        FocusRing {
                            shown: chipField.input.activeFocus
                            cornerRadius: 4
                        }
                    }

                    // What follows the recipients, with the suggestions over it while a name is typed.
                    Item {
                        Layout.fillWidth: true
                        Layout.topMargin: 11
                        Layout.preferredHeight: Math.max(lower.implicitHeight,
                                                         root.rules.suggestionsShown ? 240 : 0)

                        ColumnLayout {
                            id: lower
                            width: parent.width
                            spacing: 5

                            CourseView {
                                visible: root.isCourse
                                Layout.fillWidth: true
                                rules: root.rules
                                imageUrl: root.imageUrl
                                courseName: root.courseName
                            }
                            CourseCalendarView {
                                id: courseCalendar
                                visible: root.isCourse
                                Layout.fillWidth: true
                                Layout.topMargin: 11
                                rules: root.rules
                            }

                            Text {
                                visible: root.hasNote
                                textFormat: Text.PlainText
                                //% "Notes"
                                text: qsTrId("notes")
                                font: TextStyle.contentRegular16
                                color: Theme.neutrals700
                            }
                            TextViewWrapper {
                                id: noteBox
                                objectName: "noteBox"
                                visible: root.hasNote
                                Layout.fillWidth: true
                                Layout.preferredHeight: root.Window.width === 375 ? 120 : 156
                                isdarkMode: root.isdarkMode
                                //% "Add a note"
                                placeholder: qsTrId("addNote")
                                accessibleName: qsTrId("notes")
                                text: root.rules.note
                                onTextChanged: if (root.rules.note !== text) root.rules.note = text
                                Rectangle {
                                    anchors.fill: parent
                                    color: "transparent"
                                    radius: 4
                                    border.width: 1
                                    border.color: root.rules.textFlag ? Theme.named("error") : Theme.neutrals200
                                }
                            }
                            RowLayout {
                                objectName: "limitLine"
                                visible: root.hasNote && root.rules.textFlag
                                Layout.fillWidth: true
                                Text {
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    //% "Character limit reached"
                                    text: qsTrId("limitReached")
                                    font: TextStyle.captionRegular
                                    color: Theme.named("error")
                                    wrapMode: Text.Wrap
                                }
                                Text {
                                    objectName: "limitCount"
                                    textFormat: Text.PlainText
                                    text: root.rules.limitCountText
                                    font: TextStyle.captionRegular
                                    color: Theme.named("error")
                                }
                            }
                            AssignPriorityColumn {
                                visible: root.kind === AssignFormRules.Kind.event
                                Layout.topMargin: 11
                                rules: root.rules
                            }
                            SnippetCalendarView {
                                id: snippetCalendar
                                visible: root.kind === AssignFormRules.Kind.snippet
                                Layout.fillWidth: true
                                Layout.topMargin: 16
                                rules: root.rules
                            }
                        }

                        UserListingSheet {
                            anchors.fill: parent
                            visible: root.rules.suggestionsShown
                            rules: root.rules
                        }
                    }
                }
                Item { Layout.preferredHeight: 0 }
            }
        }

        FormButtonRow {
            objectName: "formButtons"
            Layout.fillWidth: true
            Layout.bottomMargin: root.rules.keyboardHeight
            onCancel: root.rules.cancel()
            onSave: root.rules.save()
        }
    }

    FormDatePickerLayer {
        objectName: "datePickerLayer"
        anchors.fill: parent
        form: root.rules
        onClosed: (root.isCourse ? courseCalendar.dueDateButton : snippetCalendar.dueDateButton).forceActiveFocus()
    }

    LoadingAnimationView {
        objectName: "assignSaving"
        anchors.fill: parent
        visible: root.rules.loadingAPI
    }

    Column {
        objectName: "assignToasts"
        anchors.top: parent.top
        anchors.topMargin: 48
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 32
        spacing: 8
        ToastAlert {
            objectName: "notAuthorizedToast"
            width: parent.width
            kind: "notice"
            duration: 3000
            text: root.rules.userToastText
            isPresented: root.rules.showUserToast
            onDismissed: root.rules.showUserToast = false
        }
        ToastAlert {
            objectName: "mandatoryInfoToast"
            width: parent.width
            kind: "notice"
            duration: 3000
            //% "A mandatory course must be completed by everyone it is assigned to."
            text: qsTrId("coursemandatoryInfo")
            isPresented: root.rules.showDeadlineInfo
            onDismissed: root.rules.showDeadlineInfo = false
        }
        ToastAlert {
            objectName: "deadlineInfoToast"
            width: parent.width
            kind: "notice"
            duration: 3000
            //% "With a mandatory deadline the course must be completed by the due date."
            text: qsTrId("deadLineMnadtory")
            isPresented: root.rules.showCourseDeadlineInfo
            onDismissed: root.rules.showCourseDeadlineInfo = false
        }
        ToastAlert {
            objectName: "assignFailureToast"
            width: parent.width
            kind: "notice"
            duration: 3000
            text: root.rules.message
            isPresented: root.rules.showFailureToast
            onDismissed: root.rules.showFailureToast = false
        }
    }
}
