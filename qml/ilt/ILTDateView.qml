import QtQuick
import QtQuick.Layouts
import Velmora

// The title card's date row: the calendar icon, the first day, the hyphen (in the device's language)
// and the last day.
RowLayout {
    id: root
    objectName: "iltDateView"

    property string startDate
    property string endDate
    property string separator: "-"

    spacing: 5

    AssetImage {
        Layout.preferredWidth: 20
        Layout.preferredHeight: 20
        name: "calanderGray"
    }
    Text {
        objectName: "startDate"
        textFormat: Text.PlainText
        text: root.startDate
        font: TextStyle.captionSemiBold
        color: Theme.named("neutrals700")
    }
    Text {
        objectName: "dateSeparator"
        textFormat: Text.PlainText
        text: root.separator
        font: TextStyle.captionSemiBold
        color: Theme.named("neutrals700")
    }
    Text {
        objectName: "endDate"
        textFormat: Text.PlainText
        text: root.endDate
        font: TextStyle.captionSemiBold
        color: Theme.named("neutrals700")
    }
}
