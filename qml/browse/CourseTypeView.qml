import QtQuick
import Velmora

// The course's delivery type on a 90 by 20 gradient tag. `type` is already in the learner's language;
// `colors` are the gradient's stops from the leading edge. isArchieved and isCompleted are carried
// for the callers and change nothing here.
Item {
    id: root
    objectName: "courseTypeTag"

    property string type
    property var colors: ["#FBA51A", "#FA7C00"]
    property real fontSize: 10
    property var isArchieved: undefined
    property var isCompleted: undefined

    implicitWidth: 90
    implicitHeight: 20

    Rectangle {
        anchors.fill: parent
        radius: 5
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.colors[0] }
            GradientStop { position: 1; color: root.colors[root.colors.length - 1] }
        }
    }
    Text {
        objectName: "typeText"
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: root.type
        // Poppins is drawn with Lato, as every Poppins style of the app.
        font.family: TextStyle.captionRegular.family
        font.pixelSize: root.fontSize
        color: "white"
    }
}
