import QtQuick

// The course drop-down's content after a failed search that offers nothing to show (the form shows
// the failure's message with a retry instead, see CourseList's host): an empty item.
Item {
    implicitWidth: 0
    implicitHeight: 0
}
