import QtQuick
import QtQuick.Layouts
import Velmora

// A card of one prerequisite course on the given card colour: the fixed prerequisite illustration, the
// name, the mandatory or optional badge and the learner's status in it. The fields are
// PrerequisiteCard's.
Rectangle {
    id: root
    objectName: "prerequisiteView"

    required property var prerequisites
    property color cardColor: Theme.base0

    implicitWidth: 343
    implicitHeight: Math.max(84, column.implicitHeight + 20)
    color: cardColor
    clip: radius > 0

    Accessible.role: Accessible.StaticText
    Accessible.name: [root.prerequisites.prerequisiteName ?? "", root.prerequisites.badgeText ?? "",
                      root.prerequisites.statusTitle ?? ""].join(", ")

    RowLayout {
        anchors.fill: parent
        spacing: 8

        // Rounded 10 on the left and 20 on the right.
        Item {
            objectName: "illustration"
            Layout.preferredWidth: 84
            Layout.preferredHeight: 84
            Layout.alignment: Qt.AlignVCenter
            clip: true

            Rectangle {
                id: rightCorners
                anchors.fill: parent
                anchors.leftMargin: 20
                radius: 20
                color: Theme.named("primary100")
            }
            Rectangle {
                anchors.fill: parent
                anchors.rightMargin: 40
                radius: 10
                color: Theme.named("primary100")
            }
            AssetImage {
                objectName: "picture"
                anchors.centerIn: parent
                width: 84
                height: 84
                name: "prerequisitepreview"
                fillMode: Image.PreserveAspectFit
            }
        }
        ColumnLayout {
            id: column
            Layout.fillWidth: true
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            Layout.rightMargin: 10
            spacing: 10

            Text {
                objectName: "name"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.prerequisites.prerequisiteName ?? ""
                font: TextStyle.heading5
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
            }
            RowLayout {
                Rectangle {
                    objectName: "badge"
                    Layout.preferredWidth: Math.max(75, badgeText.implicitWidth + 12)
                    Layout.preferredHeight: 17
                    radius: 12
                    color: Theme.named(root.prerequisites.badgeBackground ?? "optionalColor")
                    Text {
                        id: badgeText
                        objectName: "badgeText"
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: root.prerequisites.badgeText ?? ""
                        font: TextStyle.captionRegular
                        color: Theme.named(root.prerequisites.badgeColour ?? "optionalFontColor")
                    }
                }
                CourseStatusView {
                    objectName: "status"
                    visible: root.prerequisites.hasStatus ?? false
                    title: root.prerequisites.statusTitle ?? ""
                    asset: root.prerequisites.statusAsset ?? ""
                    color: Theme.named(root.prerequisites.statusColour || "neutralsBase1")
                }
            }
        }
    }
}
