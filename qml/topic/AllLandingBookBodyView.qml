pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// The books section of a topic page's "all" tab: the book mark and the title "book", one book card per
// book of the summary (every one, in order), and from three books the view-all button, which shows the
// books tab. Without books the section shows nothing.
AllLandingSectionView {
    id: root
    objectName: "allLandingBookBodyView"

    property TopicOptionState optionState: null
    property QtObject mainViewModel: null
    readonly property var books: root.rows

    member: "books"
    icon: "globalBook"
    //% "Books"
    title: qsTrId("book")
    isFrom: "books"
    card: Component {
        TopicLandingBooksCardView {
            required property int index
            required property var modelData
            objectName: "allBookCard" + index
            width: root.width
            book: modelData
            optionState: root.optionState
            mainViewModel: root.mainViewModel
        }
    }
}
