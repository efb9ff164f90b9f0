pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The options sheet of a content item: copy its link, report it, assign it as a to-do. Shown while
// the host's flag or the app-wide `showOptions` is set; the host's functions do the work.
Item {
    id: root

    // The app-wide view model (its `showOptions` is read and cleared).
    property QtObject viewModel
    // The host's flag, as a FlagBinding.
    property FlagBinding showOptions
    property bool hideReport: false
    property bool hideAssignAsTodo: false
    // The sheet's way in and out, set going by the owner; none: in place or gone at once. The sheet
    // stays shown while it leaves.
    property SheetMotion motion: null
    readonly property alias sheet: sheet

    signal reportTapped()
    signal copyLinkTapped()
    signal showCopyToast()
    signal assignTodoTapped()

    anchors.fill: parent
    visible: sheet.isShown || (root.motion !== null && root.motion.present)

    CopyLinkSheet {
        id: sheet
        viewModel: root.viewModel
        showOptions: root.showOptions
        hideReport: root.hideReport
        hideAssignAsTodo: root.hideAssignAsTodo
        onReportTapped: root.reportTapped()
        onCopyLinkTapped: root.copyLinkTapped()
        onShowCopyToast: root.showCopyToast()
        onAssignTodoTapped: root.assignTodoTapped()
    }

    BottomSheetFrame {
        motion: root.motion
        onDimmedLayerTapped: sheet.tapDimmedLayer()
        onEscapePressed: sheet.tapDimmedLayer()
        onDragMoved: (translationY) => sheet.dragChanged(translationY)
        onDragFinished: (translationY) => sheet.dragEnded(translationY)

        SheetHeader { titleKey: QT_TRID_NOOP("moreOptions") }
        SheetDivider {}
        Repeater {
            model: sheet.rows
            delegate: Column {
                id: option
                required property var modelData
                required property int index
                width: parent ? parent.width : 0
                SheetDivider { visible: option.index > 0 }
                SheetOptionRow {
                    objectName: "row_" + option.modelData.id
                    rowId: option.modelData.id
                    image: option.modelData.image
                    labelKey: option.modelData.labelKey
                    onTapped: (rowId) => sheet.tapRow(rowId)
                }
            }
        }
    }
}
