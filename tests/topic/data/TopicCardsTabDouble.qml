import QtQuick
import Velmora

// A topic tab in the card tests: the kind's list as the real tabs will show it, one card per row, loaded
// when the tab comes (the summary tab asks for its summary instead).
ListView {
    id: root
    objectName: "topicCardsTab"

    property QtObject viewModel
    property string tagName
    property TopicOptionState optionState
    property QtObject topicPage
    property QtObject mainViewModel
    property bool isSnippetPresent
    property bool isEventPresent
    property bool isCoursePresent
    property bool isLearningPathPresent
    property bool isBookPresent

    signal dismissRequested()

    readonly property string kindName: viewModel === null ? ""
        : viewModel.hasOwnProperty("snippetData") ? "snippet"
        : viewModel.hasOwnProperty("eventData") ? "event"
        : viewModel.hasOwnProperty("courseData") ? "course"
        : viewModel.hasOwnProperty("learningPathData") ? "path"
        : viewModel.hasOwnProperty("bookdata") ? "book" : "summary"

    clip: true
    // No card is made ahead of the view, so a card scrolled away is gone.
    cacheBuffer: 0
    // No current row either: the view keeps its current row's card whatever the scroll.
    currentIndex: -1
    spacing: 8
    model: kindName === "snippet" ? viewModel.snippetData
         : kindName === "event" ? viewModel.eventData
         : kindName === "course" ? viewModel.courseData
         : kindName === "path" ? viewModel.learningPathData
         : kindName === "book" ? viewModel.bookdata : null

    Component.onCompleted: {
        if (kindName === "summary") {
            viewModel.tagName = tagName
            viewModel.retry()
        } else if (viewModel !== null) {
            viewModel.tagName = tagName
            viewModel.refreshStraight()
        }
    }

    delegate: Loader {
        id: slot
        required property var model
        required property int index
        width: root.width
        sourceComponent: root.kindName === "snippet" ? snippetCard
                       : root.kindName === "event" ? eventCard
                       : root.kindName === "course" ? courseCard
                       : root.kindName === "path" ? pathCard : bookCard

        Component {
            id: snippetCard
            TopicLandingSnippetCardView {
                snippet: slot.model.snippet
                row: slot.index
                liked: slot.model.isLiked
                helpfulText: slot.model.helpfulText
                snippetVm: root.viewModel as TopicLandingSnippetViewModel
                optionState: root.optionState
                mainViewModel: root.mainViewModel
                selectedTag: root.tagName
            }
        }
        Component {
            id: eventCard
            TopicLandingEventCardView {
                event: slot.model.event
                optionState: root.optionState
                mainViewModel: root.mainViewModel
            }
        }
        Component {
            id: courseCard
            TopicLandingCourseCardView {
                course: slot.model.course
                optionState: root.optionState
                mainViewModel: root.mainViewModel
            }
        }
        Component {
            id: pathCard
            TopicLandingLearningPathCardView {
                learningPath: slot.model.learningPath
                optionState: root.optionState
                mainViewModel: root.mainViewModel
            }
        }
        Component {
            id: bookCard
            TopicLandingBooksCardView {
                book: slot.model.book
                optionState: root.optionState
                mainViewModel: root.mainViewModel
            }
        }
    }
}
