pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// The activity's attachments: the heading and one row per material with its file name, its upload
// day and an eye button, which opens the preview (a row whose file could not be fetched says so, and
// its eye button fetches again). The documents are fetched once the block is first shown.
//
// An activity may carry many attachments, so rows are made only where the page's scroll (`viewport`)
// shows them: the rows are a list as tall as all of them, whose own window follows the part of the
// block in view. Without a viewport every row is made.
ColumnLayout {
    id: root
    objectName: "todoActivitySubmittedItemView"

    property TodoDetailsViewModel todoDetailVm: null
    // The page's scroll this block sits in, if any.
    property Flickable viewport: null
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
        textFormat: Text.PlainText
        text: qsTrId("uploadedAttachment")
        font: TextStyle.heading5
        color: Theme.neutralsBase1
    }

    Item {
        id: rowsArea
        Layout.fillWidth: true
        implicitHeight: rows.contentHeight

        // Where the rows start in the page's scroll, and the part of them in view; the page's height
        // and the block's place are read so that the window follows a change above it.
        readonly property real rowsTop: {
            if (!root.viewport)
                return 0
            root.viewport.contentHeight
            root.parent ? root.parent.y : 0
            rowsArea.y
            return rowsArea.mapToItem(root.viewport.contentItem, 0, 0).y
        }
        readonly property real shownFrom: root.viewport
            ? Math.max(0, Math.min(rows.contentHeight, root.viewport.contentY - rowsArea.rowsTop)) : 0
        readonly property real shownTo: root.viewport
            ? Math.max(0, Math.min(rows.contentHeight,
                                   root.viewport.contentY + root.viewport.height - rowsArea.rowsTop))
            : rows.contentHeight

        ListView {
            id: rows
            objectName: "attachmentRows"
            width: parent.width
            // At least a point high, so that the first row is made and the list knows its height.
            y: rowsArea.shownFrom
            height: Math.max(1, rowsArea.shownTo - rowsArea.shownFrom)
            contentY: rows.originY + rowsArea.shownFrom
            interactive: false
            spacing: 10
            model: attachments
            // Tab follows the rows as they stand, whichever order the list made them in.
            TabOrder {
                id: tabOrder
                container: rows.contentItem
            }

            delegate: Rectangle {
                id: row
                required property int index
                required property string fileName
                required property string uploadedLine
                required property string message
                objectName: "attachmentRow" + row.index
                width: rows.width
                implicitHeight: Math.max(line.implicitHeight, 32) + 20
                radius: 6
                color: Theme.named("priorityLow100")
                border.color: Theme.named("priorityLow200")
                border.width: 1

                // Positioners rather than layouts: they are cheaper to make.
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
                            textFormat: Text.PlainText
                            visible: text !== ""
                            width: parent.width
                            text: row.message
                            wrapMode: Text.Wrap
                            font: TextStyle.captionRegular
                            color: Theme.priorityHigh
                        }
                    }
                    ActionButtonBase {
                        id: eye
                        objectName: "eyeButton"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        cornerRadius: 6
                        Accessible.name: qsTrId("viewAttachment") + " " + row.fileName
                        onAction: attachments.open(row.index)
                        // In view with its neighbours, so that Tab and Backtab find them made.
                        onActiveFocusChanged: if (eye.activeFocus) root.bringIntoView(row)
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

    // Scrolls the page so that `row` and a row's height either side of it are in view.
    function bringIntoView(row: Item) {
        if (!root.viewport)
            return
        const page = root.viewport
        const top = row.mapToItem(page.contentItem, 0, 0).y - row.height - rows.spacing
        const bottom = row.mapToItem(page.contentItem, 0, row.height).y + row.height + rows.spacing
        const most = Math.max(0, page.contentHeight - page.height)
        if (bottom > page.contentY + page.height)
            page.contentY = Math.min(most, bottom - page.height)
        if (top < page.contentY)
            page.contentY = Math.max(0, top)
        // The neighbours are made now rather than at the next frame, so that a quick Tab finds them.
        rows.forceLayout()
        tabOrder.arrange()
    }
}
