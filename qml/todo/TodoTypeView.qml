import QtQuick
import Velmora

// The fixed pill of a to-do's type ("mandatory"): 76 × 20 whatever its text.
Item {
    id: root
    objectName: "todoTypeView"

    // A catalogue key.
    property string typeText

    implicitWidth: 76
    implicitHeight: 20
    width: 76
    height: 20

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.named("priorityHigh100")
    }
    Text {
        objectName: "text"
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        text: qsTrId(root.typeText)
        font: TextStyle.captionRegular12
        color: Theme.named("priorityHigh")
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
