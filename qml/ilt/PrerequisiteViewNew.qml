import QtQuick
import QtQuick.Layouts
import Velmora

// One prerequisite course: its picture (the course placeholder until it shows, and for good when the
// address is empty), its name, whether it is mandatory or optional, and its status chip when the
// status is one of the three the platform sends. The fields are ILTCardTexts' prerequisiteFields.
Rectangle {
    id: root
    objectName: "prerequisiteViewNew"

    required property var prerequisites

    implicitWidth: 343
    implicitHeight: Math.max(84, column.implicitHeight + 20)
    radius: 10
    color: Theme.base0
    clip: true

    Accessible.role: Accessible.StaticText
    Accessible.name: [root.prerequisites.prerequisiteName ?? "", root.prerequisites.requirementText ?? "",
                      root.prerequisites.statusText ?? ""].join(", ")

    RowLayout {
        anchors.fill: parent
        spacing: 10

        Item {
            objectName: "thumbnail"
            Layout.preferredWidth: 84
            Layout.preferredHeight: 84
            clip: true

            AssetImage {
                objectName: "thumbnailPlaceholder"
                anchors.fill: parent
                name: "coursePlaceHolder"
            }
            ImageWithURL {
                objectName: "thumbnailPicture"
                anchors.fill: parent
                visible: address !== ""
                address: root.prerequisites.prerequisiteImage ?? ""
                fillMode: PictureItem.PreserveAspectCrop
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
                objectName: "prerequisiteName"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.prerequisites.prerequisiteName ?? ""
                font: TextStyle.heading5
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8

                Rectangle {
                    objectName: "requirementChip"
                    width: requirement.implicitWidth + 16
                    height: requirement.implicitHeight + 6
                    radius: 12
                    color: Theme.named(root.prerequisites.requirementBackground ?? "success100")
                    Text {
                        id: requirement
                        objectName: "requirementText"
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: root.prerequisites.requirementText ?? ""
                        font: TextStyle.captionRegular12
                        color: Theme.named(root.prerequisites.requirementColour ?? "success")
                    }
                }
                CourseCategoryView {
                    objectName: "statusChip"
                    visible: root.prerequisites.hasStatus ?? false
                    asset: root.prerequisites.statusAsset ?? ""
                    text: root.prerequisites.statusText ?? ""
                    txtForegroundColor: Theme.named(root.prerequisites.statusColour || "neutrals800")
                    txtWidth: 16
                    txtHeight: 16
                    renderingMode: CourseCategoryView.Original
                }
            }
        }
    }
}
