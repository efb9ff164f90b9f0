import QtQuick
import QtQuick.Layouts
import Velmora

// The venue row of the feed's instructor-led card (its own type; the browse card's VenueView has
// another picture and size). It shows also when the venue is empty.
RowLayout {
    id: root
    objectName: "feedVenueView"
    property string venueName
    spacing: 5

    AssetImage {
        Layout.preferredWidth: 16
        Layout.preferredHeight: 16
        name: "eventLocation"
        template: true
        tint: Theme.neutrals700
    }
    Text {
        objectName: "feedVenueText"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: root.venueName
        font: TextStyle.captionRegular
        color: Theme.neutrals700
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
