import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The home feed's card of a newly published announcement (registry kind `announcementHomeCard`, placed
// by the feed over a FeedData): the publisher's picture, name and the item's day, the title with the
// announcement mark, the description's first two lines, and "viewMore...". A tap anywhere, Enter or
// Space on the focused card, or the button opens the announcement's details over the window; it sends
// nothing itself.
FocusScope {
    id: root
    objectName: "announcementHomeCard"

    property var announcementData
    readonly property var texts: AnnouncementScreens.homeCardTexts(root.announcementData)
    readonly property alias detailsScreen: detailsScreen
    readonly property alias detailsCover: detailsPopup

    implicitWidth: 390
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: root.texts.name
    Accessible.description: qsTrId("opensTheAnnouncement")

    function open() {
        detailsScreen.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
            objectName: "announcementScreen",
            kind: ScreenKinds.ScreenKind.announcementsDatailsMain,
            arguments: AnnouncementScreens.details(root.texts.id)
        })
        detailsPopup.open()
    }
    function closeDetails() {
        detailsPopup.close()
        detailsScreen.source = ""
    }

    Keys.onReturnPressed: root.open()
    Keys.onEnterPressed: root.open()
    Keys.onSpacePressed: root.open()

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }
    MouseArea {
        objectName: "cardBody"
        anchors.fill: parent
        onClicked: root.open()
    }
    FocusRing { shown: root.activeFocus; scope: root }

    Column {
        id: column
        width: parent.width
        spacing: 16

        Row {
            x: 16
            topPadding: 16
            spacing: 10
            WebPicture {
                objectName: "publisherPicture"
                width: 30
                height: 30
                source: root.texts.createdUserImageUrl
                placeholderName: "avatar"
                cornerRadius: 5
            }
            Column {
                spacing: 2
                Text {
                    objectName: "publisherName"
                    text: root.texts.createdUserName
                    textFormat: Text.PlainText
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                }
                Text {
                    objectName: "itemDay"
                    text: root.texts.date
                    textFormat: Text.PlainText
                    font: TextStyle.captionRegular12
                    color: Theme.neutrals500
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.neutrals100
        }
        RowLayout {
            x: 16
            width: parent.width - 32
            spacing: 16
            Rectangle {
                Layout.preferredWidth: 50
                Layout.preferredHeight: 50
                radius: 5
                color: Theme.neutralsBase0
                AssetImage {
                    anchors.centerIn: parent
                    name: "campaign"
                    width: 30
                    height: 30
                }
            }
            Text {
                objectName: "announcementTitle"
                Layout.fillWidth: true
                text: root.texts.name
                textFormat: Text.PlainText
                font: TextStyle.heading4
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        Column {
            x: 16
            width: parent.width - 32
            spacing: 6
            bottomPadding: 16
            AttributedLabelForTodo {
                objectName: "announcementDescription"
                width: parent.width
                visible: root.texts.styledDescription !== ""
                attributedText: root.texts.styledDescription
                linkColorName: "linkColor"
                isAnnouncement: true
            }
            Item {
                id: viewMore
                objectName: "viewMore"
                implicitWidth: viewMoreText.implicitWidth + 8
                implicitHeight: Math.max(viewMoreText.implicitHeight, 32)
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("viewMore...")
                Keys.onReturnPressed: root.open()
                Keys.onEnterPressed: root.open()
                Keys.onSpacePressed: root.open()
                FocusRing { shown: viewMore.activeFocus; cornerRadius: 4 }
                Text {
                    id: viewMoreText
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("viewMore...")
                    textFormat: Text.PlainText
                    font: TextStyle.contentRegular16
                    color: Theme.neutrals500
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.open()
                }
            }
        }
    }

    Popup {
        id: detailsPopup
        objectName: "announcementCover"
        focus: true
        CoverKeys { popup: detailsPopup }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        Loader {
            id: detailsScreen
            anchors.fill: parent
            focus: true
        }
        Connections {
            target: detailsScreen.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.closeDetails() }
        }
    }
}
