import QtQuick
import QtQuick.Layouts
import Velmora

// The learner's learning credits, exactly as the server sent them.
ProfileCardFrame {
    id: root
    objectName: "learningCreditCard"

    property string creditScore

    implicitHeight: row.implicitHeight + 32

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 5
        AssetImage {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            name: "creditIcon_green"
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            //% "Your learning credits"
            text: qsTrId("yourLearningCredits")
            font: TextStyle.heading5
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "creditScore"
            textFormat: Text.PlainText
            text: root.creditScore
            font: TextStyle.heading5
            color: Theme.primary
        }
    }
}
