import QtQuick
import QtQuick.Layouts
import Velmora

// The notice that the learner cannot enrol: a picture and a line of text across the whole width, on
// the error tint with an outline.
Rectangle {
    id: root
    objectName: "noSeatsAvailableView"

    implicitWidth: 343
    implicitHeight: row.implicitHeight + 24
    radius: 8
    color: Theme.named("error100")
    border.width: 1
    border.color: Theme.named("error")

    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 13

        AssetImage {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            name: "noSeates"
        }
        Text {
            id: label
            objectName: "bannerText"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTrId("seatsFull")
            font: TextStyle.contentRegular16
            color: Theme.named("base1")
            wrapMode: Text.Wrap
        }
    }
}
