import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The event preview's body: the picture, the name, the day, time, kind and mandatory rows, the
// description (no page scripts; links open outside) and the tag chips, with the one button below the
// scrolling part and the toasts: the confirmation, the closed and unavailable notices and a refusal with
// the server's message. Which button, and what its tap does, is EventPreviewScreenModel's rule.
Item {
    id: root
    objectName: "eventPreviewDetailView"

    required property EventPreviewScreenModel screen
    readonly property EventPreviewViewmodel preview: screen.preview
    property real descHeight: 30

    implicitWidth: 390
    implicitHeight: 700

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            id: flick
            objectName: "eventScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: details.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: details
                x: 16
                y: 16
                width: flick.width - 32
                spacing: 10

                Rectangle {
                    objectName: "eventImageBlock"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(180, width / 1.7777777777777777)
                    color: Theme.neutrals100
                    radius: 10
                    clip: true
                    WebPicture {
                        id: picture
                        objectName: "eventImage"
                        anchors.fill: parent
                        source: root.screen.imageUrl
                        fillMode: PictureItem.PreserveAspectCrop
                    }
                    AssetImage {
                        objectName: "eventImagePlaceholder"
                        visible: !picture.picture.loaded
                        anchors.centerIn: parent
                        width: 250
                        height: 130
                        name: "eventImage"
                        fillMode: Image.PreserveAspectFit
                    }
                }

                Text {
                    objectName: "eventName"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.screen.name
                    font: TextStyle.heading3
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                }

                ColumnLayout {
                    spacing: 5
                    Layout.fillWidth: true
                    EventInfoRow { objectName: "dateRow"; icon: "eventCalender"; text: root.screen.dateText }
                    EventInfoRow {
                        objectName: "timeRow"
                        icon: "eventClockGray"
                        text: root.screen.startTimeText + " - " + root.screen.endTimeText
                    }
                    EventInfoRow { objectName: "typeRow"; icon: "eventLocation"; text: root.screen.typeText }
                    EventInfoRow {
                        objectName: "mandatoryRow"
                        visible: root.screen.isMandatory
                        icon: "mandatory_icon"
                        text: qsTrId("mandatory")
                    }
                }

                SingleWebview {
                    objectName: "eventDescription"
                    Layout.fillWidth: true
                    Layout.preferredHeight: root.descHeight
                    visible: root.screen.description !== ""
                    viewModel: WebViewViewModel { fragment: root.screen.description }
                    onDynamicHeightChanged: if (dynamicHeight > 0) root.descHeight = dynamicHeight
                }

                EventTagView {
                    objectName: "eventTags"
                    Layout.fillWidth: true
                    visible: root.screen.tags.length > 0
                    eventTagDatas: root.screen.tags
                    fillColor: Theme.neutrals100
                }
            }
        }

        Rectangle {
            objectName: "buttonBand"
            Layout.fillWidth: true
            Layout.preferredHeight: 1 + 16 + 54 + 16
            color: root.screen.buttonBackground !== "" ? Theme.named(root.screen.buttonBackground) : "transparent"

            Rectangle {
                width: parent.width - 32
                x: 16
                height: 1
                color: Theme.neutrals100
            }
            AuthButton {
                id: registerButton
                objectName: "registerButton"
                visible: !root.screen.buttonOutlined
                x: 16
                y: 17
                width: parent.width - 32
                height: 54
                title: root.screen.buttonTitle
                color: Theme.named(root.screen.buttonColor)
                forgoroundColor: Theme.named(root.screen.buttonTitleColor)
                Accessible.name: root.screen.buttonTitle
                onAction: root.screen.tapButton()
            }
            DiscardButton {
                objectName: "unregisterButton"
                visible: root.screen.buttonOutlined
                x: 16
                y: 17
                width: parent.width - 32
                height: 54
                title: root.screen.buttonTitle
                color: Theme.named(root.screen.buttonColor)
                foregroundClr: Theme.named(root.screen.buttonTitleColor)
                Accessible.name: root.screen.buttonTitle
                onAction: root.screen.tapButton()
            }
        }
    }

    ToastAlert {
        objectName: "confirmationToast"
        position: "bottom"
        edgeMargin: 100
        kind: "success"
        duration: 2000
        text: root.screen.confirmationText
        isPresented: root.preview.showAlert
        onDismissed: root.preview.showAlert = false
    }
    ToastAlert {
        objectName: "unavailableToast"
        position: "bottom"
        edgeMargin: 100
        kind: "notice"
        duration: 3000
        text: qsTrId("registrationDisableMessage")
        isPresented: root.preview.isEventUnAvailableAlert
        onDismissed: root.preview.isEventUnAvailableAlert = false
    }
    ToastAlert {
        objectName: "closedToast"
        position: "bottom"
        edgeMargin: 100
        kind: "notice"
        duration: 3000
        text: qsTrId("registrationClosedMessage")
        isPresented: root.preview.isRegistrationClosed
        onDismissed: root.preview.isRegistrationClosed = false
    }
    ToastAlert {
        objectName: "refusalToast"
        position: "bottom"
        edgeMargin: 100
        kind: "notice"
        duration: 3000
        text: root.preview.actionFailureMessage
        isPresented: root.preview.actionFailureMessage !== ""
        onDismissed: root.preview.actionFailureMessage = ""
    }
}
