import QtQuick
import QtQuick.Layouts
import Velmora

// The venue row of the instructor-led browse card: the venue picture and the location, one line.
RowLayout {
    id: root
    objectName: "venueView"
    property string location
    spacing: 5

    AssetImage {
        Layout.preferredWidth: 14
        Layout.preferredHeight: 14
        name: "batchVenue"
        template: true
        tint: Theme.neutrals700
        fillMode: Image.PreserveAspectFit
    }
    Text {
        objectName: "venueText"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: root.location
        font: TextStyle.captionRegular
        color: Theme.neutrals700
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
