import QtQuick
import Velmora

// The host's edit sheet of a course to-do (registry kind `todoEidtCourse`): loads it by id, then opens
// the course form in its edit mode, whose save sends the loaded `courseId`.
TodoEditEntryView {
    objectName: "todoEidtCourse"
    course: true
}
