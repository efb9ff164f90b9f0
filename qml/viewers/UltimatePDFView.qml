import QtQuick
import QtQuick.Pdf
import Velmora

// A PDF, pages one under another, fitted to the width. With `disableCopy` the pages are pictures drawn
// from the document: there is no text layer to select, no context menu and no copy shortcut. Without
// it the file shows in QtPdf's own view, with its usual selection and copying.
Item {
    id: root

    // The loaded document, whose pages the protected view draws.
    property UltimateSecurePDFViewModel document: null
    // The same PDF as a local file, for QtPdf's own view.
    property url source: ""
    property bool disableCopy: false

    readonly property Item protectedView: protectedLoader.item as Item
    readonly property Item standardView: standardLoader.item as Item

    clip: true

    Loader {
        id: protectedLoader
        anchors.fill: parent
        active: root.disableCopy && root.document !== null
        sourceComponent: ListView {
            id: pages
            objectName: "protectedPages"
            model: root.document ? root.document.pageCount : 0
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            delegate: PictureItem {
                required property int index
                objectName: "page_" + index
                width: pages.width
                height: root.document.pageHeight(index, width)
                image: root.document.renderPage(index, Math.round(width))
                fillMode: PictureItem.Stretch
            }
        }
    }

    Loader {
        id: standardLoader
        anchors.fill: parent
        active: !root.disableCopy && String(root.source) !== ""
        sourceComponent: PdfMultiPageView {
            objectName: "standardView"
            document: documentHolder.document as PdfDocument

            // The document outlives the view until the engine's image thread has stopped rendering
            // its pages.
            PdfDocumentHolder {
                id: documentHolder
                objectName: "documentHolder"
                document: PdfDocument {
                    source: root.source
                }
            }
        }
    }
}
