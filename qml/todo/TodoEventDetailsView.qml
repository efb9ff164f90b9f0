import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The event to-do's body: the assignment's description, the event's picture, the to-do's title, the
// day, time, venue and mandatory rows, the event's description (no page scripts; only http, https and
// mailto links open outside) and its tags; in the panel fixed below, the priority, who assigned it and
// the register or unregister button (under a pale veil for a past event; a notice in its place where
// no registration is offered); and the toasts. The button's rules are TodoEventDetailModel's.
Item {
    id: root
    objectName: "todoEventDetailsView"

    required property TodoEventDetailModel screen
    readonly property EventPreviewViewmodel preview: screen.preview
    readonly property alias button: buttonSlot

    implicitWidth: 390
    implicitHeight: 700

    FragmentHeights { id: heights }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flickable {
            id: flick
            objectName: "todoEventScroll"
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

                MultipleWebview {
                    objectName: "todoDescription"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.max(1, heights.heights[tag] ?? 30)
                    visible: root.screen.todoDescription !== ""
                    viewModel: WebViewViewModel { fragment: root.screen.todoDescription }
                    dynamicHeightDict: heights
                    tag: "todo"
                }

                Rectangle {
                    objectName: "todoEventImageBlock"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(172, width / 1.7777777777777777)
                    color: Theme.neutrals100
                    radius: 10
                    clip: true
                    WebPicture {
                        id: picture
                        objectName: "todoEventImage"
                        anchors.fill: parent
                        source: root.screen.imageUrl
                        fillMode: PictureItem.PreserveAspectCrop
                    }
                    AssetImage {
                        objectName: "todoEventImagePlaceholder"
                        visible: !picture.picture.loaded
                        anchors.centerIn: parent
                        width: Math.min(250, parent.width)
                        height: Math.min(130, parent.height)
                        name: "eventImage"
                        fillMode: Image.PreserveAspectFit
                    }
                }

                Text {
                    objectName: "todoEventTitle"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.screen.title
                    font: TextStyle.heading3
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                }

                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true
                    EventInfoRow { objectName: "dateRow"; icon: "eventCalender"; text: root.screen.dateText }
                    EventInfoRow {
                        objectName: "timeRow"
                        icon: "eventClockGray"
                        text: root.screen.startTimeText + " - " + root.screen.endTimeText
                    }
                    EventInfoRow { objectName: "venueRow"; icon: "eventLocation"; text: root.screen.typeText }
                    EventInfoRow {
                        objectName: "mandatoryRow"
                        visible: root.screen.isMandatory
                        icon: "mandatory_icon"
                        text: qsTrId("mandatory")
                    }
                }

                MultipleWebview {
                    objectName: "eventDescription"
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    Layout.preferredHeight: Math.max(1, heights.heights[tag] ?? 30)
                    viewModel: WebViewViewModel { fragment: root.screen.description }
                    dynamicHeightDict: heights
                    tag: "event"
                }

                EventTagView {
                    objectName: "todoEventTags"
                    Layout.fillWidth: true
                    visible: root.screen.tags.length > 0
                    eventTagDatas: root.screen.tags
                    fillColor: Theme.neutrals100
                }
            }
        }

        // The panel: the rule, the priority and assigners, the button.
        ColumnLayout {
            objectName: "todoEventPanel"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            spacing: 16

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.neutrals100
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 50
                ColumnLayout {
                    objectName: "priorityColumn"
                    visible: root.screen.priorityText !== ""
                    spacing: 2
                    Text {
                        textFormat: Text.PlainText
                        text: qsTrId("priority")
                        font: TextStyle.captionRegular12
                        color: Theme.neutrals700
                    }
                    Text {
                        objectName: "priorityValue"
                        textFormat: Text.PlainText
                        text: root.screen.priorityText
                        font: TextStyle.captionRegular
                        color: root.screen.priorityColor !== "" ? Theme.named(root.screen.priorityColor)
                                                                : Theme.neutralsBase1
                    }
                }
                ColumnLayout {
                    objectName: "assignersColumn"
                    visible: root.screen.showsAssigners
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        textFormat: Text.PlainText
                        text: qsTrId("registerdBy")
                        font: TextStyle.captionRegular12
                        color: Theme.neutrals700
                    }
                    Text {
                        objectName: "assignersValue"
                        Layout.fillWidth: true
                        visible: text !== ""
                        textFormat: Text.PlainText
                        text: root.screen.assignersText
                        font: TextStyle.captionRegular
                        color: Theme.neutralsBase1
                        elide: Text.ElideRight
                    }
                }
            }

            Item {
                id: buttonSlot
                objectName: "buttonSlot"
                Layout.fillWidth: true
                Layout.preferredHeight: root.screen.buttonShown ? 54 : notice.implicitHeight

                AuthButton {
                    id: registerButton
                    objectName: "registerButton"
                    anchors.fill: parent
                    visible: root.screen.buttonShown && !root.screen.buttonOutlined
                    enabled: root.screen.buttonEnabled
                    title: root.screen.buttonTitleKey
                    color: Theme.primary
                    forgoroundColor: Theme.base0
                    onAction: root.screen.tapButton()
                }
                DiscardButton {
                    id: unregisterButton
                    objectName: "unregisterButton"
                    anchors.fill: parent
                    visible: root.screen.buttonShown && root.screen.buttonOutlined
                    enabled: root.screen.buttonEnabled
                    title: qsTrId(root.screen.buttonTitleKey)
                    Accessible.name: qsTrId(root.screen.buttonTitleKey)
                    color: Theme.primary
                    foregroundClr: Theme.neutralsBase1
                    onAction: root.screen.tapButton()
                }
                // A past event: the button lies under a pale veil.
                Rectangle {
                    objectName: "pastEventVeil"
                    anchors.fill: parent
                    visible: root.screen.buttonShown && root.screen.buttonDimmed
                    color: Theme.base0
                    opacity: 0.7
                    radius: 12
                }
                Text {
                    id: notice
                    objectName: "registrationNotice"
                    width: parent.width
                    visible: !root.screen.buttonShown && text !== ""
                    textFormat: Text.PlainText
                    text: root.screen.buttonNoticeKey !== "" ? qsTrId(root.screen.buttonNoticeKey) : ""
                    font: TextStyle.contentRegular16
                    color: Theme.neutrals700
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    ToastAlert {
        objectName: "confirmationToast"
        position: "bottom"
        edgeMargin: 100
        kind: "success"
        duration: 2000
        text: qsTrId(root.screen.confirmationKey)
        isPresented: root.preview.showAlert
        onDismissed: root.preview.showAlert = false
    }
    ToastAlert {
        objectName: "unavailableToast"
        position: "top"
        edgeMargin: 60
        kind: "notice"
        duration: 3000
        text: qsTrId("registrationDisableMessage")
        isPresented: root.preview.isEventUnAvailableAlert
        onDismissed: root.preview.isEventUnAvailableAlert = false
    }
    ToastAlert {
        objectName: "refusalToast"
        position: "bottom"
        edgeMargin: 100
        kind: "failure"
        duration: 3000
        text: root.preview.actionFailureMessage
        isPresented: root.preview.actionFailureMessage !== ""
        onDismissed: root.preview.actionFailureMessage = ""
    }
}
