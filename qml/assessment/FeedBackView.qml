import QtQuick
import QtQuick.Layouts
import Velmora

// Whether the learner's pick of a guided question was right: green for right (the default), red for
// wrong.
Rectangle {
    id: root

    property bool isGreen: true

    implicitWidth: 320
    implicitHeight: 44
    radius: 8
    readonly property color tone: isGreen ? Theme.success : Theme.priorityHigh

    color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)

    Text {
        objectName: "feedbackText"
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        verticalAlignment: Text.AlignVCenter
        text: root.isGreen ? qsTrId("testCorrectAnswer") : qsTrId("testWrongAnswer")
        font: TextStyle.contentSemiBold16
        color: root.isGreen ? Theme.success : Theme.priorityHigh
        elide: Text.ElideRight
    }
}
