import QtQuick
import QtQuick.Layouts
import Velmora

// One attachment in the viewer of its kind (TodoActivityAttachments chooses it): the document viewer
// with the material's own file, the zoomable picture, the HTML page, the video page (opened from a
// to-do activity: no capture guard), the audio player or row, the link row, the SCORM card or the
// slides card. The kinds without a bar of their own get the to-do bar with its back button; the audio
// and link rows sit in an outlined frame.
Item {
    id: root
    objectName: "todoUploadedItemPreview"

    // TodoActivityAttachments.open's answer.
    property var preview: ({})
    readonly property int viewer: preview.viewer !== undefined ? preview.viewer : TodoActivityAttachments.None
    readonly property bool framed: viewer === TodoActivityAttachments.AudioRow
                                   || viewer === TodoActivityAttachments.Link

    signal dismissRequested()

    DocumentViewModel { id: pageDocVM }
    WebViewViewModel {
        id: pageHtml
        fragment: root.preview.html !== undefined ? root.preview.html : ""
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    TodoNavigationBar {
        id: bar
        objectName: "previewTopBar"
        visible: root.viewer !== TodoActivityAttachments.DocumentKind && root.viewer !== TodoActivityAttachments.Video
        width: parent.width
        title: root.preview.name !== undefined ? root.preview.name : ""
        onLeftButton: root.dismissRequested()
    }

    Rectangle {
        id: frame
        objectName: "previewFrame"
        x: root.framed ? 16 : 0
        y: bar.visible ? bar.height + (root.framed ? 16 : 0) : 0
        width: root.width - 2 * x
        height: root.framed ? Math.min(viewerLoader.implicitHeight + 20, root.height - y - 16) : root.height - y
        radius: 10
        color: "transparent"
        border.color: Theme.neutrals200
        border.width: root.framed ? 1 : 0

        Loader {
            id: viewerLoader
            objectName: "previewViewer"
            x: root.framed ? 10 : 0
            y: root.framed ? 10 : 0
            width: parent.width - 2 * x
            height: root.framed ? implicitHeight : parent.height
        }
    }

    Component.onCompleted: show()

    function show() {
        const p = root.preview
        switch (root.viewer) {
        case TodoActivityAttachments.DocumentKind:
            viewerLoader.setSource("DocumentViewer.qml", {
                objectName: "previewDocument", docVM: pageDocVM, imageUrl: "", pdfUrl: "", certificateName: "",
                isDownloadable: p.isDownloadable === true, isCertificate: false,
                document: p.document !== undefined ? p.document : null, isFromTodoActivity: true
            })
            break
        case TodoActivityAttachments.Image:
            viewerLoader.setSource("ImageViewer.qml", { objectName: "previewImage", material: p.material })
            break
        case TodoActivityAttachments.Text:
            viewerLoader.setSource("SingleWebview.qml", { objectName: "previewText", viewModel: pageHtml })
            break
        case TodoActivityAttachments.Video:
            viewerLoader.setSource("ScreenLoader.qml", {
                objectName: "previewVideo", kind: ScreenKinds.ScreenKind.videoWrapper,
                arguments: ViewerScreens.attachmentVideoPage(p.material, p.viewModel, p.vimeoUrl, p.webViewUrl)
            })
            break
        case TodoActivityAttachments.AudioPlayer:
            viewerLoader.setSource("AudioPlayerMainView.qml", {
                objectName: "previewAudioPlayer", url: p.url, material: p.material
            })
            break
        case TodoActivityAttachments.AudioRow:
            viewerLoader.setSource("AudioType.qml", {
                objectName: "previewAudioRow", viewModel: p.viewModel, material: p.material
            })
            break
        case TodoActivityAttachments.Link:
            viewerLoader.setSource("UrlType.qml", { objectName: "previewLink", viewModel: p.viewModel, material: p.material })
            break
        case TodoActivityAttachments.Scorm:
            viewerLoader.setSource("ScormContentView.qml", {
                objectName: "previewScorm", material: p.material, showWebView: false, descriptionHeight: 0
            })
            break
        case TodoActivityAttachments.Slides:
            viewerLoader.setSource("PPTContentView.qml", {
                objectName: "previewSlides", material: p.material, showPPT: false, descriptionHeight: 0
            })
            break
        default:
            viewerLoader.source = ""
        }
    }

    Connections {
        target: viewerLoader.item
        ignoreUnknownSignals: true
        function onDismissRequested() { root.dismissRequested() }
        function onDismiss() { root.dismissRequested() }
    }
}
