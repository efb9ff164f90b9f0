import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The card of a document material: the document tile, the file's name and, while the file is fetched,
// a small loading animation. Only the name reacts to a tap: the file is fetched once into the
// documents folder and opens in the document viewer, which covers the window until its Done. A file
// that cannot be fetched is told in an alert. The list that holds the card gives it its padding and
// border.
Item {
    id: root

    // A Material, or its JSON object.
    property var material: null
    // The content page's view model (the environment's); the card does not read it.
    property LearnDetailViewModel viewModel: null
    // The course player's view model, handed to the viewer; absent outside the player.
    property ContainerViewModel vm: null
    // Which sheet the card would show (ActiveSheet: 0 is preview); the viewer is its only one.
    property int activeSheet: 0

    readonly property MaterialDocumentModel cardModel: model
    readonly property bool isLoading: model.isLoading
    readonly property var document: model.document
    readonly property Item viewer: viewerLoader.item as Item

    implicitWidth: 358
    implicitHeight: 44

    MaterialDocumentModel {
        id: model
        material: root.material
    }

    Component.onCompleted: if (visible) model.cardAppeared()
    onVisibleChanged: if (visible) model.cardAppeared()

    RowLayout {
        anchors.fill: parent
        spacing: 10

        Rectangle {
            objectName: "iconTile"
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: 8
            color: Theme.primary

            AssetImage {
                anchors.centerIn: parent
                width: 24
                height: 24
                name: "document"
                template: true
                tint: Theme.neutralsBase0
                fillMode: Image.PreserveAspectFit
            }
        }
        Text {
            objectName: "label"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: model.label
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
            elide: Text.ElideRight
            maximumLineCount: 2
            wrapMode: Text.Wrap

            TapHandler {
                objectName: "labelTap"
                onTapped: model.open()
            }
            KeyboardTap {
                objectName: "labelKeys"
                accessibleName: model.label
                onActivated: model.open()
            }
        }
        LoadingAnimationView {
            objectName: "loading"
            visible: model.isLoading
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            animationWidth: 30
            animationHeight: 30
        }
    }

    // The viewer, over the whole window, for as long as there is a document.
    Popup {
        id: sheet
        objectName: "viewerSheet"
        // The covering screen takes the keys (Escape, Tab), not the page beneath it.
        focus: true
        CoverKeys { popup: sheet }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 390
        height: parent ? parent.height : 844
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        visible: model.hasDocument
        onClosed: model.closeDocument()

        Loader {
            id: viewerLoader
            width: sheet.availableWidth
            height: sheet.availableHeight
            active: model.hasDocument
            sourceComponent: DocumentViewer {
                docVM: DocumentViewModel {}
                imageUrl: ""
                pdfUrl: ""
                certificateName: ""
                isDownloadable: model.isDownloadable
                isCertificate: false
                document: model.document
                vm: root.vm
                isFromTodoActivity: false
                onDismissRequested: sheet.close()
            }
        }
    }

    CourseAlert {
        objectName: "failureAlert"
        partsName: "failure"
        shown: model.failureMessage !== ""
        title: qsTrId("error")
        message: model.failureMessage
        onDismissed: model.clearFailure()
    }
}
