import QtQuick
import QtQuick.Layouts
import Velmora

// A book of a topic page: the cover with its archived mark, the name and category, the options button,
// the level chip with the new mark, and the forward button. An available book opens its screen; any
// other answers the body and the forward button with the no-permission toast for 2 s (a second tap
// hides it). The options are offered whatever the book's availability: they write the page's option
// state (kind "books", no report, no assignment) and raise its sheet.
TopicCardFrame {
    id: root
    objectName: "topicLandingBooksCardView"

    // The row's book (a TopicBookData), the page's option state and the app-wide view model.
    property var book
    property TopicOptionState optionState: null
    property QtObject mainViewModel: null

    card: TopicBookCardModel {
        record: root.book
        optionState: root.optionState
        mainViewModel: root.mainViewModel
    }
    readonly property TopicBookCardModel bookCard: card as TopicBookCardModel

    showsArchived: root.bookCard.isArchived
    optionsName: qsTrId("bookOptions")
    openName: qsTrId("openTheBook")
    openDescription: qsTrId("opensTheBook")
    detailLine: Text {
        objectName: "bookCategory"
        textFormat: Text.PlainText
        visible: text.length > 0
        text: root.bookCard.category
        font: TextStyle.captionRegular
        color: Theme.neutrals500
        wrapMode: Text.Wrap
    }
    bottomRow: [
        CourseCategoryView {
            objectName: "levelChip"
            asset: "level"
            text: root.bookCard.level
            txtForegroundColor: Theme.neutrals700
            assetForegroundColor: Theme.neutrals700
        },
        NewLearningTagIndicatorView {
            objectName: "newMark"
            visible: root.bookCard.isNew
        },
        Item { Layout.fillWidth: true }
    ]
}
