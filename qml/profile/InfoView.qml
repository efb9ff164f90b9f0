import QtQuick
import QtQuick.Controls
import Velmora

// The older profile's information tab: the first reporting manager, the first group, the mentors,
// then the expertise tags and the summary, or in edit mode their editors with Cancel and Update.
// Update writes the edits into the view model's record and sends them; Cancel leaves edit mode
// without touching the record. A saved profile raises the banner; a refused one says why on a toast
// and keeps the edits for another Update. The column makes room for an on-screen keyboard.
Flickable {
    id: root
    objectName: "infoView"

    required property ProfileViewModel profileVM
    // Edit mode, owned by the screen; Cancel asks it to end.
    property bool isEdit: false
    property string tempText
    property bool showingToast: false
    property bool failureShown: false
    // The app's language when the tab was made.
    readonly property string language: OlderProfileScreens.currentLanguage()
    readonly property var info: OlderProfileScreens.information(root.profileVM.profileInfo)
    readonly property EditableChipsView tagEditor: tagEditorLoader.item as EditableChipsView
    readonly property alias keyboard: keyboard
    // Made with edit mode, so the summary editor starts from the stored summary each time.
    readonly property EditableTextView summaryEditor: summaryLoader.item as EditableTextView

    signal cancelRequested()

    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    function valueOf(text) { return text === "" ? undefined : text }

    function update() {
        if (OlderProfileScreens.saveEdits(root.profileVM, root.tagEditor ? root.tagEditor.editor : null,
                                          root.tempText))
            root.failureShown = false
    }
    function cancel() {
        root.tempText = ""
        root.cancelRequested()
    }

    OlderInfoKeyboardPadding {
        id: keyboard
    }

    Connections {
        target: root.profileVM
        function onShow(value) { root.showingToast = value }
        function onIsEdit(value) { if (value) root.failureShown = true }
    }

    Rectangle {
        width: root.width
        height: Math.max(root.height, column.implicitHeight)
        color: Theme.named("backgroundNew")
    }

    Column {
        id: column
        x: 16
        width: root.width - 32
        topPadding: 16
        bottomPadding: 16 + keyboard.padding
        spacing: 20

        NonEditableView {
            objectName: "managerRow"
            width: parent.width
            title: qsTrId("reportingManager")
            name: root.valueOf(root.info.manager)
        }
        NonEditableView {
            objectName: "groupRow"
            width: parent.width
            title: qsTrId("BelongsTo")
            name: root.valueOf(root.info.group)
        }
        NonEditableView {
            objectName: "mentorsRow"
            width: parent.width
            title: qsTrId("mentors")
            name: root.valueOf(root.info.mentors)
        }
        Column {
            objectName: "shownTags"
            width: parent.width
            visible: !root.isEdit
            spacing: 5
            ExpertiseView {
                width: parent.width
                title: qsTrId("expertiseTags")
                tags: root.info.tags ?? []
            }
            NonEditableView {
                width: parent.width
                title: qsTrId("profileSummary")
                name: root.info.hasDescription ? root.info.description : undefined
            }
        }
        Loader {
            id: tagEditorLoader
            objectName: "editors"
            width: parent.width
            active: root.isEdit
            visible: active
            sourceComponent: EditableChipsView {
                title: qsTrId("expertiseTags")
                profileInfo: root.profileVM.profileInfo
            }
        }
        Loader {
            id: summaryLoader
            width: parent.width
            active: root.isEdit
            visible: active
            sourceComponent: EditableTextView {
                id: summary
                title: qsTrId("profileSummary")
                description: root.info.hasDescription ? root.info.description : undefined
                onTempTextChanged: root.tempText = summary.tempText
            }
        }
        Row {
            objectName: "editButtons"
            visible: root.isEdit
            width: parent.width
            spacing: 10
            Base0CancelButton {
                objectName: "cancelButton"
                width: (parent.width - 10) / 2
                title: "cancelBtn"
                forgoroundColor: Theme.neutrals700
                onAction: root.cancel()
            }
            AuthButton {
                objectName: "updateButton"
                width: (parent.width - 10) / 2
                //% "Update"
                title: QT_TRID_NOOP("updateBtn")
                forgoroundColor: Theme.base0
                color: Theme.primary
                fontStyle: TextStyle.contentRegular16
                onAction: root.update()
            }
        }
    }

    ToastAlert {
        objectName: "savedBanner"
        parent: root
        isPresented: root.showingToast
        text: qsTrId("ProfileUpdatedAlert")
        kind: "success"
        position: "top"
        onDismissed: root.showingToast = false
    }
    ToastAlert {
        objectName: "updateFailedToast"
        parent: root
        isPresented: root.failureShown
        text: root.profileVM.updateFailure
        kind: "failure"
        position: "bottom"
        onDismissed: root.failureShown = false
    }
}
