import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The home feed's card of a newly published book (registry kind `booksFeedCard`, placed by the feed
// over a FeedData): the headline (a followed topic's, or "we have a new book") with the item's date, the
// 16:9 cover with its shimmer until it loads, the title and category, the "new" tag, and the footer with
// the kind and the level. The options button writes the host's option state ("books", the id, report and
// assign hidden) and raises the sheet; a tap, or Enter or Space on the focused card, opens the book over
// the window.
FocusScope {
    id: root
    objectName: "booksFeedCardView"

    property var bookData
    property HostState hostState: null
    property MainViewModel mainViewModel: null
    property bool showShimmer: true
    readonly property bool subscribed: BookScreens.feedSubscribed(root.bookData)
    readonly property alias bookScreen: bookScreen

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 32
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: BookScreens.feedName(root.bookData)
    Accessible.description: qsTrId("opensTheBook")

    function open() {
        bookScreen.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
            objectName: "bookScreen",
            kind: ScreenKinds.ScreenKind.booksDetailsMain,
            arguments: BookScreens.feedArguments(root.bookData)
        })
        bookPopup.open()
    }
    function closeBook() {
        bookPopup.close()
        bookScreen.source = ""
    }
    function showOptions() {
        const values = BookScreens.feedOptions(root.bookData)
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
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 5
            spacing: 3

            HashTagView {
                objectName: "hashTag"
                visible: root.subscribed
                Layout.alignment: Qt.AlignTop
                Layout.rightMargin: 10
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                SubscriptionText {
                    objectName: "subscriptionHeadline"
                    visible: root.subscribed
                    Layout.fillWidth: true
                    subscription: BookScreens.feedHeadline(root.bookData)
                }
                Text {
                    objectName: "feedHeadline"
                    textFormat: Text.PlainText
                    visible: !root.subscribed && text.length > 0
                    Layout.fillWidth: true
                    text: BookScreens.feedHeadline(root.bookData)
                    font: TextStyle.captionRegular
                    color: Theme.neutrals700
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "feedDate"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: BookScreens.feedDate(root.bookData)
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
                Accessible.name: qsTrId("bookOptions")
                Accessible.description: BookScreens.feedName(root.bookData)
                Accessible.focusable: true
                Accessible.onPressAction: root.showOptions()
                Keys.onReturnPressed: root.showOptions()
                Keys.onEnterPressed: root.showOptions()
                Keys.onSpacePressed: root.showOptions()
                AssetImage {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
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
            objectName: "coverArea"
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16
            ImageShimmer {
                objectName: "coverShimmer"
                anchors.fill: parent
                visible: root.showShimmer
            }
            WebPicture {
                id: picture
                objectName: "bookPicture"
                anchors.fill: parent
                source: BookScreens.feedImage(root.bookData)
                fillMode: PictureItem.PreserveAspectFit
                visible: picture.picture.loaded
                Connections {
                    target: picture.picture
                    function onLoadedChanged() { if (picture.picture.loaded) root.showShimmer = false }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 6
            Text {
                objectName: "bookName"
                textFormat: Text.PlainText
                // An absent text leaves no empty line behind.
                visible: text.length > 0
                Layout.fillWidth: true
                text: BookScreens.feedName(root.bookData)
                font: TextStyle.heading4
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "bookCategory"
                textFormat: Text.PlainText
                // An absent text leaves no empty line behind.
                visible: text.length > 0
                Layout.fillWidth: true
                text: BookScreens.feedCategory(root.bookData)
                font: TextStyle.captionRegular
                color: Theme.neutrals500
                wrapMode: Text.Wrap
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 10

            NewTag {
                visible: BookScreens.feedShowsNewTag(root.bookData)
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.neutralsBase0
            }
            RowLayout {
                objectName: "footer"
                spacing: 20
                CourseCategoryView {
                    objectName: "bookMark"
                    asset: "feedBook"
                    text: qsTrId("book")
                    txtForegroundColor: Theme.neutrals700
                }
                CourseCategoryView {
                    objectName: "footerLevel"
                    // A book without a level shows no level, not its mark alone.
                    visible: text !== ""
                    asset: "commonFilter"
                    text: BookScreens.feedLevel(root.bookData)
                    txtForegroundColor: Theme.neutrals700
                }
            }
        }
    }

    Popup {
        id: bookPopup
        objectName: "bookCover"
        // The covering screen takes the keys (Escape, Tab), not the page beneath it.
        focus: true
        CoverKeys { popup: bookPopup }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        Loader {
            id: bookScreen
            anchors.fill: parent
        }
        Connections {
            target: bookScreen.item
            ignoreUnknownSignals: true
            function onDismissRequested() { root.closeBook() }
            function onDismiss() { root.closeBook() }
        }
    }
}
