import QtQuick
import Velmora

// The period picker alone on a page, open, for the tour: its options below it (bottom) or above it
// (top), over the page's text.
Rectangle {
    id: root
    objectName: "dropDownPickerPreview"

    property string pickerState: "bottom"

    implicitWidth: 390
    implicitHeight: 420
    color: Theme.base0

    Text {
        x: 16
        y: 16
        width: root.width - 32
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: qsTrId("leaderboard")
        font: TextStyle.heading5
        color: Theme.neutralsBase1
    }
    DropDownPicker {
        objectName: "previewPicker"
        x: root.width - 16 - width
        y: root.pickerState === "bottom" ? 70 : root.height - 38 - 40
        width: boxWidth
        height: 38
        maxWidth: 120
        pickerState: root.pickerState
        openAtStart: true
    }
}
