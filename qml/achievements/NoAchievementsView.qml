import QtQuick
import QtQuick.Layouts
import Velmora

// Nothing earned yet: the trophy and two lines, centred over the background.
Rectangle {
    id: root
    objectName: "noAchievementsView"

    color: Theme.named("backgroundNew")
    implicitWidth: 390
    implicitHeight: 400

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width
        spacing: 8

        AssetImage {
            objectName: "achievementPicture"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 100
            Layout.preferredHeight: 100
            name: "achievement"
            fillMode: Image.PreserveAspectFit
        }
        Text {
            objectName: "noAchievementsLine"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            textFormat: Text.PlainText
            //% "There are no achievements for this course yet."
            text: qsTrId("thereAreNoAchievementsForThisCourse")
            font: TextStyle.contentRegular16
            color: Theme.neutrals700
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            objectName: "learnToEarnMoreLine"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            textFormat: Text.PlainText
            //% "Keep learning to earn more."
            text: qsTrId("learnToEarnMore")
            font: TextStyle.contentRegular16
            color: Theme.neutrals700
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
