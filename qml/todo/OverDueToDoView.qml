import QtQuick
import Velmora

// The card of a to-do in an overdue section.
TodoCardFrame {
    objectName: "overDueToDoView"
    upcoming: false
}
