import QtQuick
import Velmora

// The Courses tab's open list: the two sections with pull to refresh; every card opens the self-paced or instructor-led course.
TodoAllView {
    objectName: "toDoCourseListingView"
    routeKind: "todo_course"
    opensLearningPath: true
}
