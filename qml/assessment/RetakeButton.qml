import QtQuick
import QtQuick.Layouts
import Velmora

// The outlined full-width button of the test result page: an optional picture and the caption on one
// line, centred, in `fgColor` (neutralsBase1 unless given) on a clear background.
GradientBackgroundStyle {
    id: root

    property string title
    // An asset name; empty shows no picture.
    property string image

    signal action()

    accessibleName: root.title

    fullWidth: true
    fgColor: Theme.neutralsBase1
    backgroundColor: "transparent"
    onClicked: action()

    RowLayout {
        spacing: 10

        AssetImage {
            objectName: "retakeImage"
            visible: root.image !== ""
            name: root.image
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            fillMode: Image.PreserveAspectFit
        }
        Text {
            objectName: "retakeTitle"
            textFormat: Text.PlainText
            text: root.title
            font: TextStyle.contentRegular16
            color: root.fgColor
            maximumLineCount: 1
        }
    }
}
