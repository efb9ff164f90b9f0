import QtQuick
import Velmora

// The LinkedIn target of the share sheet; a tap on its picture or text calls the host.
SheetOptionRow {
    signal toLinkedIn()

    rowId: "linkedIn"
    image: "linkedin"
    labelKey: QT_TRID_NOOP("linkedIn")
    template: false
    onTapped: toLinkedIn()
}
