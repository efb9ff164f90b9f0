pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The post composer in the Home tab's sheet (rules in ComposerForm): the text, the pictures or the
// video link, the topics and the audience, Discard and the post button, the confirmation, the loading
// layer while the post is out, the video-link panel and the picture preview. Tab goes text, topics,
// audience, pictures, video, the buttons; Escape closes a picker (or the alert), else discards. It asks
// to be closed through dismissRequested(), and says posted() each time the server took the post.
FocusScope {
    id: root
    objectName: "homePlusButtonView"

    property QtObject addSnippetViewModal: null
    property QtObject shareExtension: null
    // False: the topics and groups are the view model's as given (the tour), nothing is loaded.
    property bool loadsOnAppear: true
    readonly property alias form: form

    signal dismissRequested()
    signal posted()

    implicitWidth: 375
    implicitHeight: 700

    ComposerForm {
        id: form
        addSnippetVm: root.addSnippetViewModal as AddSnippetTagVM
        shareExtension: root.shareExtension
        onPosted: root.posted()
        onCloseRequested: root.dismissRequested()
    }
    ImagePreviewOverlay { id: previewState }
    // The composer's flag that shows the video panel, for the panel.
    FlagBinding {
        id: videoFlag
        target: form
        name: "videoUploadSheet"
    }

    Component.onCompleted: {
        form.appear(root.loadsOnAppear)
        textBox.editor.forceActiveFocus()
    }
    Keys.onEscapePressed: form.escapePressed()

    // Scrolls the form so that the whole of `block` (a picker with its suggestions) is in view.
    function reveal(block: Item) {
        const top = block.mapToItem(blocks, 0, 0).y
        const bottom = top + block.height
        if (bottom > scroller.contentY + scroller.height)
            scroller.contentY = Math.max(0, Math.min(blocks.implicitHeight - scroller.height,
                                                     bottom - scroller.height + 8))
        else if (top < scroller.contentY)
            scroller.contentY = Math.max(0, top - 8)
    }
    Connections {
        target: form
        function onTopicRowsChanged() {
            if (form.inputTag !== "")
                Qt.callLater(root.reveal, topicsBlock)
        }
        function onGroupRowsChanged() {
            if (form.inputGroupTag !== "")
                Qt.callLater(root.reveal, audienceBlock)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
        MouseArea {
            anchors.fill: parent
            onClicked: {
                form.formTapped()
                root.forceActiveFocus()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        Flickable {
            id: scroller
            objectName: "composerScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: blocks.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator { }

            // Drawn text, attachments, topics, audience; declared (so reached by Tab) text, topics,
            // audience, attachments.
            GridLayout {
                id: blocks
                width: scroller.width
                columns: 1
                rowSpacing: 16

                // The text, its limit row and its required row.
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.row: 0
                    spacing: 5
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: root.width === 375 ? 120 : 156
                        TextViewWrapper {
                            id: textBox
                            objectName: "composerText"
                            anchors.fill: parent
                            isFromSnippet: true
                            isdarkMode: Theme.dark
                            onTextChanged: form.textInput = textBox.text
                        }
                        // A hand-over while the sheet is open lands in the box too.
                        Binding {
                            target: textBox
                            property: "text"
                            value: form.textInput
                        }
                        Rectangle {
                            objectName: "textOutline"
                            anchors.fill: parent
                            radius: 8
                            color: "transparent"
                            border.width: 1
                            border.color: form.textFlag || form.textValidation ? Theme.named("error")
                                                                               : Theme.neutrals200
                        }
                        FocusRing { shown: textBox.editor.activeFocus; cornerRadius: 8 }
                    }
                    RowLayout {
                        objectName: "textLimitRow"
                        Layout.fillWidth: true
                        visible: form.textFlag
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: qsTrId("limitReached")
                            font: TextStyle.captionRegular
                            color: Theme.named("error")
                        }
                        Text {
                            objectName: "textCount"
                            textFormat: Text.PlainText
                            //% "/700"
                            text: form.characterCount + qsTrId("snippetCharCount")
                            font: TextStyle.captionRegular
                            color: Theme.named("error")
                        }
                    }
                    Text {
                        objectName: "textRequired"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        visible: form.textValidation
                        text: qsTrId("requiredField")
                        font: TextStyle.captionRegular
                        color: Theme.named("error")
                    }
                }

                RelatedTopicsView {
                    id: topicsBlock
                    objectName: "relatedTopics"
                    onHeightChanged: if (form.inputTag !== "") Qt.callLater(root.reveal, topicsBlock)
                    Layout.fillWidth: true
                    Layout.row: 2
                    form: form
                }
                GroupTopicsView {
                    id: audienceBlock
                    objectName: "groupTopics"
                    onHeightChanged: if (form.inputGroupTag !== "") Qt.callLater(root.reveal, audienceBlock)
                    Layout.fillWidth: true
                    Layout.row: 3
                    form: form
                }
                UploadImageAndVideoView {
                    objectName: "attachments"
                    Layout.fillWidth: true
                    Layout.row: 1
                    form: form
                    preview: previewState
                }
            }
        }

        RowLayout {
            id: buttonRow
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            spacing: 10
            DiscardButton {
                objectName: "composerDiscard"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 54
                title: qsTrId("discard")
                color: Theme.neutrals100
                foregroundClr: Theme.neutrals700
                Accessible.name: qsTrId("discard")
                onAction: form.discard()
            }
            AuthButton {
                objectName: "postButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 54
                //% "Share"
                title: form.groupsExist ? "share" : "save"
                forgoroundColor: Theme.base0
                color: Theme.primary
                fontStyle: TextStyle.contentRegular16
                onAction: form.post()
            }
        }
    }

    LoadingAnimationView {
        objectName: "composerLoading"
        anchors.fill: parent
        visible: form.loadingAPI
        loadingText: ""
    }

    VideoUploadType {
        objectName: "videoPanel"
        videoUploadSheet: videoFlag
        uploadVideoUrl: true
        addSnippetVm: form.addSnippetVm
        shareExtension: root.shareExtension
        visible: form.videoUploadSheet
        onVideoUrlChanged: form.videoUrl = videoUrl
    }

    ImagePreviewOverlayView {
        objectName: "imagePreview"
        overlay: previewState
        z: 3
    }

    ImagePickerDialog {
        picker: form.picker
    }

    // The confirmation: "no" closes it, "yes" posts.
    Popup {
        id: alert
        objectName: "composerAlert"
        CoverKeys { popup: alert }
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: parent ? Math.min(parent.width - 64, 300) : 300
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        visible: form.showAlert && root.Window.window !== null
        onOpened: noButton.forceActiveFocus(Qt.PopupFocusReason)
        onClosed: form.decline()
        padding: 16
        background: Rectangle {
            radius: 14
            color: Theme.base0
        }
        Column {
            width: alert.availableWidth
            spacing: 12
            Accessible.role: Accessible.AlertMessage
            Accessible.description: alertMessage.text
            Text {
                id: alertMessage
                objectName: "alertMessage"
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                //% "Do you want to share this post with the chosen groups and teams?"
                text: form.groupsExist ? qsTrId("snippetShare")
                                       //% "Do you want to save this post?"
                                       : qsTrId("snippetSave")
                font: TextStyle.contentRegular16
                color: Theme.neutralsBase1
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 32
                AlertButton {
                    id: noButton
                    objectName: "alertNo"
                    text: qsTrId("no")
                    onAction: form.decline()
                }
                AlertButton {
                    objectName: "alertYes"
                    text: qsTrId("yes")
                    onAction: form.confirm()
                }
            }
        }
    }

    ToastAlert {
        objectName: "composerToast"
        position: "bottom"
        // Above the Discard and post buttons, which stay in sight and usable.
        edgeMargin: 16 + buttonRow.height + 12
        kind: "failure"
        text: form.toastText
        duration: 3000
        isPresented: form.toastText !== ""
        onDismissed: form.toastDismissed()
    }
}
