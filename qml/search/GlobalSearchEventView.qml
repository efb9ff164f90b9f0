import QtQuick
import Velmora

// An event hit of the global search: its name and description with the searched words in bold, its
// day in local time and its start and end times as the server gives them, the options button; a tap
// opens the event's preview.
GlobalSearchHitFrame {
    id: root
    kind: "event"

    detailLine: Row {
        spacing: 20
        Row {
            spacing: 4
            AssetImage {
                width: 16
                height: 16
                name: "eventCalender"
                template: true
                tint: Theme.neutrals500
            }
            Text {
                objectName: "hitDate"
                textFormat: Text.PlainText
                text: root.model.formattedDate
                font: TextStyle.captionRegular
                color: Theme.neutrals500
            }
        }
        Row {
            spacing: 4
            AssetImage {
                width: 16
                height: 16
                name: "eventClockGray"
                template: true
                tint: Theme.neutrals500
            }
            Text {
                objectName: "hitTimes"
                textFormat: Text.PlainText
                text: root.model.startTimeUpdated + " - " + root.model.endTimeUpdated
                font: TextStyle.captionRegular
                color: Theme.neutrals500
            }
        }
    }
}
