import QtQuick
import QtQuick.Layouts
import Velmora

// One session of the batch the learner would join: its name, its day, its start and end times and its
// place, each line behind its icon, all four lines always shown. The fields are ILTCardTexts'
// sessionFields (the day and times already in local time).
Rectangle {
    id: root
    objectName: "sessionCardViewNew"

    required property var session

    implicitWidth: 343
    implicitHeight: column.implicitHeight + 20
    radius: 8
    color: Theme.base0

    Accessible.role: Accessible.StaticText
    Accessible.name: [root.session.name ?? "", root.session.day ?? "", root.session.time ?? "",
                      root.session.location ?? ""].join(", ")

    component Line: RowLayout {
        id: line
        property string icon
        property color tint
        property string text
        property color textColour
        property font textFont: TextStyle.captionRegular
        Layout.fillWidth: true
        spacing: 8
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

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 6

        Line {
            objectName: "sessionName"
            icon: "book"
            tint: Theme.primary
            text: root.session.name ?? ""
            textColour: Theme.neutralsBase1
            textFont: TextStyle.captionSemiBold
        }
        Line {
            objectName: "sessionDay"
            icon: "sessionCalnder"
            tint: Theme.named("neutrals800")
            text: root.session.day ?? ""
            textColour: Theme.named("neutrals800")
        }
        Line {
            objectName: "sessionTime"
            icon: "clock"
            tint: Theme.named("neutrals800")
            text: root.session.time ?? ""
            textColour: Theme.named("neutrals800")
        }
        Line {
            objectName: "sessionLocation"
            icon: "pin"
            tint: Theme.named("neutrals800")
            text: root.session.location ?? ""
            textColour: Theme.named("neutrals800")
        }
    }
}
