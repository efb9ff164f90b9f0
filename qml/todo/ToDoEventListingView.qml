import QtQuick
import Velmora

// The Events tab's open list: the two sections with pull to refresh; every card opens the event to-do's screen.
TodoAllView {
    objectName: "toDoEventListingView"
    routeKind: "todo_event"
    opensLearningPath: false
}
