import QtQuick
import QtQuick.Layouts
import Velmora

// The assign-course form's course card (its picture, or the course placeholder, and its name) and the
// mandatory switch with its info icon.
ColumnLayout {
    id: root
    objectName: "courseView"

    required property AssignFormRules rules
    property string imageUrl: ""
    property string courseName: ""

    spacing: 10

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 5
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            //% "Course"
            text: qsTrId("assignCourseLabel")
            font: TextStyle.contentRegular16
            color: Theme.neutrals700
        }
        Rectangle {
            objectName: "courseCard"
            Layout.fillWidth: true
            Layout.preferredHeight: cardRow.implicitHeight + 20
            radius: 4
            color: Theme.neutralsBase0
            border.width: 1
            border.color: Theme.neutrals200
            RowLayout {
                id: cardRow
                x: 10
                y: 10
                width: parent.width - 20
                spacing: 10
                Item {
                    Layout.preferredWidth: 58
                    Layout.preferredHeight: 28
                    clip: true
                    AssetImage {
                        objectName: "coursePlaceholder"
                        anchors.fill: parent
                        name: "coursePlaceHolder"
                    }
                    ImageWithURL {
                        objectName: "coursePicture"
                        anchors.fill: parent
                        visible: address !== ""
                        address: root.imageUrl
                        fillMode: PictureItem.PreserveAspectCrop
                    }
                }
                Text {
                    objectName: "courseName"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.courseName
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: TextStyle.contentRegular16
                    color: Theme.neutrals700
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        MandatoryCheckRow {
            objectName: "mandatoryRow"
            Layout.fillWidth: true
            checked: root.rules.isMandatory
            //% "Course is mandatory"
            label: qsTrId("courseIsMandatory")
            onToggled: root.rules.toggleMandatory()
        }
        AssignInfoButton {
            objectName: "mandatoryInfo"
            accessibleName: qsTrId("coursemandatoryInfo")
            onTapped: root.rules.showDeadlineInfo = true
        }
    }
}
