pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The sheet in which a learner reports a snippet: a reason, a short comment for "other", one report
// per press. Shown while the host's flag is set; it clears the flag when it closes.
Item {
    id: root

    // The shared snippet view model.
    property SnippetReviewVM snippetReportVM
    // The host's flag, as a FlagBinding.
    property FlagBinding showReport
    property int snippetID: 0
    // The sheet's way in and out, set going by the owner; none: in place or gone at once. The sheet
    // stays shown while it leaves.
    property SheetMotion motion: null
    property string placeholderString: qsTrId("reportHint")
    readonly property alias sheet: sheet

    anchors.fill: parent
    visible: ((!showReport || showReport.value) && !sheet.isDismissed)
             || (root.motion !== null && root.motion.present)

    ReportSheet {
        id: sheet
        snippetReportVM: root.snippetReportVM
        showReport: root.showReport
        snippetID: root.snippetID
        placeholderString: root.placeholderString
        // Pressing the report button ends editing.
        onTextFieldIdChanged: editor.focus = false
    }

    BottomSheetFrame {
        motion: root.motion
        id: frame
        spacing: 16
        leftPadding: 16
        rightPadding: 16
        topPadding: 16
        bottomPadding: sheet.keyboardHeight
        onDragMoved: (translationY) => sheet.dragChanged(translationY)
        onDragFinished: (translationY) => sheet.dragEnded(translationY)
        onEscapePressed: sheet.cancel()

        Column {
            width: parent.width
            spacing: 5
            Text {
                objectName: "title"
                textFormat: Text.PlainText
                width: parent.width
                text: qsTrId("reoprt")
                font: TextStyle.heading4
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: qsTrId("messageRepo")
                font: TextStyle.captionRegular
                color: Theme.neutrals700
                wrapMode: Text.Wrap
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.neutrals100
        }
        Repeater {
            model: sheet.reasons
            delegate: RadioButtonField {
                required property var modelData
                objectName: "reason_" + modelData.id
                id_: modelData.id
                label: qsTrId(modelData.labelKey)
                isSelected: sheet.selectedOption === modelData.id
                onSelected: (id) => sheet.radioSelected(id)
            }
        }
        Text {
            objectName: "selectAnOption"
            textFormat: Text.PlainText
            visible: sheet.showsSelectAnOption
            width: parent.width
            text: qsTrId("selectAnOption")
            font: TextStyle.contentRegular16
            color: Theme.priorityHigh
            wrapMode: Text.Wrap
        }
        Column {
            objectName: "commentBlock"
            visible: sheet.showsComment
            width: parent.width
            spacing: 5

            Rectangle {
                objectName: "commentBox"
                width: parent.width
                height: 85
                radius: 8
                color: Theme.neutralsBase0
                border.width: 1
                border.color: sheet.commentAlert ? Theme.priorityHigh : Theme.neutrals100

                ScrollView {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    TextArea {
                        id: editor
                        objectName: "editor"
                        text: sheet.textInput
                        placeholderText: sheet.placeholderString
                        placeholderTextColor: Theme.neutrals500
                        font: TextStyle.contentRegular16
                        color: Theme.neutralsBase1
                        wrapMode: TextEdit.Wrap
                        background: null
                        leftPadding: 0
                        rightPadding: 0
                        onTextChanged: sheet.textInput = text
                        onActiveFocusChanged: if (activeFocus) sheet.editorFocused()
                    }
                }
            }
            Item {
                objectName: "footer"
                width: parent.width
                height: counter.implicitHeight
                Text {
                    objectName: "footerMessage"
                    textFormat: Text.PlainText
                    visible: sheet.textFlag || sheet.descriptionVal
                    text: sheet.textFlag ? qsTrId("limitReached") : qsTrId("requiredField")
                    font: TextStyle.captionRegular
                    color: Theme.priorityHigh
                }
                Text {
                    id: counter
                    objectName: "counter"
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    text: sheet.counterText
                    font: TextStyle.captionRegular
                    color: sheet.textFlag ? Theme.priorityHigh : Theme.neutrals700
                }
            }
        }
        Text {
            objectName: "errorMessage"
            textFormat: Text.PlainText
            visible: sheet.errorMessage.length > 0
            width: parent.width
            text: sheet.errorMessage
            font: TextStyle.captionRegular
            color: Theme.priorityHigh
            wrapMode: Text.Wrap
        }
        Row {
            width: parent.width
            spacing: 10
            DiscardButton {
                objectName: "cancelButton"
                width: (parent.width - parent.spacing) / 2
                title: qsTrId("cancelBtn")
                color: Theme.neutrals100
                foregroundClr: Theme.neutrals700
                onAction: sheet.cancel()
            }
            AuthButton {
                objectName: "reportButton"
                width: (parent.width - parent.spacing) / 2
                title: QT_TRID_NOOP("reoprt")
                forgoroundColor: Theme.base0
                color: Theme.primary
                fontStyle: TextStyle.contentRegular16
                onAction: sheet.reportPressed()
            }
        }
    }

    // Made afresh for every report: the animation plays once from its start.
    Item {
        y: frame.panel.y
        width: parent.width
        height: frame.panel.height
        Loader {
            objectName: "loading"
            active: sheet.isLoading
            anchors.centerIn: parent
            // By its file: this file's own components are bound to it (pragma ComponentBehavior), and
            // Qt 6.4's Loader cannot make a bound component.
            source: "LoadingAnimationView.qml"
        }
    }
}
