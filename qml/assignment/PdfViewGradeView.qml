import QtQuick
import Velmora

// A file of a completed or sent-back submission: the grey row.
AttachmentRow {
    look: "grade"
}
