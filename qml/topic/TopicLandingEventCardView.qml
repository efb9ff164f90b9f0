import QtQuick
import QtQuick.Layouts
import Velmora

// An event of a topic page: the picture (its placeholder until it loads), the name with the
// registered badge, the options button, the day and the times as the event gives them, and the open
// button. The body and the open button open the event's preview, which makes its own view models; the
// options write the page's option state (kind "event") and raise its sheet.
TopicCardFrame {
    id: root
    objectName: "topicLandingEventCardView"

    // The row's event (a topic Event), the page's option state and the app-wide view model.
    property var event
    property TopicOptionState optionState: null
    property QtObject mainViewModel: null

    card: TopicEventCardModel {
        record: root.event
        optionState: root.optionState
        mainViewModel: root.mainViewModel
    }
    readonly property TopicEventCardModel eventCard: card as TopicEventCardModel

    placeholderName: "eventImage"
    forwardTint: Theme.neutrals700
    optionsName: qsTrId("eventOptions")
    openName: qsTrId("openTheEvent")
    openDescription: qsTrId("opensTheEvent")
    detailLine: Item {
        implicitWidth: badge.implicitWidth
        implicitHeight: root.eventCard.isRegistered ? badge.implicitHeight : 0
        visible: root.eventCard.isRegistered
        Rectangle {
            id: badge
            objectName: "registeredBadge"
            implicitWidth: badgeRow.implicitWidth + 20
            implicitHeight: badgeRow.implicitHeight + 4
            radius: 5
            color: Theme.success
            Row {
                id: badgeRow
                x: 10
                y: 2
                spacing: 10
                AssetImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    name: "calenderRegistered"
                    template: true
                    tint: Theme.base0
                }
                Text {
                    textFormat: Text.PlainText
                    //% "Registered"
                    text: qsTrId("register")
                    font: TextStyle.captionRegular12
                    color: Theme.base0
                }
            }
        }
    }
    bottomRow: [
        RowLayout {
            objectName: "dateGroup"
            spacing: 6
            AssetImage {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                name: "eventCalender"
                template: true
                tint: Theme.neutrals700
            }
            Text {
                objectName: "eventDate"
                textFormat: Text.PlainText
                text: root.eventCard.dateText
                font: TextStyle.captionRegular
                color: Theme.neutrals700
            }
        },
        RowLayout {
            objectName: "timeGroup"
            spacing: 6
            AssetImage {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                name: "eventClockGray"
                template: true
                tint: Theme.neutrals700
            }
            Row {
                spacing: 5
                Text {
                    objectName: "startTime"
                    textFormat: Text.PlainText
                    text: root.eventCard.startTime
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                }
                Text {
                    textFormat: Text.PlainText
                    text: "-"
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                }
                Text {
                    objectName: "endTime"
                    textFormat: Text.PlainText
                    text: root.eventCard.endTime
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                }
            }
        },
        Item { Layout.fillWidth: true }
    ]
}
