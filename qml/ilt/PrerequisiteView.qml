import QtQuick
import QtQuick.Layouts
import Velmora

// A card of one prerequisite course on the given card colour: its picture, its name and whether it is
// mandatory. The fields are PrerequisiteCard's.
Rectangle {
    id: root
    objectName: "prerequisiteView"

    required property var prerequisites
    property color cardColor: Theme.base0

    implicitWidth: 343
    implicitHeight: row.implicitHeight + 20
    color: cardColor

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        // The prerequisite course's picture; the course-item picture when it names none.
        Item {
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56

            ImageWithURL {
                objectName: "picture"
                anchors.fill: parent
                visible: address !== ""
                address: root.prerequisites.prerequisiteImage ?? ""
                fillMode: PictureItem.PreserveAspectCrop
            }
            AssetImage {
                objectName: "picturePlaceholder"
                anchors.fill: parent
                visible: (root.prerequisites.prerequisiteImage ?? "") === ""
                name: "courseItem"
                fillMode: Image.PreserveAspectCrop
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Text {
                objectName: "name"
                Layout.fillWidth: true
                text: root.prerequisites.prerequisiteName ?? ""
                font: TextStyle.captionBold
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "mandatory"
                visible: root.prerequisites.isMandatory ?? false
                text: qsTrId("mandatory")
                font: TextStyle.captionRegular12
                color: Theme.named("priorityHigh")
            }
        }
    }
}
