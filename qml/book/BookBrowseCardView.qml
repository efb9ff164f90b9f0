import QtQuick
import QtQuick.Layouts
import Velmora

// One book of the Browse book list: the cover (its placeholder until it loads), the name in two lines,
// the category, the level as the server names it, the "new" tag, and the options and open buttons. A
// tap, or Enter or Space on the focused card or its arrow, opens the book through openRequested(); the
// options write the host's option state ("books", the id, report and assign hidden) and raise the sheet.
FocusScope {
    id: root
    objectName: "bookBrowseCardView"

    // The row's book (BrowseBookData) and its texts, from the list's roles.
    property var bookData
    property string name
    property string categoryName
    property string imageUrl
    property string levelName
    property bool newStatus: false
    property HostState hostState: null
    property MainViewModel mainViewModel: null

    // The book screen's arguments.
    signal openRequested(var arguments)

    implicitWidth: 390
    implicitHeight: column.implicitHeight + 26
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: root.name
    //% "Opens the book"
    Accessible.description: qsTrId("opensTheBook")

    function open() { root.openRequested(BookScreens.cardArguments(root.bookData)) }
    function showOptions() {
        const values = BookScreens.cardOptions(root.bookData)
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
        x: 16
        y: 16
        width: root.width - 32
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Rectangle {
                Layout.preferredWidth: 115
                Layout.preferredHeight: 63
                Layout.alignment: Qt.AlignTop
                color: "transparent"
                radius: 8
                clip: true
                WebPicture {
                    id: cover
                    objectName: "bookCover"
                    anchors.centerIn: parent
                    width: 112
                    height: 63
                    source: root.imageUrl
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
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 4
                Text {
                    objectName: "bookName"
                    textFormat: Text.PlainText
                    // An absent text leaves no empty line behind.
                    visible: text.length > 0
                    Layout.fillWidth: true
                    text: root.name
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
                    text: root.categoryName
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
                //% "Book options"
                Accessible.name: qsTrId("bookOptions")
                Accessible.description: root.name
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
                asset: "level"
                text: root.levelName
                txtForegroundColor: Theme.neutrals700
            }
            NewLearningTagIndicatorView { visible: root.newStatus }
            Item { Layout.fillWidth: true }
            Item {
                objectName: "openButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                //% "Open the book"
                Accessible.name: qsTrId("openTheBook")
                Accessible.description: root.name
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
                    tint: Theme.named("secondary700")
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
