import QtQuick
import Velmora

// The status element of a topic page's course and learning-path cards, as their model decides it:
// the new mark, a chip in its own colour (icon and text alike), an empty text, or nothing.
Item {
    id: root

    property string element: "none"
    property string asset
    property string text
    property string colorName

    implicitWidth: root.element === "new" ? newMark.implicitWidth
                 : root.element === "chip" ? chip.implicitWidth : 0
    implicitHeight: root.element === "new" ? newMark.implicitHeight
                  : root.element === "chip" ? chip.implicitHeight : 0
    visible: root.element !== "none"

    NewLearningTagIndicatorView {
        id: newMark
        objectName: "newMark"
        visible: root.element === "new"
    }
    CourseCategoryView {
        id: chip
        objectName: "statusChip"
        visible: root.element === "chip"
        asset: root.asset
        text: root.text
        txtForegroundColor: Theme.named(root.colorName)
        assetForegroundColor: Theme.named(root.colorName)
    }
}
