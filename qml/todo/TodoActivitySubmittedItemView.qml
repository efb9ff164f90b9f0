pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The activity's attachments: the heading and one row per material with its file name, its upload
// day and an eye button, which opens the preview (a row whose file could not be fetched says so, and
// its eye button fetches again). The documents are fetched once the block is first shown.
ColumnLayout {
    id: root
    objectName: "todoActivitySubmittedItemView"

    property TodoDetailsViewModel todoDetailVm: null
    readonly property alias attachments: attachments

    signal previewRequested(var preview)

    spacing: 10

    TodoActivityAttachments {
        id: attachments
        todoDetailVm: root.todoDetailVm
        onPreviewRequested: preview => root.previewRequested(preview)
        // Once the block has its view model, the documents are fetched (once).
        onInputsChanged: attachments.prefetch()
    }
    Component.onCompleted: attachments.prefetch()

    Text {
        objectName: "attachmentsHeading"
        text: qsTrId("uploadedAttachment")
        font: TextStyle.heading5
        color: Theme.neutralsBase1
    }

    Repeater {
        objectName: "attachmentRows"
        model: attachments

        Rectangle {
            id: row
            required property int index
            required property string fileName
            required property string uploadedLine
            required property string message
            objectName: "attachmentRow" + row.index
            Layout.fillWidth: true
            implicitHeight: Math.max(line.implicitHeight, 32) + 20
            radius: 6
            color: Theme.named("priorityLow100")
            border.color: Theme.named("priorityLow200")
            border.width: 1

            // Positioners rather than layouts: a list of many rows is built in one go.
            Row {
                x: 10
                y: 10
                spacing: 10
            Column {
                id: line
                width: Math.max(0, row.width - 62)
                spacing: 2
                Text {
                    objectName: "attachmentName"
                    width: parent.width
                    text: row.fileName
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                    font: TextStyle.captionRegular
                    color: Theme.named("base1")
                }
                Text {
                    objectName: "attachmentUploaded"
                    width: parent.width
                    text: row.uploadedLine
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextStyle.captionRegular
                    color: Theme.success
                }
                Text {
                    objectName: "attachmentMessage"
                    visible: text !== ""
                    width: parent.width
                    text: row.message
                    wrapMode: Text.Wrap
                    font: TextStyle.captionRegular
                    color: Theme.priorityHigh
                }
            }
            ActionButtonBase {
                objectName: "eyeButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                cornerRadius: 6
                Accessible.name: qsTrId("viewAttachment") + " " + row.fileName
                onAction: attachments.open(row.index)
                AssetImage {
                    name: "eye_Black"
                    width: 24
                    height: 24
                }
            }
            }
        }
    }
}
