import QtQuick
import Velmora

// The report sheet as it opens, and with "spam" chosen.
GalleryPage {
    title: "ReportView · RadioButtonField"

    SnippetReviewVM { id: reviews }

    GallerySheetHost {
        ReportView {
            snippetReportVM: reviews
            snippetID: 101
            Component.onCompleted: sheet.radioSelected("spam")
        }
    }
}
