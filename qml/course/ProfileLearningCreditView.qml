import QtQuick
import QtQuick.Layouts
import Velmora

// The learning-credit badge of the older profile screen: the credit icon and the number the learner
// has earned, on "base0" with an outline. Its host shows it only for a number other than 0.
Rectangle {
    id: root
    objectName: "profileLearningCredit"

    property real creditValue: 0

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 12
    radius: 8
    color: Theme.base0
    border.width: 1
    border.color: Theme.neutrals100

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 8
        AssetImage {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            name: "creditIcon_green"
            fillMode: Image.PreserveAspectFit
        }
        Text {
            objectName: "creditLabel"
            textFormat: Text.PlainText
            text: qsTrId("learningCredits")
            font: TextStyle.captionRegular
            color: Theme.neutrals700
        }
        Text {
            objectName: "creditValue"
            textFormat: Text.PlainText
            // Up to two decimals, without trailing zeros (12.5, 3).
            text: Number(root.creditValue.toFixed(2)).toString()
            font: TextStyle.heading5
            color: Theme.neutralsBase1
        }
    }
}
