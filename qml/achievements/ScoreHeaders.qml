import QtQuick
import QtQuick.Layouts
import Velmora

// The leaderboard's column titles: rank, learner, and learning credits on two lines at the right.
Rectangle {
    id: root
    objectName: "scoreHeaders"

    implicitWidth: 390
    implicitHeight: 54
    color: Theme.neutrals100

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 16
        Text {
            textFormat: Text.PlainText
            text: qsTrId("Rank")
            font: TextStyle.captionRegular
            color: Theme.neutrals700
        }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 5
            textFormat: Text.PlainText
            // The catalogue's word is lower case; a column title starts with a capital.
            text: {
                const word = qsTrId("learner")
                return word.charAt(0).toUpperCase() + word.slice(1)
            }
            font: TextStyle.captionRegular
            color: Theme.neutrals700
            elide: Text.ElideRight
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: qsTrId("learning") + "\n" + qsTrId("credits")
            font: TextStyle.captionRegular
            color: Theme.neutrals700
        }
    }
}
