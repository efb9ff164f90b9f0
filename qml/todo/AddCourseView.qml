import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The course to-do form (registry kind `addCourse`): adding picks one of the learner's courses from the
// drop-down under the course field; editing (`fromEditCourse`) keeps the to-do's course and changes the
// due day and the mandatory flag. The rules are AddCourseRules'. Tab follows the fields in order, Enter
// in the course field saves, Escape closes the calendar or the drop-down first, then the form.
FocusScope {
    id: root
    objectName: "addCourseView"

    property bool fromEditCourse: false
    property bool showPopUp: false
    property var selectedCourse
    property TodoAddCourseViewModel todoAddCourseVM: null
    property QtObject coursesViewModel: null
    // The form's rules: its own, unless a tour step hands it rules it has set up.
    property AddCourseRules rules: ownRules
    readonly property alias courseField: courseField

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 844
    focus: true

    AddCourseRules {
        id: ownRules
        toDoViewModel: root.todoAddCourseVM
        fromEditCourse: root.fromEditCourse
        selectedCourse: root.selectedCourse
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
        root.rules.editCourse()
        // The form has the keys; Tab reaches the course field, whose focus opens the search.
        root.forceActiveFocus()
    }
    Keys.onEscapePressed: root.rules.escape()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
        // A tap outside the controls hides the keyboard and the drop-down.
        MouseArea {
            anchors.fill: parent
            onClicked: root.rules.tappedElsewhere()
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

            Item {
                width: scroller.availableWidth
                implicitHeight: content.implicitHeight + 32
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.rules.tappedElsewhere()
                }
                ColumnLayout {
                    id: content
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 16

                    Text {
                        objectName: "heading"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        //% "Edit course"
                        text: root.rules.fromEditCourse ? qsTrId("editCourse")
                                                   //% "Add course"
                                                   : qsTrId("addCourse")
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
                            //% "Select a course"
                            text: qsTrId("assignCourseLabel")
                            font: TextStyle.contentRegular16
                            color: Theme.neutrals700
                        }
                        Item {
                            Layout.fillWidth: true
                            implicitHeight: courseField.implicitHeight
                            CustomPlaceholderTextField {
                                id: courseField
                                objectName: "courseField"
                                anchors.fill: parent
                                text: root.rules.selectedCourseName
                                //% "Search a course"
                                placeholder: qsTrId("searchACourses")
                                accessibleName: qsTrId("assignCourseLabel")
                                titleValidation: root.rules.titleValidation
                                editable: root.rules.isEditable
                                onEdited: function(text) { root.rules.textEdited(text) }
                                onTapped: root.rules.fieldTapped()
                                onAccepted: root.rules.save()
                                Keys.onDownPressed: if (courseList.visible) courseList.forceActiveFocus()
                            }
                            TapHandler {
                                // A tap on a field that already has the keys still opens the search.
                                onTapped: if (courseField.input.activeFocus) root.rules.fieldTapped()
                            }
                            // The field's outer border: "error" after a Save without a picked course.
                            Rectangle {
                                objectName: "courseFieldBorder"
                                anchors.fill: parent
                                color: "transparent"
                                radius: 4
                                border.width: 1
                                border.color: root.rules.showErrorAlert ? Theme.named("error") : Theme.neutrals200
                            }
                        }
                    }

                    // The mandatory row and the day, under the drop-down.
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: Math.max(options.implicitHeight, dropDown.visible ? dropDown.height : 0)
                        ColumnLayout {
                            id: options
                            width: parent.width
                            spacing: 16
                            // Covered by the drop-down while it shows.
                            opacity: dropDown.visible ? 0 : 1
                            MandatoryCheckRow {
                                objectName: "mandatoryRow"
                                Layout.fillWidth: true
                                checked: root.rules.isMandatory
                                //% "Course is mandatory"
                                label: qsTrId("courseIsMandatory")
                                onToggled: root.rules.isMandatory = !root.rules.isMandatory
                            }
                            DueDateButton {
                                id: dueDateButton
                                objectName: "dueDateButton"
                                text: root.rules.dueDateText
                                isPlaceholder: root.rules.dueDateIsPlaceholder
                                onTapped: root.rules.dueDateTapped()
                            }
                        }
                        Item {
                            id: dropDown
                            objectName: "courseDropDown"
                            width: parent.width
                            height: root.rules.dropDown === AddCourseRules.List ? courseList.implicitHeight : 70
                            visible: root.rules.dropDown !== AddCourseRules.Hidden
                            z: 1
                            Rectangle {
                                anchors.fill: parent
                                color: Theme.base0
                                radius: 8
                                visible: root.rules.dropDown !== AddCourseRules.List
                                border.width: 1
                                border.color: Theme.neutrals200
                            }
                            ActivityIndicatorView {
                                objectName: "courseListLoading"
                                anchors.centerIn: parent
                                visible: root.rules.dropDown === AddCourseRules.Loading
                            }
                            CourseList {
                                id: courseList
                                width: parent.width
                                visible: root.rules.dropDown === AddCourseRules.List
                                rules: root.rules
                            }
                            NoTodoDataView {
                                objectName: "noCourses"
                                anchors.fill: parent
                                anchors.margins: 1
                                visible: root.rules.dropDown === AddCourseRules.Empty
                            }
                            RowLayout {
                                objectName: "courseListFailed"
                                anchors.fill: parent
                                anchors.margins: 10
                                visible: root.rules.dropDown === AddCourseRules.Failed
                                spacing: 8
                                Text {
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    text: root.rules.failureText
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    font: TextStyle.captionRegular
                                    color: Theme.neutrals700
                                }
                                PlainButton {
                                    objectName: "courseListRetry"
                                    title: qsTrId("refresh")
                                    onAction: root.rules.retry()
                                }
                            }
                            NoCousreView {}
                        }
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
                }
            }
        }

        FormButtonRow {
            objectName: "formButtons"
            Layout.fillWidth: true
            onCancel: root.rules.cancel()
            onSave: root.rules.save()
        }
    }

    ToastAlert {
        objectName: "unavailableToast"
        position: "top"
        kind: "notice"
        duration: 3000
        text: qsTrId("enrollmentDisableMessage")
        isPresented: root.rules.todoCourseViewmodel.isNotAvailableForAssignToast
        onDismissed: root.rules.todoCourseViewmodel.isNotAvailableForAssignToast = false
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
