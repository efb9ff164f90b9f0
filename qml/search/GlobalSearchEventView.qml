import QtQuick
import QtQuick.Layouts
import Velmora

// An event hit of the global search: its name and description with the searched words in bold, its
// day in local time and its start and end times as the server gives them, the options button; a tap
// opens the event's preview.
GlobalSearchHitFrame {
    id: root
    kind: "event"

    detailLine: RowLayout {
        Layout.fillWidth: true
        spacing: 20
        RowLayout {
            spacing: 4
            AssetImage {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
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
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            AssetImage {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                name: "eventClockGray"
                template: true
                tint: Theme.neutrals500
            }
            Text {
                objectName: "hitTimes"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.model.startTimeUpdated + " - " + root.model.endTimeUpdated
                font: TextStyle.captionRegular
                color: Theme.neutrals500
                elide: Text.ElideRight
            }
        }
    }
}
