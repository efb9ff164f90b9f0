import QtQuick
import QtQuick.Layouts
import Velmora

// The seats-filled row of the instructor-led browse card.
RowLayout {
    objectName: "enrollementStatusView"
    spacing: 5

    AssetImage {
        Layout.preferredWidth: 16
        Layout.preferredHeight: 16
        name: "enrollementRestricted"
    }
    Text {
        objectName: "seatsFilledText"
        textFormat: Text.PlainText
        //% "Seats filled"
        text: qsTrId("seatsFilled")
        font: TextStyle.captionRegular
        color: Theme.priorityHigh
    }
}
