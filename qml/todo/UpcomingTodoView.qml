import QtQuick
import Velmora

// The card of a to-do in an upcoming section, and of the completed to-dos' lists (`isCompleted`).
TodoCardFrame {
    objectName: "upcomingTodoView"
    upcoming: true
}
