import QtQuick
import QtQuick.Layouts
import Velmora

// The learning-credit badge laid over a course card's picture: the credit icon and the value, on
// "base0" with an outline. The card shows it only for a value other than 0.
Rectangle {
    id: root
    objectName: "browseCourseLearningCredit"

    property real creditValue: 0

    implicitWidth: row.implicitWidth + 12
    implicitHeight: row.implicitHeight + 6
    radius: height / 2
    color: Theme.base0
    border.width: 1
    border.color: Theme.neutrals100

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 4
        AssetImage {
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            name: "creditIcon"
            template: true
            tint: Theme.neutrals700
        }
        Text {
            objectName: "creditValue"
            textFormat: Text.PlainText
            // Up to two decimals, without trailing zeros (2.5, 3).
            text: Number(root.creditValue.toFixed(2)).toString()
            font: TextStyle.captionRegular12
            color: Theme.neutrals700
        }
    }
}
