pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The bottom panel in which a learner attaches one video link to a post (rules in VideoUploadSheet):
// the choice step offers "add a video link", the entry step the link box with Discard and Add. Enter
// in the box adds, Escape discards; the backdrop and a drag close it. The box starts empty with the
// placeholder drawn over it; a refused link turns its outline to the error colour until the next Add.
Item {
    id: root

    // The composer's flag that shows the panel, as a FlagBinding.
    property FlagBinding videoUploadSheet: null
    // Which step the panel opens on; the composer opens it on the entry step.
    property bool uploadVideoUrl: true
    // The composer's link.
    property string videoUrl: ""
    property AddSnippetTagVM addSnippetVm: null
    // The scene's share hand-over: its link prefills the box.
    property QtObject shareExtension: null
    readonly property alias sheet: sheet

    anchors.fill: parent
    visible: sheet.isShown

    VideoUploadSheet {
        id: sheet
        videoUploadSheet: root.videoUploadSheet
        addSnippetVm: root.addSnippetVm
        shareExtension: root.shareExtension
        Component.onCompleted: {
            sheet.uploadVideoUrl = root.uploadVideoUrl
            sheet.videoUrl = root.videoUrl
        }
        onVideoUrlChanged: root.videoUrl = sheet.videoUrl
    }

    BottomSheetFrame {
        id: frame
        visible: sheet.isShown
        dimOpacity: 0.4
        spacing: 16
        leftPadding: 16
        rightPadding: 16
        topPadding: 16
        bottomPadding: sheet.keyboardHeight
        onDimmedLayerTapped: sheet.backdropTapped()
        onDragMoved: (translationY) => sheet.dragChanged(translationY)
        onDragFinished: (translationY) => sheet.dragEnded(translationY)
        onEscapePressed: sheet.discard()
        Keys.onReturnPressed: if (sheet.uploadVideoUrl) sheet.add()
        Keys.onEnterPressed: if (sheet.uploadVideoUrl) sheet.add()

        Text {
            objectName: "heading"
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.Wrap
            text: sheet.uploadVideoUrl ? qsTrId("addVideoUrl") : qsTrId("video")
            font: TextStyle.heading4
            color: Theme.neutralsBase1
        }
        Rectangle {
            objectName: "divider"
            width: parent.width
            height: 1
            color: Theme.neutrals100
        }

        // The choice step.
        Item {
            id: choice
            objectName: "choiceButton"
            visible: !sheet.uploadVideoUrl
            width: parent.width
            height: visible ? Math.max(32, choiceRow.implicitHeight) : 0
            activeFocusOnTab: visible
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("addVideoUrl")
            Accessible.onPressAction: sheet.showEntry()
            Keys.onReturnPressed: sheet.showEntry()
            Keys.onEnterPressed: sheet.showEntry()
            Keys.onSpacePressed: sheet.showEntry()
            Row {
                id: choiceRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                AssetImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    name: "uploadUrl"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    width: Math.min(implicitWidth, choice.width - 26)
                    elide: Text.ElideRight
                    text: qsTrId("addVideoUrl")
                    font: TextStyle.heading4
                    color: Theme.neutralsBase1
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: sheet.showEntry()
            }
            FocusRing {
                shown: choice.activeFocus
                cornerRadius: 4
            }
        }

        // The entry step.
        Rectangle {
            id: box
            objectName: "linkBox"
            visible: sheet.uploadVideoUrl
            width: parent.width
            height: visible ? 85 : 0
            radius: 8
            color: Theme.neutralsBase0
            border.width: 1
            border.color: sheet.isValidURL ? Theme.neutrals200 : Theme.error

            ScrollView {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                clip: true
                TextArea {
                    id: editor
                    objectName: "linkEditor"
                    activeFocusOnTab: true
                    text: sheet.uploadUrl
                    textFormat: TextEdit.PlainText
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                    wrapMode: TextEdit.WrapAnywhere
                    selectByMouse: true
                    background: null
                    leftPadding: 0
                    rightPadding: 0
                    placeholderText: sheet.placeholderString
                    placeholderTextColor: Theme.neutrals500
                    Accessible.name: sheet.placeholderString
                    onTextChanged: sheet.uploadUrl = text
                    // A link is one line: Enter adds it.
                    Keys.onReturnPressed: sheet.add()
                    Keys.onEnterPressed: sheet.add()
                    Keys.onTabPressed: (event) => {
                        discardButton.forceActiveFocus(Qt.TabFocusReason)
                        event.accepted = true
                    }
                    Keys.onBacktabPressed: (event) => {
                        const previous = editor.nextItemInFocusChain(false)
                        if (previous) previous.forceActiveFocus(Qt.BacktabFocusReason)
                        event.accepted = true
                    }
                }
            }
            FocusRing {
                shown: editor.activeFocus
                cornerRadius: 8
            }
        }

        Row {
            objectName: "buttons"
            visible: sheet.uploadVideoUrl
            width: parent.width
            height: visible ? 54 : 0
            spacing: 10
            DiscardButton {
                id: discardButton
                objectName: "discardButton"
                width: (parent.width - parent.spacing) / 2
                title: qsTrId("discard")
                color: Theme.neutrals100
                foregroundClr: Theme.neutrals700
                Accessible.name: qsTrId("discard")
                onAction: sheet.discard()
            }
            AuthButton {
                objectName: "addButton"
                width: (parent.width - parent.spacing) / 2
                title: QT_TRID_NOOP("add")
                forgoroundColor: Theme.base0
                color: Theme.primary
                fontStyle: TextStyle.contentRegular16
                onAction: sheet.add()
            }
        }
    }
}
