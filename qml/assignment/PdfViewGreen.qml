import QtQuick
import Velmora

// A file of a pending or saved submission: the green row.
AttachmentRow {
    look: "green"
}
