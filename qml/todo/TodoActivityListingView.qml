import QtQuick
import Velmora

// The Activities tab's open list: the two sections with pull to refresh; every card opens the activity to-do's screen.
TodoAllView {
    objectName: "todoActivityListingView"
    routeKind: "todo_learning_activity"
    opensLearningPath: true
}
