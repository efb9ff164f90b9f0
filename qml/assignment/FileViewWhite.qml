import QtQuick
import Velmora

// An attachment of the assignment itself in the details header: the white row, with the attachment's
// description below it while the page's flag shows descriptions.
AttachmentRow {
    id: root

    property AssignmentViewModel assignmentViewModel: null
    // The starting height of the description frame, before it is measured.
    property real descHeight: 10

    look: "white"
    showDescription: assignmentViewModel !== null && assignmentViewModel.isExpandedPdfDescription
    webSubViewModel: WebSubViewModel {}
}
