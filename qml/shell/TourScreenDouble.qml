import QtQuick
import Velmora

// Stands in for a registered screen in the tour: a tinted page naming its kind (or saying, in the
// tour's language, that another screen stands here when its opener does not hand the name over).
Rectangle {
    objectName: "tourScreenDouble"

    property string kindName

    signal dismissRequested()

    color: Theme.neutralsBase1

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        //% "Another screen stands here"
        text: parent.kindName !== "" ? parent.kindName : qsTrId("tourStandIn")
        font: TextStyle.heading4
        color: Theme.neutrals700
    }
}
