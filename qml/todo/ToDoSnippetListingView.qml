import QtQuick
import Velmora

// The Snippets tab's open list: the two sections with pull to refresh; every card opens the snippet to-do's screen.
TodoAllView {
    objectName: "toDoSnippetListingView"
    routeKind: "todo_snippet"
    opensLearningPath: false
}
