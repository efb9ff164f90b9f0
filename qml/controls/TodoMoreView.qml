pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The options sheet of one of the learner's own to-dos: edit or delete it. The host closes it; a
// downward drag closes it too.
Item {
    id: root

    // The host's flag, as a FlagBinding.
    property FlagBinding showTodoMoreOption
    readonly property alias sheet: sheet

    signal editTapped()
    signal deleteTapped()

    anchors.fill: parent
    visible: (!showTodoMoreOption || showTodoMoreOption.value) && !sheet.isDismissed

    TodoMoreSheet {
        id: sheet
        showTodoMoreOption: root.showTodoMoreOption
        onEditTapped: root.editTapped()
        onDeleteTapped: root.deleteTapped()
    }

    BottomSheetFrame {
        onEscapePressed: sheet.cancel()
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
