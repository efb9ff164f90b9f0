pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// The books section of a topic page's "all" tab: the book mark and the title "book", one book card per
// book of the summary (every one, in order), and from three books the view-all button, which shows the
// books tab. Without books the section shows nothing.
Column {
    id: root
    objectName: "allLandingBookBodyView"

    // The page's summary (a TopicLandingData, or nothing).
    property var topicLandingData
    property TopicLandingMainContentModel topicPage: null
    property TopicOptionState optionState: null
    property QtObject mainViewModel: null
    readonly property var books: TopicListScreens.summaryBooks(root.topicLandingData)

    width: 390
    spacing: 0
    visible: root.books.length > 0

    Rectangle {
        width: root.width
        height: visible ? header.height + 26 : 0
        visible: root.books.length > 0
        color: Theme.base0
        Row {
            id: header
            x: 16
            y: 10
            width: parent.width - 32
            spacing: 8
            AssetImage {
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                name: "feedBook"
                template: true
                tint: Theme.neutralsBase1
            }
            TopicLandingTitle {
                objectName: "booksTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: header.width - 28
                //% "Books"
                name: qsTrId("book")
            }
        }
    }
    Rectangle {
        width: root.width
        height: cards.height
        color: Theme.backgroundNew
        Column {
            id: cards
            width: parent.width
            spacing: 5
            Repeater {
                model: root.books
                delegate: TopicLandingBooksCardView {
                    required property int index
                    required property var modelData
                    objectName: "allBookCard" + index
                    width: cards.width
                    book: modelData
                    optionState: root.optionState
                    mainViewModel: root.mainViewModel
                }
            }
        }
    }
    ViewAllButtonView {
        width: root.width
        visible: TopicListScreens.showsViewAll(root.books.length)
        height: visible ? implicitHeight : 0
        isFrom: "books"
        topicPage: root.topicPage
    }
}
