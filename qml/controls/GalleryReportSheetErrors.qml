import QtQuick
import Velmora

// The report sheet with "other" chosen and a comment over the limit: the box, the footer and the
// counter in the warning colour.
GalleryPage {
    title: "ReportView · textLimit"

    SnippetReviewVM { id: reviews }

    GallerySheetHost {
        ReportView {
            snippetReportVM: reviews
            snippetID: 101
            Component.onCompleted: {
                sheet.radioSelected("other")
                sheet.textInput = qsTrId("galleryBrokenVideoLink")
            }
        }
    }
}
