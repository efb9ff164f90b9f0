import QtQuick
import QtQuick.Layouts
import Velmora

// The identity card: photo (the avatar stand-in until it has one), name with the edit button, e-mail
// and the first job title; under a divider the expand row, whose arrow alone shows or hides the
// details.
ProfileCardFrame {
    id: root
    objectName: "userProfileCard"

    // ProfileScreens.identity() of the profile shown.
    property var identity: ({})
    property bool isProfileInfoExpanded: false

    signal editTapped()

    implicitHeight: content.implicitHeight

    Column {
        id: content
        width: root.width

        RowLayout {
            x: 10
            width: parent.width - 20
            height: implicitHeight + 20
            spacing: 8

            Item {
                Layout.preferredWidth: 70
                Layout.preferredHeight: 70
                WebPicture {
                    objectName: "photo"
                    anchors.fill: parent
                    source: root.identity.imageUrl ?? ""
                    placeholderName: "avatar"
                    placeholderFillMode: Image.PreserveAspectFit
                    fillMode: PictureItem.PreserveAspectCrop
                    cornerRadius: 35
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        objectName: "profileName"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: root.identity.name ?? ""
                        font: TextStyle.heading5
                        color: Theme.neutralsBase1
                        wrapMode: Text.Wrap
                    }
                    Rectangle {
                        objectName: "editButton"
                        Layout.preferredWidth: 37.5
                        Layout.preferredHeight: 37.5
                        radius: width / 2
                        color: Theme.neutrals100
                        AssetImage {
                            anchors.centerIn: parent
                            width: 22.5
                            height: 22.5
                            name: "ActivityEditButton"
                            fillMode: Image.PreserveAspectFit
                        }
                        TapHandler { onTapped: root.editTapped() }
                        KeyboardTap {
                            objectName: "editKeys"
                            //% "Edit profile"
                            accessibleName: qsTrId("editProfile")
                            cornerRadius: width / 2
                            onActivated: root.editTapped()
                        }
                    }
                }
                Text {
                    objectName: "profileEmail"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.identity.email ?? ""
                    font: TextStyle.captionRegular
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "profileJobTitle"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    // Without a job title the line is left out.
                    visible: text !== ""
                    text: root.identity.jobTitle ?? ""
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                    wrapMode: Text.Wrap
                }
            }
        }
        Rectangle {
            x: 16
            width: parent.width - 32
            height: 1
            color: Theme.neutrals100
        }
        RowLayout {
            x: 16
            width: parent.width - 32
            height: implicitHeight + 22
            spacing: 5
            AssetImage {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                name: "account_circle"
                fillMode: Image.PreserveAspectFit
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTrId("profileInfo")
                font: TextStyle.heading5
                color: Theme.neutralsBase1
                elide: Text.ElideRight
            }
            Item {
                objectName: "expandButton"
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                AssetImage {
                    anchors.fill: parent
                    name: root.isProfileInfoExpanded ? "arrow_up" : "arrow_down"
                }
                TapHandler { onTapped: root.isProfileInfoExpanded = !root.isProfileInfoExpanded }
                KeyboardTap {
                    objectName: "expandKeys"
                    accessibleName: root.isProfileInfoExpanded
                                    //% "Hide profile details"
                                    ? qsTrId("hideProfileDetails")
                                    //% "Show profile details"
                                    : qsTrId("showProfileDetails")
                    cornerRadius: 4
                    onActivated: root.isProfileInfoExpanded = !root.isProfileInfoExpanded
                }
            }
        }
        Loader {
            objectName: "profileDetails"
            x: 16
            width: parent.width - 32
            // Made anew each time the card opens.
            active: root.isProfileInfoExpanded
            visible: active
            sourceComponent: ProfileDetailView {
                identity: root.identity
            }
        }
    }
}
