import QtQuick
import QtQuick.Layouts
import Velmora

// One row of the Browse events list: the thumbnail (placeholder until it loads), the name in two
// lines, the "registered" badge, the day and times, the options and forward buttons. A tap, or Enter on
// the focused card, asks for the event's preview through openRequested(); the options write the host's
// option state as EventScreens.cardOptions says and raise the sheet.
FocusScope {
    id: root
    objectName: "eventCardView"

    // The row's event (EventData) and its texts, from the list's roles.
    property var eventVM: null
    property var event
    property double eventId: 0
    property string name
    property string imageThumbUrl
    property bool isRegistered: false
    property string eventDate
    property string eventStartTime
    property string eventEndTime
    property HostState hostState: null
    property MainViewModel mainViewModel: null

    signal openRequested(int kind, var arguments)

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 24
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: root.name
    //% "Opens the event"
    Accessible.description: qsTrId("opensTheEvent")

    function open() {
        root.openRequested(ScreenKinds.ScreenKind.eventPreview, EventScreens.previewArguments(root.eventId))
    }
    function showOptions() {
        const values = EventScreens.cardOptions(root.event)
        if (root.hostState) {
            for (const key in values)
                root.hostState[key] = values[key]
        }
        if (root.mainViewModel)
            root.mainViewModel.showOptions = true
        else if (root.hostState)
            root.hostState.showOptions = true
    }

    Keys.onReturnPressed: root.open()
    Keys.onEnterPressed: root.open()
    Keys.onSpacePressed: root.open()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }
    FocusRing { shown: root.activeFocus; scope: root }
    MouseArea {
        objectName: "cardBody"
        anchors.fill: parent
        onClicked: { root.forceActiveFocus(); root.open() }
    }

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            spacing: 8

            Rectangle {
                Layout.preferredWidth: 128
                Layout.preferredHeight: 72
                Layout.alignment: Qt.AlignTop
                color: Theme.named("backgroundNew")
                radius: 8
                clip: true
                WebPicture {
                    id: thumb
                    objectName: "eventThumb"
                    anchors.fill: parent
                    source: root.imageThumbUrl
                    fillMode: PictureItem.PreserveAspectFit
                }
                AssetImage {
                    objectName: "thumbPlaceholder"
                    visible: !thumb.picture.loaded
                    anchors.centerIn: parent
                    width: 100
                    height: 50
                    name: "eventImage"
                    fillMode: Image.PreserveAspectFit
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 5
                Text {
                    objectName: "eventName"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.name
                    font: TextStyle.heading5
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Rectangle {
                    objectName: "registeredBadge"
                    visible: root.isRegistered
                    radius: 5
                    color: Theme.success
                    implicitWidth: badgeRow.implicitWidth + 20
                    implicitHeight: badgeRow.implicitHeight + 4
                    RowLayout {
                        id: badgeRow
                        anchors.centerIn: parent
                        spacing: 7
                        AssetImage {
                            Layout.preferredWidth: 14
                            Layout.preferredHeight: 14
                            name: "calenderRegistered"
                            fillMode: Image.PreserveAspectFit
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: qsTrId("registered")
                            font: TextStyle.captionRegular12
                            color: Theme.base0
                        }
                    }
                }
            }
            Item {
                objectName: "optionsButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Layout.alignment: Qt.AlignTop
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                //% "Event options"
                Accessible.name: qsTrId("eventOptions")
                Keys.onReturnPressed: root.showOptions()
                Keys.onEnterPressed: root.showOptions()
                Keys.onSpacePressed: root.showOptions()
                AssetImage {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    name: "morevert"
                    template: true
                    tint: Theme.neutrals700
                }
                FocusRing { shown: parent.activeFocus }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.showOptions()
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.bottomMargin: 10
            color: Theme.neutrals100
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 20
            RowLayout {
                AssetImage {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    name: "eventCalender"
                    template: true
                    tint: Theme.neutrals700
                }
                Text {
                    objectName: "eventDate"
                    textFormat: Text.PlainText
                    text: root.eventDate
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                }
            }
            RowLayout {
                Layout.fillWidth: true
                AssetImage {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    name: "eventClockGray"
                    template: true
                    tint: Theme.neutrals700
                }
                Text {
                    objectName: "eventTime"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.eventStartTime + " - " + root.eventEndTime
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                    elide: Text.ElideRight
                }
                Item {
                    objectName: "forwardButton"
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    //% "Open the event"
                    Accessible.name: qsTrId("openTheEvent")
                    Accessible.focusable: true
                    Accessible.onPressAction: root.open()
                    Keys.onReturnPressed: root.open()
                    Keys.onEnterPressed: root.open()
                    Keys.onSpacePressed: root.open()
                    AssetImage {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        name: "forward_arrow-bold"
                        template: true
                        tint: Theme.neutrals700
                    }
                    FocusRing { shown: parent.activeFocus }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.open()
                    }
                }
            }
        }
    }
}
