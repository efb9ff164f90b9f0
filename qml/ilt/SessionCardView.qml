pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// A card of one session of a course: its name, its day and its start and end times (one UTC instant
// each, shown in local time), the venue's name, and below it the venue as server HTML ("Online", the
// address, or nothing) in a web view without page scripts. The fields are SessionCard's.
Item {
    id: root
    objectName: "sessionCardView"

    required property var session
    // The measured height of the venue's web view.
    property real venueHeight: 0

    implicitWidth: 343
    implicitHeight: column.implicitHeight + 32

    Accessible.role: Accessible.StaticText
    Accessible.name: [root.session.name ?? "", root.session.day ?? "", root.session.time ?? "",
                      root.session.venueName ?? ""].join(", ")

    // A soft black shadow all round (opacity 0.33, 2 points), drawn as fading outlines.
    Repeater {
        model: 2
        Rectangle {
            required property int index
            anchors.fill: parent
            anchors.margins: -(index + 1)
            radius: 5 + index + 1
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.33 * (2 - index) / 2)
        }
    }
    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 5
        color: Theme.base0
    }

    WebViewViewModel {
        id: venueModel
        fragment: root.session.venueFragment ?? ""
    }

    component Line: RowLayout {
        id: line
        property string icon
        property color tint
        property string text
        property color textColour: Theme.named("neutrals800")
        property font textFont: TextStyle.captionRegular
        Layout.fillWidth: true
        AssetImage {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            name: line.icon
            template: true
            tint: line.tint
        }
        Text {
            objectName: "text"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: line.text
            font: line.textFont
            color: line.textColour
            wrapMode: Text.Wrap
        }
    }

    // Held at the top: a card given more height than it needs keeps its rows together.
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16

        Line {
            objectName: "name"
            icon: "book"
            tint: Theme.primary
            text: root.session.name ?? ""
            textColour: Theme.neutralsBase1
            textFont: TextStyle.captionSemiBold
        }
        Line {
            objectName: "day"
            icon: "calendar_gray"
            tint: Theme.named("neutrals800")
            text: root.session.day ?? ""
        }
        Line {
            objectName: "time"
            icon: "clock"
            tint: Theme.named("neutrals800")
            text: root.session.time ?? ""
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Line {
                objectName: "venueName"
                icon: "pin"
                tint: Theme.named("neutrals800")
                text: root.session.venueName ?? ""
            }
            SingleWebview {
                id: venueView
                objectName: "venue"
                Layout.fillWidth: true
                Layout.leftMargin: 25
                Layout.preferredHeight: root.venueHeight
                viewModel: venueModel
                onDynamicHeightChanged: root.venueHeight = venueView.dynamicHeight
            }
        }
    }
}
