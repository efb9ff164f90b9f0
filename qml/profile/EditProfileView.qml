import QtQuick
import QtQuick.Controls
import Velmora

// The profile editor, pushed by the identity card: the expertise tag editor (only where the server
// lets the client edit the tags), the summary editor and the save button. Save writes the edits into
// the view model's profile and sends them; the editor closes only once the server has accepted them
// and otherwise stays open with the edits, the reason on a toast, for another try. The back button
// and Escape close it sending nothing (Escape first closes an open suggestion box).
FocusScope {
    id: root
    objectName: "editProfileView"

    required property ProfileViewmodel profileViewmodel
    // The identity card's copy of the profile (a ProfileInfo).
    required property var profileInfo
    property LocalizationViewModel localizationVM: LocalizationViewModel {}
    readonly property bool showsTagEditor: ProfileScreens.showsTagEditor(root.profileInfo)
    readonly property var identity: ProfileScreens.identity(root.profileInfo)
    readonly property EditableChipsView tagEditor: tags.item as EditableChipsView
    // The summary being edited.
    property string tempText
    property bool failureShown: false
    // Typed into the tag field from the start (the tour).
    property string tagInputAtStart

    signal dismissRequested()

    implicitWidth: 390
    implicitHeight: 760

    function save() {
        if (ProfileScreens.saveEdits(root.profileViewmodel, root.tagEditor ? root.tagEditor.editor : null,
                                     root.tempText))
            root.failureShown = false
    }

    Keys.onEscapePressed: root.dismissRequested()

    Connections {
        target: root.profileViewmodel
        function onIsEdit(value) {
            if (value)
                root.failureShown = true
            else
                root.dismissRequested()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.named("backgroundNew")
    }

    Flickable {
        id: scroll
        objectName: "editProfileScroll"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + 26
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOff }

        Column {
            id: column
            x: 16
            y: 10
            width: scroll.width - 32
            spacing: 8

            Loader {
                id: tags
                objectName: "tagEditor"
                width: parent.width
                active: root.showsTagEditor
                visible: active
                sourceComponent: EditableChipsView {
                    title: qsTrId("expertiseTags")
                    profileInfo: root.profileInfo
                }
            }
            EditableTextView {
                id: summary
                width: parent.width
                title: qsTrId("profileSummary")
                description: root.identity.hasDescription ? root.identity.description : undefined
                onTempTextChanged: root.tempText = summary.tempText
            }
            AuthButton {
                objectName: "saveButton"
                width: parent.width
                //% "Update changes"
                title: QT_TRID_NOOP("UpdateChanges")
                forgoroundColor: Theme.base0
                color: Theme.primary
                fontStyle: TextStyle.buttonSemiBold16
                onAction: root.save()
            }
        }
    }

    // After the form in the tree, so Tab reaches the back button after Save.
    ProfileNavigationBar {
        id: bar
        objectName: "editProfileBar"
        width: parent.width
        localizationVm: root.localizationVM
        text: "profileInfo"
        isShowLocalizationButton: false
        onLeftButton: root.dismissRequested()
    }

    ToastAlert {
        objectName: "updateFailedToast"
        isPresented: root.failureShown
        text: root.profileViewmodel.updateFailure
        kind: "failure"
        position: "bottom"
        onDismissed: root.failureShown = false
    }

    Component.onCompleted: {
        if (root.tagEditor && root.tagInputAtStart !== "")
            root.tagEditor.editor.chips.userTyped(root.tagInputAtStart)
    }
}
