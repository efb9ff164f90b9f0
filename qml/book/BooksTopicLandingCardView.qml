import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// A book row of a topic page (a TopicBookData): the cover with the archived mark, the title and
// category, the options button, and the footer with the level and the open arrow. A book the learner
// may not open answers every tap (body, arrow, options) with the no-permission toast for 2 s; an
// available book opens from the body or the arrow, and its options write the host's option state
// ("books", the id, report and assign hidden) and raise `showOptions`. A card without a book opens the
// book screen on id 0 from its body and shows the toast from its arrow.
FocusScope {
    id: root
    objectName: "booksTopicLandingCardView"

    property var bookData
    // The no-permission toast shows while this is true; its end lowers it.
    property bool showAlert: false
    // The hosting page's options sheet.
    property bool showOptions: false
    property string type
    property int snippetID: 0
    property bool hideReport: false
    property bool hideAssignAsTodo: false
    readonly property alias bookScreen: bookScreen

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 26
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: BookScreens.topicCardName(root.bookData)
    Accessible.description: qsTrId("opensTheBook")

    // `tap` is "card", "open" or "options".
    function tapped(tap) {
        const action = BookScreens.topicCardAction(tap, root.bookData)
        if (action === "toast") {
            root.showAlert = !root.showAlert
        } else if (action === "open") {
            bookScreen.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
                objectName: "bookScreen",
                kind: ScreenKinds.ScreenKind.booksDetailsMain,
                arguments: BookScreens.topicCardArguments(root.bookData)
            })
            bookPopup.open()
        } else {
            const values = BookScreens.topicCardOptions(root.bookData)
            root.showOptions = true
            root.snippetID = values.snipID
            root.type = values.type
            root.hideReport = values.hideReport
            root.hideAssignAsTodo = values.hideAssignAsTodo
        }
    }
    function closeBook() {
        bookPopup.close()
        bookScreen.source = ""
    }

    Keys.onReturnPressed: root.tapped("card")
    Keys.onEnterPressed: root.tapped("card")
    Keys.onSpacePressed: root.tapped("card")

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }
    FocusRing { shown: root.activeFocus; scope: root }
    MouseArea {
        objectName: "cardBody"
        anchors.fill: parent
        onClicked: { root.forceActiveFocus(); root.tapped("card") }
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            // The cover, its corners rounded, with the archived mark over its top-leading corner and
            // outside the cover's clip.
            Item {
                Layout.preferredWidth: 115
                Layout.preferredHeight: 63
                Layout.alignment: Qt.AlignTop
                Rectangle {
                    anchors.fill: parent
                    color: Theme.neutralsBase0
                    radius: 8
                    clip: true
                    WebPicture {
                        id: cover
                        objectName: "bookCover"
                        anchors.centerIn: parent
                        width: 112
                        height: 63
                        source: BookScreens.topicCardImage(root.bookData)
                        fillMode: PictureItem.PreserveAspectFit
                    }
                    AssetImage {
                        objectName: "coverPlaceholder"
                        visible: !cover.picture.loaded
                        anchors.centerIn: parent
                        width: 115
                        height: 55
                        name: "coursePlaceHolder"
                        fillMode: Image.PreserveAspectFit
                    }
                }
                ArchievedTagIndicatorView {
                    objectName: "archivedMark"
                    visible: BookScreens.topicCardArchived(root.bookData)
                    anchors.top: parent.top
                    anchors.left: parent.left
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 3
                Text {
                    objectName: "bookName"
                    textFormat: Text.PlainText
                    // An absent text leaves no empty line behind.
                    visible: text.length > 0
                    Layout.fillWidth: true
                    text: BookScreens.topicCardName(root.bookData)
                    font: TextStyle.heading5
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "bookCategory"
                    textFormat: Text.PlainText
                    // An absent text leaves no empty line behind.
                    visible: text.length > 0
                    Layout.fillWidth: true
                    text: BookScreens.topicCardCategory(root.bookData)
                    font: TextStyle.captionRegular
                    color: Theme.neutrals500
                    wrapMode: Text.Wrap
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
                Accessible.description: BookScreens.topicCardName(root.bookData)
                Accessible.focusable: true
                Accessible.onPressAction: root.tapped("options")
                Keys.onReturnPressed: root.tapped("options")
                Keys.onEnterPressed: root.tapped("options")
                Keys.onSpacePressed: root.tapped("options")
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
                    onClicked: root.tapped("options")
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.neutrals100
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 20
            CourseCategoryView {
                objectName: "levelChip"
                // A book without a level shows no level, not its mark alone.
                visible: text !== ""
                asset: "commonFilter"
                text: BookScreens.topicCardLevel(root.bookData)
                txtForegroundColor: Theme.neutrals700
            }
            Item { Layout.fillWidth: true }
            Item {
                objectName: "openButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("openTheBook")
                Accessible.description: BookScreens.topicCardName(root.bookData)
                Accessible.focusable: true
                Accessible.onPressAction: root.tapped("open")
                Keys.onReturnPressed: root.tapped("open")
                Keys.onEnterPressed: root.tapped("open")
                Keys.onSpacePressed: root.tapped("open")
                AssetImage {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    name: "forward_arrow-bold"
                }
                FocusRing { shown: parent.activeFocus }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.tapped("open")
                }
            }
        }
    }

    ToastAlert {
        objectName: "noPermissionToast"
        position: "bottom"
        edgeMargin: 16
        duration: 2000
        text: qsTrId("noPermissionMessage")
        isPresented: root.showAlert
        onDismissed: root.showAlert = false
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
