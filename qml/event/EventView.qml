import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The home feed's card of an event notice (registry kind `event`, placed by the feed over a FeedData):
// why the event is in the feed (a subscribed topic, a changed or a new event) with the notice's date,
// the picture with its shimmer and placeholder, the name and "day, start - end". The options button
// writes the host's option state (report hidden) and raises the sheet; a tap, or Enter on the focused
// card, opens the event's preview over the window, or the deleted event's page when the notice names
// no event (nothing is asked of the server then).
FocusScope {
    id: root
    objectName: "eventView"

    property var feedEvent
    property HostState hostState: null
    property MainViewModel mainViewModel: null
    property bool showShimmer: true
    property bool showPlaceholder: false
    readonly property alias previewScreen: previewScreen

    signal openRequested(int kind, var arguments)

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 32
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: EventScreens.feedName(root.feedEvent)
    Accessible.description: qsTrId("opensTheEvent")

    Component.onCompleted: root.showPlaceholder = true

    function open() {
        if (EventScreens.feedOpens(root.feedEvent)) {
            previewScreen.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
                objectName: "previewScreen",
                kind: ScreenKinds.ScreenKind.eventPreview,
                arguments: EventScreens.feedArguments(root.feedEvent)
            })
        } else {
            previewScreen.setSource(Qt.resolvedUrl("ErrorDeletedEvent.qml"), { objectName: "eventDeleted" })
        }
        previewPopup.open()
    }
    function closePreview() {
        previewPopup.close()
        previewScreen.source = ""
    }
    function showOptions() {
        const values = EventScreens.feedOptions(root.feedEvent)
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
        x: 0
        y: 16
        width: root.width
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 10

            HashTagView {
                visible: EventScreens.feedSubscribed(root.feedEvent)
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                SubscriptionText {
                    visible: EventScreens.feedSubscribed(root.feedEvent)
                    Layout.fillWidth: true
                    subscription: EventScreens.feedHeading(root.feedEvent)
                }
                Text {
                    objectName: "feedTitle"
                    textFormat: Text.PlainText
                    visible: !EventScreens.feedSubscribed(root.feedEvent) && text.length > 0
                    Layout.fillWidth: true
                    text: EventScreens.feedHeading(root.feedEvent)
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "feedDate"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: EventScreens.feedDate(root.feedEvent)
                    font: TextStyle.captionRegular12
                    color: Theme.neutrals500
                }
            }
            Item {
                objectName: "optionsButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Layout.alignment: Qt.AlignTop
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("eventOptions")
                Keys.onReturnPressed: root.showOptions()
                Keys.onEnterPressed: root.showOptions()
                Keys.onSpacePressed: root.showOptions()
                AssetImage {
                    anchors.fill: parent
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

        Item {
            objectName: "imageArea"
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16
            Rectangle {
                anchors.fill: parent
                color: Theme.neutrals100
            }
            ImageShimmer {
                objectName: "imageShimmer"
                anchors.fill: parent
                visible: root.showShimmer
            }
            Item {
                objectName: "imagePlaceholder"
                anchors.fill: parent
                visible: EventScreens.feedImageEmpty(root.feedEvent)
                ImageShimmer {
                    anchors.fill: parent
                    visible: root.showPlaceholder
                }
                AssetImage {
                    anchors.centerIn: parent
                    width: 250
                    height: 130
                    name: "eventImage"
                    fillMode: Image.PreserveAspectFit
                }
            }
            WebPicture {
                id: picture
                objectName: "eventPicture"
                anchors.fill: parent
                source: EventScreens.feedImage(root.feedEvent)
                fillMode: PictureItem.PreserveAspectFit
                visible: picture.picture.loaded
                Connections {
                    target: picture.picture
                    function onLoadedChanged() { if (picture.picture.loaded) root.showShimmer = false }
                    function onFailedChanged() { if (picture.picture.failed) root.showPlaceholder = false }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 16
            AssetImage {
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                name: "eventCalender"
                template: true
                tint: Theme.neutrals700
            }
            Rectangle {
                Layout.preferredWidth: 1
                Layout.preferredHeight: 45
                color: Theme.neutrals100
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                Text {
                    objectName: "eventName"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: EventScreens.feedName(root.feedEvent)
                    font: TextStyle.heading4
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "eventWhen"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: EventScreens.feedWhen(root.feedEvent)
                    font: TextStyle.captionRegular
                    color: Theme.neutrals500
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    Popup {
        id: previewPopup
        objectName: "previewCover"
        // The covering screen takes the keys (Escape, Tab), not the page beneath it.
        focus: true
        CoverKeys { popup: previewPopup }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        Loader {
            id: previewScreen
            anchors.fill: parent
        }
        Connections {
            target: previewScreen.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.closePreview() }
            function onDismiss() { root.closePreview() }
        }
    }
}
