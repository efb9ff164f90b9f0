import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Velmora

// One attachment of the assignment page: its name and the eye button, which fetches the file once
// into the documents folder and opens it in the document viewer, a sheet over the window that Done
// or Escape closes. While the file is fetched the row shows its indicator; a failed fetch says why
// under the row. The three looks (white, green, grade) are FileViewWhite, PdfViewGreen and
// PdfViewGradeView; the white one also shows the attachment's description while `showDescription`.
Item {
    id: root

    // A MaterialsArray.
    property var material
    // "white", "green" or "grade".
    property string look: "white"
    property bool showDescription: false
    // The course player's view model, handed to the viewer.
    property ContainerViewModel vm: null
    // The measured height of the description (the white row's WebSubViewModel).
    property WebSubViewModel webSubViewModel: null

    readonly property AttachmentRowModel rowModel: row
    // Previews and the tour: the indicator shows as while a fetch runs.
    property bool previewFetching: false
    readonly property bool isLoading: row.isLoading || previewFetching
    readonly property Item viewer: viewerLoader.item as Item

    readonly property color nameColor: look === "green" ? Theme.priorityLow
                                     : look === "grade" ? Theme.neutrals700 : Theme.neutralsBase1
    readonly property real sideMargin: look === "white" ? 0 : 10

    implicitWidth: 358
    implicitHeight: column.implicitHeight

    AttachmentRowModel {
        id: row
        material: root.material
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.sideMargin
        anchors.rightMargin: root.sideMargin
        spacing: 4

        Rectangle {
            id: box
            objectName: "box"
            width: parent.width
            implicitHeight: Math.max(line.implicitHeight + 20, 44)
            radius: root.look === "white" ? 4 : 5
            color: root.look === "green" ? Theme.priorityLow100
                 : root.look === "grade" ? Theme.neutralsBase0 : "transparent"
            // The white row's border is solid; the submissions' rows have a dashed one (drawn below).
            border.width: root.look === "white" ? 1 : 0
            border.color: Theme.neutrals100

            Shape {
                anchors.fill: parent
                visible: root.look !== "white"
                ShapePath {
                    strokeWidth: 1
                    strokeColor: root.look === "green" ? Theme.priorityLow : Theme.neutrals500
                    fillColor: "transparent"
                    strokeStyle: ShapePath.DashLine
                    dashPattern: [5, 5]
                    startX: 5
                    startY: 0.5
                    PathLine { x: box.width - 5; y: 0.5 }
                    PathArc { x: box.width - 0.5; y: 5; radiusX: 4.5; radiusY: 4.5 }
                    PathLine { x: box.width - 0.5; y: box.height - 5 }
                    PathArc { x: box.width - 5; y: box.height - 0.5; radiusX: 4.5; radiusY: 4.5 }
                    PathLine { x: 5; y: box.height - 0.5 }
                    PathArc { x: 0.5; y: box.height - 5; radiusX: 4.5; radiusY: 4.5 }
                    PathLine { x: 0.5; y: 5 }
                    PathArc { x: 5; y: 0.5; radiusX: 4.5; radiusY: 4.5 }
                }
            }

            RowLayout {
                id: line
                anchors.fill: parent
                anchors.margins: 10
                spacing: 8

                Text {
                    objectName: "name"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: row.name
                    font: TextStyle.captionRegular
                    color: root.nameColor
                    wrapMode: Text.Wrap
                }
                // The loading animation draws at its own size: scaled down into a 30-point frame.
                Item {
                    objectName: "loading"
                    visible: root.isLoading
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 30
                    LoadingAnimationView {
                        anchors.centerIn: parent
                        scale: 30 / 230
                        loadingText: ""
                    }
                }
                Item {
                    id: eye
                    objectName: "eyeButton"
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: row.openLabel
                    Accessible.onPressAction: row.displayFileFromUrl()
                    Keys.onReturnPressed: row.displayFileFromUrl()
                    Keys.onEnterPressed: row.displayFileFromUrl()
                    Keys.onSpacePressed: row.displayFileFromUrl()

                    AssetImage {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        name: "eyeClear"
                        template: true
                        tint: Theme.neutrals700
                    }
                    TapHandler {
                        objectName: "eyeTap"
                        onTapped: row.displayFileFromUrl()
                    }
                    FocusRing {
                        shown: eye.activeFocus
                        cornerRadius: 4
                    }
                }
            }
        }
        Text {
            objectName: "failure"
            textFormat: Text.PlainText
            width: parent.width
            visible: row.failureMessage !== ""
            text: row.failureMessage
            font: TextStyle.captionRegular
            color: Theme.error
            wrapMode: Text.Wrap
        }
        Loader {
            id: descriptionHolder
            objectName: "descriptionHolder"
            width: parent.width
            visible: active
            height: active && item ? (item as Item).height : 0
            // Made only while descriptions show.
            active: root.look === "white" && root.showDescription
            onActiveChanged: load()
            Component.onCompleted: load()
            function load() {
                if (active && !item)
                    setSource("AttachmentDescription.qml", { html: row.descriptionHtml, heights: root.webSubViewModel })
            }
        }
    }

    // The viewer, over the whole window, for as long as the row has a document.
    Popup {
        id: sheet
        objectName: "viewerSheet"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 390
        height: parent ? parent.height : 844
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        // Takes the keys while open, so that Escape reaches it.
        focus: true
        visible: row.hasDocument
        onClosed: row.closeDocument()

        Loader {
            id: viewerLoader
            width: sheet.availableWidth
            height: sheet.availableHeight
        }
        Connections {
            target: row
            function onDocumentChanged() {
                if (row.hasDocument)
                    viewerLoader.setSource("DocumentViewer.qml", {
                        docVM: docModel.createObject(viewerLoader),
                        imageUrl: "",
                        pdfUrl: "",
                        certificateName: "",
                        isDownloadable: true,
                        isCertificate: false,
                        document: row.document,
                        vm: root.vm,
                        isFromTodoActivity: false
                    })
                else
                    viewerLoader.source = ""
            }
        }
        Connections {
            target: viewerLoader.item
            ignoreUnknownSignals: true
            function onDismissRequested() { sheet.close() }
        }
    }

    // A new document view model for each viewer the sheet builds.
    Component {
        id: docModel
        DocumentViewModel {}
    }
}
