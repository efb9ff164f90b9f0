import QtQuick
import QtQuick.Controls
import Velmora

// Shows the file at `url`: a PDF in the PDF view (copying forbidden with `isDisableCopy`), a PNG or
// JPEG picture fitted into the area and zoomable. Any other kind, a fetch that fails and a file that cannot be
// read leave the area with a short line saying that the file cannot be shown.
Item {
    id: root

    property url url: ""
    property bool isDisableCopy: false

    readonly property UltimateSecurePDFViewModel viewModel: model
    readonly property Item pdfView: pdf

    UltimateSecurePDFViewModel {
        id: model
        url: root.url
    }

    UltimatePDFView {
        id: pdf
        objectName: "pdfView"
        anchors.fill: parent
        visible: model.pdfReady
        document: model
        source: model.pdfSource
        disableCopy: root.isDisableCopy
    }

    // A picture zooms as a picture material's does (pinch, Ctrl+wheel, a double tap), one zoom for
    // both.
    ZoomablePicture {
        objectName: "imageView"
        anchors.fill: parent
        visible: model.imageReady
        image: model.image
        imageSize: model.imageSize
        hasImage: model.hasImage
    }

    BusyIndicator {
        objectName: "loading"
        anchors.centerIn: parent
        running: model.loading
        visible: running
    }

    ErrorMessageView {
        objectName: "failure"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: model.failed
        //% "This file can't be shown here."
        message: qsTrId("documentCannotBeShown")
    }
}
